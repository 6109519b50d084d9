#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <sys/stat.h>
#include <unistd.h>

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

/// What may stand where a file is expected: a FIFO, which keeps an opener waiting for a writer, a folder,
/// and a link to a device that never ends.
enum class NoFile { Pipe, Folder, Device };
constexpr NoFile noFiles[] = {NoFile::Pipe, NoFile::Folder, NoFile::Device};

inline void putNoFile(const QString &path, NoFile kind)
{
    QFileInfo(path).dir().mkpath(".");
    const bool isMade = kind == NoFile::Pipe     ? mkfifo(QFile::encodeName(path).constData(), 0600) == 0
                        : kind == NoFile::Folder ? QDir().mkdir(path)
                                                 : QFile::link("/dev/zero", path);
    if (!isMade)
        qFatal("Cannot make %s", qPrintable(path));
}

/// Ends the test, as failed, if it is still in this scope after \a seconds: what hangs fails at once.
[[nodiscard]] inline auto failingIfStuck(unsigned seconds = 20)
{
    alarm(seconds);
    return qScopeGuard([] { alarm(0); });
}
