#pragma once

#include "platform/descriptor.h"
#include "platform/errortrap.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <system_error>

#include <sys/stat.h>

// The one way in which the file code finds an entry by its path, name by name from open folders, with the one
// rule for the symbolic links on the way; and what that code shares for failing.
//
// A link is followed only if it is this user's or root's. A run as root follows a link of root's, its own,
// only in a folder that no other user may change, in which nothing above it may be changed either: a folder
// owned by root that neither its group nor others may write to, or a sticky one. Anybody else's link is never
// followed. A run as root in a folder that another user may write is then not sent on by that user, with a
// link of his own or with one of root's that he moved there. An ordinary user follows root's links anywhere,
// as they lead him nowhere that his own rights don't reach.

/// Throws Error with \a reason unless \a condition holds.
void require(bool condition, const QString &reason);

/// Throws Error with the description of \a failure unless \a condition holds.
void require(bool condition, std::errc failure);

/// Throws Error with the reason in errno unless a call of the system has \a succeeded.
void check(bool succeeded);

/// Where the open folder \a folder lies, as the system tells; "." if it cannot.
QByteArray locationOf(int folder);

/// Where the entry \a name of the open folder \a folder lies, to be shown in a message.
QString pathOf(int folder, const QByteArray &name);

/// Whether \a test holds for the open folder \a folder or for any folder above it, up to the root. It counts
/// as holding where a folder above cannot be reached.
bool holdsForAFolderUp(int folder, const std::function<bool(const struct stat &)> &test);

/// What a walk does with the last name of its path.
enum class Walk {
    Following, ///< A link there is followed as any other on the way.
    Keeping,   ///< It is taken as it is, a link too.
    Creating,  ///< As Following, and each folder that is missing on the way is made, the last one too.
};

/// An entry found by its path: the folder that holds it, open, and its name there.
struct FoundEntry
{
    Descriptor folder;
    QByteArray name; ///< "." if the path ends in the folder itself.
};

/// Finds the entry at \a path, relative to the open folder \a start if it is relative. Each name is looked up
/// in the folder that the one before it opened, so what is checked is what is used. The entry itself may be
/// missing. Throws Error if a link on the way is refused or something else fails; one whose number is
/// FileNotFound if a folder on the way is missing.
FoundEntry findEntry(int start, const QByteArray &path, Walk walk = Walk::Following);

/// The folder at the host path \a path, found as findEntry() does and opened to reach what is in it. Empty
/// if it or a folder on the way is missing, unless \a create makes them. Throws Error if something else
/// fails.
Descriptor reachFolderAt(const QByteArray &path, bool create = false);
