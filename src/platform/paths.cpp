#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {

/// Stands for a "\" that is part of a name: the private-use character that file servers take for it.
constexpr QChar backslashInName(0xf05c);

/// \a path with the letter case that its components have on the disk.
QString asOnDisk(const QString &path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const qsizetype separator = path.lastIndexOf('/');
    const QString folder = separator < 0 ? QString() : asOnDisk(path.left(separator)) + '/';
    const QString name = path.mid(separator + 1);

    QStringList fitting;
    for (QDirIterator entries(QDir(folder).path(), QDir::AllEntries | QDir::Hidden | QDir::System);
         entries.hasNext();) {
        if (entries.nextFileInfo().fileName().compare(name, Qt::CaseInsensitive) == 0)
            fitting.append(entries.fileName());
    }
    return folder + (fitting.size() == 1 ? fitting.first() : name);
}

} // namespace

QString hostPath(const QString &path)
{
    return asOnDisk(hostPathAsSpelled(path));
}

QString hostPathAsSpelled(const QString &path)
{
    return QString(path).replace('\\', '/').replace(backslashInName, '\\');
}

QString programPath(const QString &hostPath)
{
    return QString(hostPath).replace('\\', backslashInName).replace('/', '\\');
}

QString programFolder()
{
    const QString folder = programPath(QCoreApplication::applicationDirPath());
    return folder.endsWith('\\') ? folder.chopped(1) : folder;
}

QString programName()
{
    return programPath(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
}
