#pragma once

#include <QByteArray>
#include <QString>

// Reading and writing a file in one piece, by its host path. Both throw Error with the reason, and both
// refuse what is no regular file, which could keep them waiting for ever.

/// All bytes of the file; none if it is missing.
QByteArray readWholeFile(const QString &path);

/// Replaces the file in one step: whatever happens, it holds either its old bytes or all of the new ones.
/// Keeps its permissions, follows a symbolic link and respects write protection.
void writeWholeFile(const QString &path, const QByteArray &bytes);
