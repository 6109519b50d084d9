#pragma once

#include <QObject>

#include <array>

#include <signal.h>

class QSocketNotifier;

/// The requests of the system to end the program: SIGTERM at a logout, SIGHUP when its terminal goes and
/// SIGINT from Ctrl+C. The signal handler only writes to a socket, and the event loop reads from it, so that
/// the program ends as the user would end it. One object at a time can catch them.
class EndRequests : public QObject
{
    Q_OBJECT

public:
    /// Catches the signals from now on. Those that arrive wait until passOn().
    EndRequests();
    /// Leaves the signals to what they did before.
    ~EndRequests() override;

    /// Lets the signals that have come, and those that come later, reach arrived() as the event loop runs.
    void passOn();

signals:
    /// The system has asked the program to end, once or more since the last time.
    void arrived();

private:
    Q_DISABLE_COPY_MOVE(EndRequests)

    void readAll();

    std::array<struct sigaction, 3> m_previous{};
    QSocketNotifier *m_notifier = nullptr;
};
