#pragma once

#include "platform/errortrap.h"

#include <QScopeGuard>

#include <functional>

#include <grp.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

/// Runs \a work in a second process, which ends with status 1 if it throws.
inline pid_t startProgram(const std::function<void()> &work)
{
    const pid_t child = fork();
    if (child < 0)
        qFatal("Cannot start a second process");
    if (child == 0) {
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
        if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)
            throw Error(Error::FileAccess, "Cannot become nobody");
        work();
    });
}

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
