#include "platform/fileoperations.h"

#include "platform/errortrap.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <filesystem>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

fs::path native(const QString &path)
{
    return QFile::encodeName(QDir::cleanPath(path)).toStdString();
}

/// Runs \a operation on \a path, and words its failure for the user.
void attempt(const QString &path, const char *participle, std::invocable auto &&operation)
{
    try {
        operation();
    } catch (const std::system_error &error) {
        throw Error(Error::FileAccess, QString("%1 kann nicht %2 werden: %3")
                                           .arg(path, participle, qt_error_string(error.code().value())));
    }
}

bool isFolder(const fs::path &path)
{
    return fs::is_directory(fs::symlink_status(path));
}

/// Where \a source goes in \a folder, which is created. Refuses a place that overlaps the source.
fs::path targetIn(const fs::path &folder, const fs::path &source)
{
    const fs::path from = fs::canonical(source.parent_path()) / source.filename();
    const fs::path to = fs::weakly_canonical(folder) / source.filename();
    const auto [restOfFrom, restOfTo] = std::ranges::mismatch(from, to);
    if (restOfFrom == from.end() || restOfTo == to.end())
        throw std::system_error(std::make_error_code(std::errc::invalid_argument));
    fs::create_directories(folder);
    return to;
}

void copyTree(const fs::path &from, const fs::path &to)
{
    if (isFolder(from)) {
        fs::create_directory(to, from);
        for (const fs::path &entry : fs::directory_iterator(from))
            copyTree(entry, to / entry.filename());
    } else if (fs::is_symlink(from)) {
        // The link may point at the very file that it would replace.
        if (std::error_code missing; fs::equivalent(from, to, missing))
            return;
        fs::remove(to);
        fs::copy_symlink(from, to);
    } else {
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
        fs::last_write_time(to, fs::last_write_time(from));
    }
}

QRegularExpression wildcardExpression(const QString &pattern)
{
    // "*.*" means names without an extension too, and brackets mean nothing.
    QString expression = QRegularExpression::escape(pattern).replace("\\*", ".*").replace("\\?", ".");
    if (pattern.endsWith(".*"))
        expression = expression.chopped(4) + "(\\..*)?";
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption);
}

} // namespace

QStringList matchingPaths(const QString &pattern)
{
    const QFileInfo info(QDir::cleanPath(pattern));
    const QString name = info.fileName();
    QStringList paths;
    if (QDir::isAbsolutePath(pattern) && (name.contains('*') || name.contains('?'))) {
        const QDir folder = info.dir();
        for (const QString &entry : folder.entryList(everything).filter(wildcardExpression(name)))
            paths.append(folder.filePath(entry));
    } else if (QDir::isAbsolutePath(pattern) && !info.isRoot() && (info.exists() || info.isSymLink())) {
        paths.append(info.filePath());
    }
    if (paths.isEmpty())
        throw Error(Error::FileNotFound, QString("%1 wurde nicht gefunden.").arg(pattern));
    return paths;
}

void copyInto(const QString &source, const QString &folder)
{
    attempt(source, "kopiert", [&] { copyTree(native(source), targetIn(native(folder), native(source))); });
}

void moveInto(const QString &source, const QString &folder)
{
    attempt(source, "verschoben", [&] {
        const fs::path from = native(source);
        const fs::path to = targetIn(native(folder), from);
        // Renaming reaches no other volume and merges no folders.
        std::error_code failure;
        fs::rename(from, to, failure);
        if (failure) {
            copyTree(from, to);
            fs::remove_all(from);
        }
    });
}

void renameTo(const QString &source, const QString &target)
{
    attempt(source, "umbenannt", [&] { fs::rename(native(source), native(target)); });
}

void removePath(const QString &path)
{
    attempt(path, "gelöscht", [&] { fs::remove_all(native(path)); });
}

QString findFile(const QString &folder, const QString &name)
{
    for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        if (files.nextFileInfo().fileName().compare(name, Qt::CaseInsensitive) == 0)
            return files.filePath();
    }
    return {};
}

void emptyTrash(const QStringList &volumeRoots)
{
    QStringList trashes{QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash"};
    const QString user = QString::number(getuid());
    for (const QString &root : volumeRoots) {
        // Others can write to a volume, and a link of theirs must not lead us elsewhere.
        for (const QString &name : {QString(".Trash-" + user), QString(".Trash/" + user)}) {
            const QString trash = QDir(QFileInfo(root).canonicalFilePath()).filePath(name);
            if (QFileInfo(trash).canonicalFilePath() == trash)
                trashes.append(trash);
        }
    }
    for (const QString &trash : trashes) {
        for (const char *part : {"/files", "/info", "/expunged", "/directorysizes"}) {
            std::error_code ignored;
            fs::remove_all(native(trash + part), ignored);
        }
    }
}
