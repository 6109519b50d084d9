#pragma once

#include <QByteArray>
#include <QMimeType>

#include <optional>

class QFileInfo;

// The types of files, told without waiting. Qt would tell a type by content by opening the file once more by
// its name, which waits for a writer if a FIFO has taken the name meanwhile.

/// As much of the beginning of the regular file \a file as the rules for types look at, read from one opening
/// of it, which does not wait; none if it is no regular file or can't be read.
std::optional<QByteArray> headOf(const QFileInfo &file);

/// The type of \a file by its name and \a head, its beginning; without a head, by its name and the kind of
/// entry, as a folder's.
QMimeType typeOf(const QFileInfo &file, const std::optional<QByteArray> &head);

/// The type of \a file by its name and its beginning, as headOf() reads it.
QMimeType typeOf(const QFileInfo &file);
