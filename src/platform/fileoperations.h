#pragma once

#include <QString>
#include <QStringList>

// Operations on files and on folders with all that is in them, by host paths. They ask no questions, replace
// files that are in the way and never follow a symbolic link that they are to copy, move or delete.
// Unless said otherwise a failure throws Error.

/// What the full path \a pattern names; its last component may hold "*" and "?". Throws if that is nothing.
QStringList matchingPaths(const QString &pattern);

/// Both create \a folder if it is missing.
void copyInto(const QString &source, const QString &folder);
void moveInto(const QString &source, const QString &folder);

void renameTo(const QString &source, const QString &target);

/// Deletes for good.
void removePath(const QString &path);

/// A file of this name in any letter case, in \a folder or below; empty if there is none.
QString findFile(const QString &folder, const QString &name);

/// Empties the user's trash in the home folder and on the volumes with these roots, as far as it can.
void emptyTrash(const QStringList &volumeRoots);
