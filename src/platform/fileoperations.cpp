#include "platform/fileoperations.h"

#include "platform/descriptor.h"
#include "platform/errortrap.h"
#include "platform/paths.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Names stay bytes all the way here: one that is not UTF-8 would not survive being a QString.
using Paths = std::vector<fs::path>;

fs::path native(const QString &hostPath)
{
    const fs::path path = QFile::encodeName(hostPath).toStdString();
    return path.has_filename() ? path : path.parent_path();
}

QString text(const fs::path &path)
{
    return QFile::decodeName(path.c_str());
}

void require(bool condition, std::errc failure)
{
    if (!condition)
        throw std::system_error(std::make_error_code(failure));
}

/// Runs \a operation on \a path, and words its failure for the user.
auto attempt(const fs::path &path, const char *participle, std::invocable auto &&operation)
{
    try {
        return operation();
    } catch (const std::system_error &error) {
        throw Error(Error::FileAccess,
                    QString("%1 kann nicht %2 werden: %3")
                        .arg(text(path), participle, qt_error_string(error.code().value())));
    }
}

bool isPresent(const fs::path &path)
{
    return fs::exists(fs::symlink_status(path));
}

bool isFolder(const fs::path &path)
{
    return fs::is_directory(fs::symlink_status(path));
}

Paths entriesOf(const fs::path &folder)
{
    Paths entries(fs::directory_iterator(folder), {});
    std::ranges::sort(entries);
    return entries;
}

QRegularExpression wildcardExpression(const QString &pattern)
{
    // "*.*" means names without an extension too, and brackets mean nothing.
    QString expression = QRegularExpression::escape(pattern).replace("\\*", ".*").replace("\\?", ".");
    if (pattern.endsWith(".*"))
        expression = expression.chopped(4) + "(\\..*)?";
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption
                                  | QRegularExpression::DotMatchesEverythingOption);
}

/// Whether \a path is a full path that ends in a name.
bool namesAnEntry(const fs::path &path)
{
    return path.is_absolute() && path.has_filename() && path.filename() != "." && path.filename() != "..";
}

/// The entries that \a pattern names, with no links on the way to them.
Paths matchingPaths(const fs::path &pattern)
{
    if (!namesAnEntry(pattern))
        return {};
    const fs::path folder = fs::canonical(pattern.parent_path());
    if (isPresent(pattern))
        return {folder / pattern.filename()};

    const QString name = text(pattern.filename());
    const QRegularExpression expression = wildcardExpression(name);
    Paths paths = name.contains('*') || name.contains('?') ? entriesOf(folder) : Paths();
    std::erase_if(paths, [&](const fs::path &path) { return !text(path.filename()).contains(expression); });
    return paths;
}

/// All that \a sources name, each entry once.
Paths resolve(const QStringList &sources)
{
    Paths paths;
    std::set<fs::path> seen;
    for (const QString &source : sources) {
        const fs::path pattern = native(hostPath(source));
        const Paths found = attempt(pattern, "gelesen", [&] { return matchingPaths(pattern); });
        if (found.empty())
            throw Error(Error::FileNotFound, QString("%1 wurde nicht gefunden.").arg(text(pattern)));
        std::ranges::copy_if(found, std::back_inserter(paths),
                             [&](const fs::path &path) { return seen.insert(path).second; });
    }
    return paths;
}

/// Lifts the write protection of \a folder until the result goes, if that is up to this user.
[[nodiscard]] auto unprotected(const fs::path &folder)
{
    const fs::perms usual = fs::status(folder).permissions();
    std::error_code ignored;
    fs::permissions(folder, usual | fs::perms::owner_all, ignored);
    return qScopeGuard([folder, usual] {
        std::error_code gone;
        fs::permissions(folder, usual, gone);
    });
}

void removeTree(const fs::path &path)
{
    if (isFolder(path)) {
        const auto writable = unprotected(path);
        std::ranges::for_each(entriesOf(path), removeTree);
    }
    fs::remove(path);
}

void removeIfPossible(const fs::path &path)
{
    try {
        removeTree(path);
    } catch (const std::system_error &) {
    }
}

/// A folder that one operation puts entries into; it need not exist yet.
class Destination
{
public:
    explicit Destination(const fs::path &folder)
        : m_folder(fs::weakly_canonical(folder))
    {
        std::error_code missing;
        for (const fs::path &entry : fs::directory_iterator(m_folder, missing))
            m_entries.emplace(withoutCase(entry.filename()), entry);
    }

    /// The place for \a name: the one entry that has it in some letter case, or else as it is spelled.
    /// No place is given out twice, or the operation would destroy its own work.
    fs::path claim(const fs::path &name)
    {
        const QByteArray key = withoutCase(name);
        const fs::path place = m_entries.count(key) == 1 ? m_entries.find(key)->second : m_folder / name;
        require(m_claimed.insert(place).second, std::errc::file_exists);
        return place;
    }

private:
    static QByteArray withoutCase(const fs::path &name)
    {
        const QString letters = text(name);
        return native(letters) == name ? letters.toCaseFolded().toUtf8() : QByteArray(name.c_str());
    }

    const fs::path m_folder;
    std::multimap<QByteArray, fs::path> m_entries;
    std::set<fs::path> m_claimed;
};

/// Refuses to replace an entry by itself, by a part of itself or by a link to itself.
void requireApart(const fs::path &from, const fs::path &to)
{
    const auto [restOfFrom, restOfTo] = std::ranges::mismatch(from, to);
    std::error_code missing;
    const bool isSame = !fs::is_symlink(to) && fs::equivalent(from, to, missing);
    require(restOfFrom != from.end() && restOfTo != to.end() && !isSame, std::errc::invalid_argument);
}

/// Copies \a from to \a to, where nothing is yet, in order to replace \a original.
void duplicate(const fs::path &from, const fs::path &to, const fs::path &original = {})
{
    if (isFolder(from)) {
        fs::create_directory(to, from);
        const auto writable = unprotected(to);
        for (const fs::path &entry : entriesOf(from))
            duplicate(entry, to / entry.filename());
    } else if (fs::is_symlink(from)) {
        fs::copy_symlink(from, to);
    } else {
        fs::copy_file(from, to);
        // copy_file() overlooks a short write once it has fallen back on streams.
        require(fs::file_size(to) >= fs::file_size(from), std::errc::no_space_on_device);
        fs::last_write_time(to, fs::last_write_time(from));
        const int copy = ::open(to.c_str(), O_RDONLY | O_CLOEXEC);
        const auto close = qScopeGuard([copy] { ::close(copy); });
        const Descriptor replaced(::open(original.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
        keepAttributes(replaced.get(), copy);
        if (copy < 0 || ::fsync(copy) != 0)
            throw std::system_error(errno, std::generic_category());
    }
}

void copyTo(const fs::path &from, const fs::path &to)
{
    requireApart(from, to);
    if (isFolder(from) && isFolder(to)) {
        const auto writable = unprotected(to);
        Destination merged(to);
        for (const fs::path &entry : entriesOf(from))
            copyTo(entry, merged.claim(entry.filename()));
        return;
    }

    const fs::path draft =
        to.parent_path() / ('.' + QUuid::createUuid().toString(QUuid::Id128).toStdString());
    const auto leaveNoDraft = qScopeGuard([&] { removeIfPossible(draft); });
    duplicate(from, draft, to);
    if (isFolder(draft) && fs::is_symlink(to))
        fs::remove(to); // Renaming puts a folder in the place of nothing but another.
    fs::rename(draft, to);
}

void moveTo(const fs::path &from, const fs::path &to)
{
    requireApart(from, to);
    // Renaming reaches no other volume, merges no folders and moves none that is write-protected.
    std::error_code failure;
    fs::rename(from, to, failure);
    if (failure) {
        copyTo(from, to);
        removeTree(from);
    }
}

void requireFullPath(bool isFull, const QString &target)
{
    if (!isFull)
        throw Error(Error::InvalidArgument, QString("%1 ist kein vollständiger Pfad.").arg(target));
}

void transferInto(const QStringList &sources, const QString &target, const char *participle, auto transfer)
{
    const fs::path folder = native(hostPath(target));
    requireFullPath(folder.is_absolute(), target);
    Destination destination = attempt(folder, "gelesen", [&] { return Destination(folder); });
    for (const fs::path &from : resolve(sources)) {
        attempt(from, participle, [&] {
            const fs::path to = destination.claim(from.filename());
            requireApart(from, to);
            fs::create_directories(to.parent_path());
            transfer(from, to);
        });
    }
}

} // namespace

void copyInto(const QStringList &sources, const QString &folder)
{
    transferInto(sources, folder, "kopiert", copyTo);
}

void moveInto(const QStringList &sources, const QString &folder)
{
    transferInto(sources, folder, "verschoben", moveTo);
}

void renameTo(const QStringList &sources, const QString &target)
{
    const Paths paths = resolve(sources);
    if (paths.size() != 1)
        throw Error(Error::InvalidArgument, "Mehrere Dateien können nicht denselben Namen erhalten.");
    const fs::path &from = paths.front();

    const QString spelled = hostPathAsSpelled(target);
    const fs::path name = native(spelled).filename();
    const fs::path folder =
        spelled.contains('/') ? native(hostPath(target)).parent_path() : from.parent_path();
    requireFullPath(namesAnEntry(folder / name), target);

    attempt(from, "umbenannt", [&] {
        const fs::path to = Destination(fs::canonical(folder)).claim(name);
        if (to == from)
            return fs::rename(from, from.parent_path() / name); // At most the letter case changes.
        require(!isFolder(to) || fs::is_empty(to), std::errc::directory_not_empty);
        moveTo(from, to);
    });
}

void removeAll(const QStringList &sources)
{
    for (const fs::path &path : resolve(sources))
        attempt(path, "gelöscht", [&] { removeTree(path); });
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
        for (const char *part : {"/files", "/info", "/expunged", "/directorysizes"})
            removeIfPossible(native(trash + part));
    }
}
