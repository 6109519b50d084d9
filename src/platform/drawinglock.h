#pragma once

class QWidget;

/// The one lock that keeps the program's windows from being repainted. It is not counted. Only what changed
/// meanwhile is repainted on release, and a window that opens later, such as a message box, is drawn.
namespace DrawingLock {

/// Freezes \a window. Does nothing while the lock is held.
void lockWindow(QWidget &window);
/// Freezes all windows that are showing, and \a window if there is one. Does nothing while the lock is held.
void lockAll(QWidget *window);
void release();
bool isHeld();

} // namespace DrawingLock
