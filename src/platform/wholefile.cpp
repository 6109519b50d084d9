#include "platform/wholefile.h"

#include "platform/errortrap.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr qint64 largestFile = 256 << 20;

void require(bool condition, const QString &reason)
{
    if (!condition)
        throw Error(Error::FileAccess, reason);
}

/// Whether the file exists. Throws if something else has its name.
bool isPresent(const QFileInfo &info)
{
    require(info.isFile() || !info.exists(), "Keine gewöhnliche Datei");
    return info.exists();
}

} // namespace

QByteArray readWholeFile(const QString &path)
{
    const QFileInfo info(path);
    if (!isPresent(info))
        return {};
    require(info.size() <= largestFile, "Die Datei ist zu groß");

    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        throw Error(Error::FileAccess, file.errorString());
    require(bytes.size() >= file.size(), "Die Datei wurde nur zum Teil gelesen");
    return bytes;
}

void writeWholeFile(const QString &path, const QByteArray &bytes)
{
    // The system would let an administrator write all the same.
    const QFileInfo info(path);
    require(!isPresent(info)
                || info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther),
            "Die Datei ist schreibgeschützt");

    // commit() overlooks a failure of its own flush, and would put a cut file in place on a full disk.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()
        || !file.commit())
        throw Error(Error::FileAccess, file.errorString());
}
