#include "platform/filetype.h"

#include "platform/errortrap.h"
#include "platform/wholefile.h"

#include <QFileInfo>
#include <QMimeDatabase>

#include <limits>

namespace {

/// As much of a file's beginning as the rules for types look at.
constexpr qint64 headSize = 16384;

} // namespace

std::optional<QByteArray> headOf(const QFileInfo &file)
{
    try {
        return openForReading(file.absoluteFilePath(), std::numeric_limits<qint64>::max())->read(headSize);
    } catch (const Error &) {
        return std::nullopt;
    }
}

QMimeType typeOf(const QFileInfo &file, const std::optional<QByteArray> &head)
{
    const QMimeDatabase types;
    return head ? types.mimeTypeForFileNameAndData(file.fileName(), *head)
                : types.mimeTypeForFile(file, QMimeDatabase::MatchExtension);
}

QMimeType typeOf(const QFileInfo &file)
{
    return typeOf(file, headOf(file));
}
