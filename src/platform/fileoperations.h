#pragma once

#include <QString>
#include <QStringList>

// Operations on files and on folders with all that is in them. They ask no questions: whatever has the
// target's name, in any letter case, is replaced, write protection or not, and two folders are merged. Only
// in a folder that this user cannot list, such as a drop box, is a name taken as spelled, and nothing that
// may stand there unseen is replaced.
// Nothing is replaced before its replacement is whole, and a symbolic link that is to be copied, moved,
// replaced or deleted is never followed. The way to a source or a target is found once, as a file is: a link
// on it is followed only where no other user can have put it (see walk.h). That holds while others change
// the folders: each folder is held open and what is in it is reached from there, so that a folder swapped
// for a link meanwhile can only make the operation fail or take the link for what it is.
//
// A copy is this user's, with its source's permissions less the umask, or has the owner, the group and the
// attributes of the file that it replaces, but never that file's capability. It keeps set-ID bits only where
// it has its source's owner and group. A move keeps the owner, the group, the permissions and the attributes
// as far as the system allows, on any volume, as a rename does. A move to another volume deletes only what it
// copied: each entry is taken into a folder of this user's beside it, looked at there and deleted only if it
// is what was copied. Whatever someone has put in its place meanwhile is put back, and the move fails.
//
// The next four take full paths in the program's form. The last component of a source may hold "*" and "?",
// unless an entry has that very name. Nothing is done if a source names nothing. A failure throws Error.

/// Both create \a folder if it is missing.
void copyInto(const QStringList &sources, const QString &folder);
void moveInto(const QStringList &sources, const QString &folder);

/// \a sources must name one entry. A \a target that is a bare name stays in its folder.
void renameTo(const QStringList &sources, const QString &target);

/// Deletes for good.
void removeAll(const QStringList &sources);

// These take host paths, and never throw.

/// A file of this name in any letter case, in \a folder or below; empty if there is none.
QString findFile(const QString &folder, const QString &name);

/// Empties the user's trash in the home folder and on the volumes with these roots, as far as it can. On a
/// volume, that is a folder of the user's own, ".Trash-<uid>" or "<uid>" in a sticky ".Trash"; no link. On
/// a volume without owners, FAT or exFAT, the folder of that name is the user's.
void emptyTrash(const QStringList &volumeRoots);
