#pragma once

#include "platform/errortrap.h"

#include <functional>

#include <grp.h>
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

/// Whether this process may run work as nobody, which takes an administrator's rights.
inline bool canBecomeNobody()
{
    return endOf(startAsNobody([] {})) == 0;
}
