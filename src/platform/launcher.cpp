#include "platform/launcher.h"

#include "platform/codepage.h"
#include "platform/filetype.h"
#include "platform/inifile.h"
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <optional>

namespace {

constexpr int longestQueryMs = 5000;
constexpr qsizetype longestCommand = 4096;

/// The desktop entry of the program that opens \a document, which begins with \a head.
QString desktopEntryFor(const QFileInfo &document, const std::optional<QByteArray> &head)
{
    QProcess query;
    query.start("xdg-mime", {"query", "default", typeOf(document, head).name()});
    query.waitForFinished(longestQueryMs);
    const QString name = QFile::decodeName(query.readLine().trimmed());
    return name.isEmpty() ? QString() : QStandardPaths::locate(QStandardPaths::ApplicationsLocation, name);
}

/// The program's full path and the arguments that open \a document, which begins with \a head; empty if no
/// program does.
QStringList commandFor(const QFileInfo &document, const std::optional<QByteArray> &head)
{
    const QString entry = document.exists() ? desktopEntryFor(document, head) : QString();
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

/// \a name without its endings of digits alone, such as the version in "app-1.0.5", which say nothing of a
/// type, although some look like the number of a manual page's section.
QString withoutNumbers(QString name)
{
    static const QRegularExpression numbers(R"((\.\d+)+$)");
    return name.remove(numbers);
}

/// Whether \a file, which begins with \a head, is a program or a script to start. Its executable bit alone
/// proves nothing: some volumes give it to every document, and a file from outside may bring it along. Its
/// content must be a program's, and its name must not make it something else, or a script named as a
/// document would run.
bool isProgram(const QFileInfo &file, const std::optional<QByteArray> &head)
{
    if (!head || !file.isExecutable())
        return false;
    const QMimeDatabase types;
    const QMimeType named =
        types.mimeTypeForFile(withoutNumbers(file.fileName()), QMimeDatabase::MatchExtension);
    const QMimeType content = types.mimeTypeForData(*head);
    // Scripts and programs are kinds of executables. The content of a program can also look like a library's,
    // whose name tells the two apart.
    const char *const program = "application/x-executable";
    return (named.isDefault() || named.inherits(program))
           && (content.inherits(program) || content.inherits("application/x-sharedlib"));
}

} // namespace

QString associatedProgram(const QString &document)
{
    const QFileInfo file(document);
    return commandFor(file, headOf(file)).value(0);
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

    const std::optional<QByteArray> head = headOf(file);
    if (isProgram(file, head) && QProcess::startDetached(file.absoluteFilePath(), arguments, folder))
        return Launch::Started;

    const QStringList command = commandFor(file, head);
    if (command.isEmpty())
        return Launch::NoAssociation;
    return QProcess::startDetached(command.first(), command.sliced(1) + arguments, folder) ? Launch::Started
                                                                                           : Launch::Refused;
}
