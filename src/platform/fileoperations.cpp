#include "platform/fileoperations.h"

#include "platform/descriptor.h"
#include "platform/errortrap.h"
#include "platform/paths.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include <dirent.h>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Names stay bytes all the way here: one that is not UTF-8 would not survive being a QString.
using Paths = std::vector<fs::path>;

// A walk through a tree holds each folder open and reaches what is in it from there, never by its path, and
// opens no link. Whoever may write to a folder in the tree can then swap a folder in it for a link, but that
// only makes the walk fail, or take the link for what it is; it never leads the walk elsewhere.

/// The entry \a name in the open folder \a folder.
struct Place
{
    int folder;
    fs::path name;
};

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

/// Throws the failure that errno tells of, unless \a succeeded.
void check(bool succeeded)
{
    if (!succeeded)
        throw std::system_error(errno, std::generic_category());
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

bool isLink(const Place &place)
{
    struct stat status = {};
    return ::fstatat(place.folder, place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0
           && S_ISLNK(status.st_mode);
}

/// The folder at the full path \a path, opened one name at a time without following a link, so that a link
/// put on the way since the path was resolved makes this fail. With \a create, missing folders are made.
/// The result serves to reach what is in the folder. Empty if that fails, and errno tells why.
Descriptor openPath(const fs::path &path, bool create = false)
{
    Descriptor folder(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (const fs::path &name : path.relative_path()) {
        if (name.empty())
            continue;
        if (create)
            ::mkdirat(folder.get(), name.c_str(), 0777); // One that is there already does as well.
        folder = reachFolder(folder.get(), name.c_str());
        if (!folder)
            break;
    }
    return folder;
}

/// The folder that holds \a path, opened as openPath() does; throws if that fails.
Descriptor openFolderOf(const fs::path &path)
{
    Descriptor folder = openPath(path.parent_path());
    check(bool(folder));
    return folder;
}

/// The folder \a name in \a parent, reached as reachFolder() does, if it belongs to this user.
Descriptor ownFolder(int parent, const char *name)
{
    Descriptor folder = reachFolder(parent, name);
    struct stat status = {};
    return folder && ::fstat(folder.get(), &status) == 0 && status.st_uid == ::getuid() ? std::move(folder)
                                                                                        : Descriptor();
}

/// Whether opening a folder failed only because there is none: nothing, a link or something else.
bool isNoFolder(int failure)
{
    return failure == ENOTDIR || failure == ELOOP || failure == ENOENT;
}

/// The folder \a place, opened; empty if it is no folder, or a link. Throws if it cannot be opened.
Descriptor folderAt(const Place &place)
{
    Descriptor folder = openFolder(place.folder, place.name.c_str());
    check(folder || isNoFolder(errno));
    return folder;
}

/// The names in the open \a folder, in order.
Paths entriesOf(int folder)
{
    Descriptor listed = openFolder(folder, ".");
    DIR *const listing = listed ? ::fdopendir(listed.get()) : nullptr;
    check(listing != nullptr);
    listed.release();
    const auto close = qScopeGuard([listing] { ::closedir(listing); });

    Paths names;
    errno = 0;
    while (const dirent *entry = ::readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    }
    check(errno == 0);
    std::ranges::sort(names);
    return names;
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
    if (!name.contains('*') && !name.contains('?'))
        return {};
    const QRegularExpression expression = wildcardExpression(name);
    Paths paths;
    const Descriptor listed = openPath(folder);
    check(bool(listed));
    for (const fs::path &entry : entriesOf(listed.get())) {
        if (text(entry).contains(expression))
            paths.push_back(folder / entry);
    }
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

/// Lifts the write protection of the open \a folder until the result goes, if that is up to this user.
[[nodiscard]] auto unprotected(int folder)
{
    struct stat status = {};
    const bool isKnown = ::fstat(folder, &status) == 0;
    if (isKnown)
        ::fchmod(folder, (status.st_mode & 07777) | S_IRWXU);
    return qScopeGuard([folder, isKnown, usual = status.st_mode & 07777] {
        if (isKnown)
            ::fchmod(folder, usual);
    });
}

void removeEntry(const Place &place)
{
    Descriptor folder = openFolder(place.folder, place.name.c_str());
    // One that its owner may not read must be opened up first, which follows no link either.
    if (!folder && errno == EACCES
        && ::fchmodat(place.folder, place.name.c_str(), S_IRWXU, AT_SYMLINK_NOFOLLOW) == 0)
        folder = openFolder(place.folder, place.name.c_str());
    check(folder || isNoFolder(errno));
    if (folder) {
        const auto writable = unprotected(folder.get());
        for (const fs::path &name : entriesOf(folder.get()))
            removeEntry({folder.get(), name});
        check(::unlinkat(place.folder, place.name.c_str(), AT_REMOVEDIR) == 0);
    } else {
        check(::unlinkat(place.folder, place.name.c_str(), 0) == 0 || errno == ENOENT);
    }
}

void removeIfPossible(const Place &place)
{
    try {
        removeEntry(place);
    } catch (const std::system_error &) {
    }
}

/// A folder that one operation puts entries into.
class Destination
{
public:
    /// The folder at \a path, which is made when something is first put into it.
    explicit Destination(const fs::path &path)
        : m_path(fs::weakly_canonical(path))
        , m_folder(openPath(m_path))
    {
        if (m_folder)
            list();
    }

    /// The open \a folder.
    explicit Destination(Descriptor folder)
        : m_folder(std::move(folder))
    {
        list();
    }

    const fs::path &path() const { return m_path; }

    int folder()
    {
        if (!m_folder) {
            m_folder = openPath(m_path, true);
            check(bool(m_folder));
        }
        return m_folder.get();
    }

    /// The name for \a name: the one entry that has it in some letter case, or else as it is spelled.
    /// No place is given out twice, or the operation would destroy its own work.
    fs::path claim(const fs::path &name)
    {
        const QByteArray key = withoutCase(name);
        const fs::path place = m_entries.count(key) == 1 ? m_entries.find(key)->second : name;
        require(m_claimed.insert(place).second, std::errc::file_exists);
        return place;
    }

private:
    static QByteArray withoutCase(const fs::path &name)
    {
        const QString letters = text(name);
        return native(letters) == name ? letters.toCaseFolded().toUtf8() : QByteArray(name.c_str());
    }

    void list()
    {
        for (const fs::path &name : entriesOf(m_folder.get()))
            m_entries.emplace(withoutCase(name), name);
    }

    const fs::path m_path;
    Descriptor m_folder;
    std::multimap<QByteArray, fs::path> m_entries;
    std::set<fs::path> m_claimed;
};

/// Refuses to put an entry into itself or into a part of itself.
void requireOutside(const fs::path &from, const fs::path &to)
{
    const auto [restOfFrom, restOfTo] = std::ranges::mismatch(from, to);
    require(restOfFrom != from.end() && restOfTo != to.end(), std::errc::invalid_argument);
}

/// Refuses to replace an entry by itself or by a link to itself.
void requireApart(const Place &from, const Place &to)
{
    struct stat source = {};
    struct stat target = {};
    const bool isSame =
        ::fstatat(to.folder, to.name.c_str(), &target, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISLNK(target.st_mode)
        && ::fstatat(from.folder, from.name.c_str(), &source, 0) == 0 && isSameFile(source, target);
    require(!isSame, std::errc::invalid_argument);
}

/// Copies the regular file \a from to \a to, where nothing is yet, with its permissions and time of change,
/// and with the owner and the attributes of \a original, the file that it is to replace.
void duplicateFile(const Place &from, const Place &to, const std::optional<Place> &original)
{
    // Opening a pipe would wait for a writer.
    const Descriptor source(
        ::openat(from.folder, from.name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    struct stat status = {};
    check(source && ::fstat(source.get(), &status) == 0);
    require(S_ISREG(status.st_mode), std::errc::not_supported);
    const Descriptor copy(::openat(to.folder, to.name.c_str(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    check(bool(copy));
    // A write that the disk cuts short fails at the next one.
    constexpr size_t largestPart = 1 << 30;
    while (const ssize_t sent = ::sendfile(copy.get(), source.get(), nullptr, largestPart))
        check(sent > 0);
    const timespec times[] = {{0, UTIME_OMIT}, status.st_mtim};
    check(::fchmod(copy.get(), status.st_mode & 07777) == 0 && ::futimens(copy.get(), times) == 0);
    if (original) {
        const Descriptor replaced(::openat(original->folder, original->name.c_str(),
                                           O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
        keepAttributes(replaced.get(), copy.get());
    }
    check(::fsync(copy.get()) == 0);
}

/// Copies \a from to \a to, where nothing is yet, in order to replace \a original.
void duplicate(const Place &from, const Place &to, const std::optional<Place> &original = {})
{
    struct stat status = {};
    check(::fstatat(from.folder, from.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0);
    if (S_ISDIR(status.st_mode)) {
        const Descriptor source = openFolder(from.folder, from.name.c_str());
        check(bool(source) && ::mkdirat(to.folder, to.name.c_str(), status.st_mode & 07777) == 0);
        const Descriptor copy = openFolder(to.folder, to.name.c_str());
        check(bool(copy));
        const auto writable = unprotected(copy.get());
        for (const fs::path &name : entriesOf(source.get()))
            duplicate({source.get(), name}, {copy.get(), name});
    } else if (S_ISLNK(status.st_mode)) {
        std::string target(PATH_MAX, '\0');
        const ssize_t size = ::readlinkat(from.folder, from.name.c_str(), target.data(), target.size());
        check(size >= 0);
        require(size < ssize_t(target.size()), std::errc::filename_too_long);
        target.resize(size);
        check(::symlinkat(target.c_str(), to.folder, to.name.c_str()) == 0);
    } else {
        require(S_ISREG(status.st_mode), std::errc::not_supported);
        duplicateFile(from, to, original);
    }
}

void copyTo(const Place &from, const Place &to)
{
    requireApart(from, to);
    const Descriptor source = folderAt(from);
    if (Descriptor target = source ? folderAt(to) : Descriptor()) {
        Destination merged(std::move(target));
        const auto writable = unprotected(merged.folder());
        for (const fs::path &name : entriesOf(source.get()))
            copyTo({source.get(), name}, {merged.folder(), merged.claim(name)});
        return;
    }

    const Place draft{to.folder, '.' + QUuid::createUuid().toString(QUuid::Id128).toStdString()};
    const auto leaveNoDraft = qScopeGuard([&] { removeIfPossible(draft); });
    duplicate(from, draft, to);
    if (source && isLink(to)) // Renaming puts a folder in the place of nothing but another.
        check(::unlinkat(to.folder, to.name.c_str(), 0) == 0);
    check(::renameat(draft.folder, draft.name.c_str(), to.folder, to.name.c_str()) == 0);
}

void moveTo(const Place &from, const Place &to)
{
    requireApart(from, to);
    // Renaming reaches no other volume, merges no folders and moves none that is write-protected.
    if (::renameat(from.folder, from.name.c_str(), to.folder, to.name.c_str()) != 0) {
        copyTo(from, to);
        removeEntry(from);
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
            requireOutside(from, destination.path() / to);
            const Descriptor source = openFolderOf(from);
            transfer(Place{source.get(), from.filename()}, Place{destination.folder(), to});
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
        Destination destination(fs::canonical(folder));
        const fs::path to = destination.claim(name);
        const Descriptor source = openFolderOf(from);
        if (destination.path() / to == from) { // At most the letter case changes.
            check(::renameat(source.get(), from.filename().c_str(), source.get(), name.c_str()) == 0);
            return;
        }
        requireOutside(from, destination.path() / to);
        const Place target{destination.folder(), to};
        const Descriptor replaced = folderAt(target);
        require(!replaced || entriesOf(replaced.get()).empty(), std::errc::directory_not_empty);
        moveTo({source.get(), from.filename()}, target);
    });
}

void removeAll(const QStringList &sources)
{
    for (const fs::path &path : resolve(sources)) {
        attempt(path, "gelöscht", [&] {
            const Descriptor folder = openFolderOf(path);
            removeEntry({folder.get(), path.filename()});
        });
    }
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
    const auto reach = [](const QString &folder) {
        return Descriptor(::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    };
    std::vector<Descriptor> trashes;
    trashes.push_back(
        reach(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash"));
    const std::string user = std::to_string(::getuid());
    for (const QString &root : volumeRoots) {
        // Others can write to a volume. Its shared trash counts only if it is sticky, so that nobody can swap
        // or remove what another has in it, and each trash folder only if it is the user's own.
        const Descriptor volume = reach(root);
        const Descriptor shared = reachFolder(volume.get(), ".Trash");
        struct stat status = {};
        if (shared && ::fstat(shared.get(), &status) == 0 && (status.st_mode & S_ISVTX) != 0)
            trashes.push_back(ownFolder(shared.get(), user.c_str()));
        trashes.push_back(ownFolder(volume.get(), (".Trash-" + user).c_str()));
    }
    for (const Descriptor &trash : trashes) {
        for (const char *part : {"files", "info", "expunged", "directorysizes"}) {
            if (trash)
                removeIfPossible({trash.get(), part});
        }
    }
}
