#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

// Opening, reading and writing files by their host paths. All throw Error with the reason, and all refuse
// what is no regular file, which could keep them waiting for ever or never end.

/// The size beyond which the program takes a file for damaged.
constexpr qint64 largestFile = 256 << 20;

/// The file at \a path, open for reading, if it is a regular file, or a link to one, of at most \a largest
/// bytes. Opening it does not wait. The Error's number is FileNotFound if nothing is found by that name.
std::unique_ptr<QFile> openForReading(const QString &path, qint64 largest = largestFile);

/// Where the system finds, or would create, the file: \a path with all symbolic links resolved. Throws Error
/// if that lies in no folder.
QString realPath(const QString &path);

/// All bytes of the file; none if it is missing.
QByteArray readWholeFile(const QString &path);

/// Replaces the file in one step: whatever happens, it holds either its old bytes or all of the new ones.
/// Keeps its permissions and attributes, follows symbolic links and respects write protection.
void writeWholeFile(const QString &path, const QByteArray &bytes);

/// Gives the open file \a replacement the owner, the group, the access control list and the other extended
/// attributes of the open file \a original that it is to replace, if that is a regular file and as far as the
/// system allows. Nothing is taken over if \a original is no open descriptor.
void keepAttributes(int original, int replacement);
