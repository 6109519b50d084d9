#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

/// Stands for a "\" that is part of a name: the private-use character that file servers take for it.
constexpr QChar backslashInName(0xf05c);

/// The name under which \a folder, which is empty or ends in "/", holds \a name.
QString spellingIn(const QString &folder, const QString &name)
{
    if (name.isEmpty() || QFileInfo::exists(folder + name))
        return name;
    QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Unsorted);
    entries.removeIf([&](const QString &entry) { return entry.compare(name, Qt::CaseInsensitive) != 0; });
    return entries.size() == 1 ? entries.first() : name;
}

} // namespace

QString hostPath(const QString &path)
{
    const QString spelled = QString(path).replace('\\', '/').replace(backslashInName, '\\');
    if (QFileInfo::exists(spelled))
        return spelled;

    QString found;
    for (const QString &component : spelled.split('/'))
        found += spellingIn(found, component) + '/';
    return found.chopped(1);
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
