#pragma once

#include <QByteArray>
#include <QString>

// Reading and writing a file in one piece, by its host path. Both throw Error with the reason, and both
// refuse what is no regular file, which could keep them waiting for ever.

/// Where the system finds, or would create, the file: \a path with all symbolic links resolved. Throws Error
/// if that lies in no folder.
QString realPath(const QString &path);

/// All bytes of the file; none if it is missing.
QByteArray readWholeFile(const QString &path);

/// Replaces the file in one step: whatever happens, it holds either its old bytes or all of the new ones.
/// Keeps its permissions and its owner, follows symbolic links and respects write protection.
void writeWholeFile(const QString &path, const QByteArray &bytes);

/// Gives the open file \a replacement the owner and the group of the file that it is to replace, if there is
/// one and as far as the system allows.
void keepOwner(const char *original, int replacement);
