#pragma once

#include "platform/errortrap.h"

#include <QByteArray>
#include <QScopeGuard>

#include <csignal>
#include <functional>

#include <fcntl.h>
#include <grp.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

/// Has this process killed once the thread that started it in \a parent ends, also where an alarm ends the
/// test without cleaning up; ends it at once if \a parent has gone already. Taking on another user forgets
/// it.
inline void endingWithParent(pid_t parent)
{
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)
        _exit(1);
}

/// Runs \a work in a second process, which ends with status 1 if it throws, and ends with this one.
inline pid_t startProgram(const std::function<void()> &work)
{
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0)
        qFatal("Cannot start a second process");
    if (child == 0) {
        endingWithParent(parent);
        const bool showMessages = false;
        _exit(ErrorTrap("child", showMessages)(work) ? 0 : 1);
    }
    return child;
}

inline int endOf(pid_t child)
{
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

/// The user whom the tests take for another, hostile one.
constexpr uid_t nobody = 65534;

/// Runs \a work as nobody in a second process, which ends with status 1 if it throws or cannot change user.
inline pid_t startAsNobody(const std::function<void()> &work)
{
    return startProgram([&] {
        const pid_t parent = getppid();
        if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)
            throw Error(Error::FileAccess, "Cannot become nobody");
        endingWithParent(parent);
        work();
    });
}

/// Whether this process may run work as nobody, which takes an administrator's rights.
inline bool canBecomeNobody()
{
    return endOf(startAsNobody([] {})) == 0;
}

/// Exchanges the entries \a one and \a other over and over in a second process while it lives, as another
/// program can that may write to their folder.
class Exchanger
{
public:
    Exchanger(const QByteArray &one, const QByteArray &other)
        : m_child(startProgram([&] {
            while (renameat2(AT_FDCWD, one.constData(), AT_FDCWD, other.constData(), RENAME_EXCHANGE) == 0) {
            }
            throw Error(Error::FileAccess, "Cannot exchange the entries");
        }))
    {}
    ~Exchanger()
    {
        kill(m_child, SIGKILL);
        endOf(m_child);
    }

private:
    Q_DISABLE_COPY_MOVE(Exchanger)
    const pid_t m_child;
};

/// Lets the permissions of files hold for this thread, as for any other user, until the result goes: root's
/// rights to read, search and change what is not its own are set aside.
[[nodiscard]] inline auto withPermissionsHolding()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct usual[2] = {};
    syscall(SYS_capget, &header, usual);
    __user_cap_data_struct lowered[2] = {usual[0], usual[1]};
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        lowered[capability / 32].effective &= ~(1u << capability % 32);
    if (syscall(SYS_capset, &header, lowered) != 0)
        qFatal("Cannot set root's rights aside");
    return qScopeGuard([header, usual]() mutable { syscall(SYS_capset, &header, usual); });
}
