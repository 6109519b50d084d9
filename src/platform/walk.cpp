#include "platform/walk.h"

#include <QFile>

#include <climits>
#include <deque>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace {

constexpr int longestLinkChain = 40;

/// The name of the user \a id, or the number if it has none.
QString userName(uid_t id)
{
    const passwd *user = ::getpwuid(id);
    return user ? QFile::decodeName(user->pw_name) : QString::number(id);
}

/// Whether a user other than this one and root may change the folder with the status \a folder, by putting an
/// entry into it or by taking one away. In a sticky folder others may add their own, but not touch the
/// others.
bool isChangeableByOthers(const struct stat &folder)
{
    const bool isOurs = folder.st_uid == ::geteuid() || folder.st_uid == 0;
    const bool isWritableByOthers = (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    return !isOurs || (isWritableByOthers && (folder.st_mode & S_ISVTX) == 0);
}

/// Refuses the symbolic link \a name, with the status \a link, in the open \a folder, if another user can
/// have put it there. A link of root's that another user moved leads an ordinary user only where his own
/// rights reach, but root anywhere.
void requireTrusted(const struct stat &link, int folder, const QByteArray &name)
{
    if (link.st_uid != 0 && link.st_uid != ::geteuid())
        throw Error(Error::FileAccess, QString("Die Verknüpfung %1 gehört %2, einem anderen Benutzer")
                                           .arg(pathOf(folder, name), userName(link.st_uid)));
    if (link.st_uid == 0 && ::geteuid() == 0 && holdsForAFolderUp(folder, isChangeableByOthers))
        throw Error(
            Error::FileAccess,
            QString("Die Verknüpfung %1 gehört %2, doch ein anderer Benutzer kann sie dorthin gelegt haben")
                .arg(pathOf(folder, name), userName(link.st_uid)));
}

/// Where the open symbolic link \a link leads.
QByteArray linkTarget(int link)
{
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t size = ::readlinkat(link, "", target.data(), target.size());
    check(size >= 0);
    require(size < target.size(), std::errc::filename_too_long);
    target.resize(size);
    return target;
}

/// Makes the folder \a name in the open \a folder, unless something has that name by then.
void makeFolderIn(int folder, const QByteArray &name)
{
    if (::mkdirat(folder, name.constData(), 0777) == 0 || errno == EEXIST)
        return;
    const QString reason = qt_error_string(errno);
    throw Error(Error::FileAccess,
                QString("Der Ordner %1 kann nicht angelegt werden: %2").arg(pathOf(folder, name), reason));
}

} // namespace

void require(bool condition, const QString &reason)
{
    if (!condition)
        throw Error(Error::FileAccess, reason);
}

void require(bool condition, std::errc failure)
{
    if (!condition)
        throw Error(Error::FileAccess, qt_error_string(int(failure)));
}

void check(bool succeeded)
{
    if (!succeeded)
        throw Error(Error::FileAccess, qt_error_string(errno));
}

QByteArray locationOf(int folder)
{
    QByteArray location(PATH_MAX, Qt::Uninitialized);
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(folder);
    const ssize_t size = ::readlink(link.constData(), location.data(), location.size());
    if (size <= 0 || size >= location.size())
        return ".";
    location.resize(size);
    return location;
}

QString pathOf(int folder, const QByteArray &name)
{
    const QString path = QFile::decodeName(locationOf(folder));
    return (path.endsWith('/') ? path : path + '/') + QFile::decodeName(name);
}

bool holdsForAFolderUp(int folder, const std::function<bool(const struct stat &)> &test)
{
    Descriptor above;
    struct stat below = {};
    for (int current = folder;; current = above.get()) {
        struct stat status = {};
        if (current < 0 || ::fstat(current, &status) != 0)
            return true;
        if (current != folder && isSameFile(status, below))
            return false; // The root is its own parent.
        if (test(status))
            return true;
        below = status;
        above = reachFolder(current, "..");
    }
}

FoundEntry findEntry(int start, const QByteArray &path, Walk walk)
{
    Descriptor folder = openEntry(start, ".");
    std::deque<QByteArray> ahead;
    const auto follow = [&](const QByteArray &way) {
        if (way.startsWith('/'))
            folder = openEntry(AT_FDCWD, "/");
        const QList<QByteArray> names = way.split('/');
        for (auto name = names.crbegin(); name != names.crend(); ++name) {
            if (!name->isEmpty() && *name != ".")
                ahead.push_front(*name);
        }
    };
    follow(path);
    for (int links = 0;;) {
        check(bool(folder));
        if (ahead.empty())
            return {std::move(folder), "."};
        const QByteArray name = ahead.front();
        ahead.pop_front();
        if (ahead.empty() && walk == Walk::Keeping)
            return {std::move(folder), name};
        Descriptor entry = openEntry(folder.get(), name.constData());
        if (!entry && errno == ENOENT && walk == Walk::Creating) {
            makeFolderIn(folder.get(), name);
            entry = openEntry(folder.get(), name.constData());
        }
        struct stat status = {};
        const bool isFound = entry && ::fstat(entry.get(), &status) == 0;
        if (!isFound && errno == ENOENT && ahead.empty())
            return {std::move(folder), name}; // To be created.
        if (!isFound && errno == ENOENT)
            throw Error(Error::FileNotFound, QString("Der Ordner %1 fehlt").arg(pathOf(folder.get(), name)));
        check(isFound);
        if (S_ISLNK(status.st_mode)) {
            require(++links <= longestLinkChain, std::errc::too_many_symbolic_link_levels);
            requireTrusted(status, folder.get(), name);
            follow(linkTarget(entry.get()));
            continue;
        }
        if (ahead.empty())
            return {std::move(folder), name};
        if (!S_ISDIR(status.st_mode))
            throw Error(Error::FileAccess, QString("%1 ist kein Ordner").arg(pathOf(folder.get(), name)));
        folder = std::move(entry);
    }
}

Descriptor reachFolderAt(const QByteArray &path, bool create)
{
    FoundEntry found;
    try {
        found = findEntry(AT_FDCWD, path, create ? Walk::Creating : Walk::Following);
    } catch (const Error &error) {
        if (error.number() == Error::FileNotFound)
            return {};
        throw;
    }
    Descriptor folder = reachFolder(found.folder.get(), found.name.constData());
    check(folder || (errno == ENOENT && !create));
    return folder;
}
