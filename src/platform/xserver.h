#pragma once

#include <QFlags>

class QWidget;

/// What Qt offers no way to ask of the X server and the window manager. Without X11 it does nothing.
namespace XServer {

/// The commands in the window manager's menu of a window, by their bits in the window's hints.
enum Command : unsigned { Resize = 2, Move = 4, Minimise = 8, Maximise = 16, Close = 32 };
Q_DECLARE_FLAGS(Commands, Command)

/// The commands that \a window offers. A window manager is free to offer more.
Commands commands(QWidget &window);
void setCommands(QWidget &window, Commands commands);

/// Allows or forbids the screen saver until the user logs off.
void setScreenSaverActive(bool active);

/// Waits until the server has carried out all requests, which Qt leaves to its event loop to send.
void catchUp();

} // namespace XServer

Q_DECLARE_OPERATORS_FOR_FLAGS(XServer::Commands)
