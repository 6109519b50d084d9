#include "platform/launcher.h"

#include "platform/codepage.h"
#include "platform/inifile.h"
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace {

constexpr int longestQueryMs = 5000;
constexpr qsizetype longestCommand = 4096;

/// The desktop entry of the program that opens \a document.
QString desktopEntryFor(const QFileInfo &document)
{
    QProcess query;
    query.start("xdg-mime", {"query", "default", QMimeDatabase().mimeTypeForFile(document).name()});
    query.waitForFinished(longestQueryMs);
    const QString name = QFile::decodeName(query.readLine().trimmed());
    return name.isEmpty() ? QString() : QStandardPaths::locate(QStandardPaths::ApplicationsLocation, name);
}

/// The program's full path and the arguments that open \a document; empty if no program does.
QStringList commandFor(const QFileInfo &document)
{
    const QString entry = document.exists() ? desktopEntryFor(document) : QString();
    if (entry.isEmpty())
        return {};
    // A desktop entry is an INI file in UTF-8.
    const QString line = QString::fromUtf8(
        toCodePage(IniFile(programPath(entry)).content().value("Desktop Entry", "Exec", longestCommand)));
    QStringList words = QProcess::splitCommand(line);
    const QString program = words.isEmpty() ? QString() : QStandardPaths::findExecutable(words.takeFirst());
    if (program.isEmpty())
        return {};

    const QString path = document.absoluteFilePath();
    QStringList command{program};
    for (QString &word : words) {
        if (word.compare("%f", Qt::CaseInsensitive) == 0 || word.compare("%u", Qt::CaseInsensitive) == 0)
            command.append(path);
        else if (word.size() != 2 || !word.startsWith('%'))
            command.append(word.replace("%%", "%"));
    }
    if (!command.contains(path))
        command.append(path);
    return command;
}

} // namespace

QString associatedProgram(const QString &document)
{
    return commandFor(QFileInfo(document)).value(0);
}

Launch launch(const QString &folder, const QString &name, const QStringList &arguments)
{
    if (!QDir(folder).exists())
        return Launch::FolderMissing;
    QFileInfo file(QDir(folder), name);
    if (!file.exists())
        file.setFile(QStandardPaths::findExecutable(name));
    if (!file.exists())
        return Launch::FileMissing;

    // On some volumes every document is marked as executable, so a failure here proves nothing.
    if (file.isFile() && file.isExecutable()
        && QProcess::startDetached(file.absoluteFilePath(), arguments, folder))
        return Launch::Started;

    const QStringList command = commandFor(file);
    if (command.isEmpty())
        return Launch::NoAssociation;
    return QProcess::startDetached(command.first(), command.sliced(1) + arguments, folder) ? Launch::Started
                                                                                           : Launch::Refused;
}
