#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>

/// Writes a file in place, as an editor might, and creates its folder.
inline void putFile(const QString &path, const QByteArray &bytes = {})
{
    QFileInfo(path).dir().mkpath(".");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("Cannot write %s", qPrintable(path));
}

/// The bytes of a file; none if it is missing.
inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
