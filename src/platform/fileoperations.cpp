#include "platform/fileoperations.h"

#include "platform/descriptor.h"
#include "platform/errortrap.h"
#include "platform/paths.h"
#include "platform/walk.h"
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
#include <memory>
#include <optional>
#include <set>
#include <tuple>

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/vfs.h>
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

/// Runs \a operation on \a path, and words its failure for the user.
auto attempt(const fs::path &path, const char *participle, std::invocable auto &&operation)
{
    try {
        return operation();
    } catch (const Error &error) {
        throw Error(Error::FileAccess,
                    QString("%1 kann nicht %2 werden: %3").arg(text(path), participle, error.description()));
    }
}

bool isLink(const Place &place)
{
    struct stat status = {};
    return ::fstatat(place.folder, place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0
           && S_ISLNK(status.st_mode);
}

/// Whether the open \a folder lies on a volume that has neither owners nor links, FAT or exFAT, where all
/// belongs to whoever mounted it and nothing leads elsewhere. A volume through FUSE may be either.
bool isWithoutOwners(int folder)
{
    struct statfs volume = {};
    return ::fstatfs(folder, &volume) == 0
           && (volume.f_type == MSDOS_SUPER_MAGIC || volume.f_type == EXFAT_SUPER_MAGIC);
}

/// The folder \a name in \a parent, reached as reachFolder() does, if it belongs to this user. On a volume
/// without owners, one of that name is his.
Descriptor ownFolder(int parent, const char *name)
{
    Descriptor folder = reachFolder(parent, name);
    struct stat status = {};
    const bool isOwn = folder && ::fstat(folder.get(), &status) == 0
                       && (status.st_uid == ::getuid() || isWithoutOwners(folder.get()));
    return isOwn ? std::move(folder) : Descriptor();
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

/// An entry that an operation starts from.
struct Source
{
    std::shared_ptr<const Descriptor> folder; ///< The folder that holds it, open, shared by its neighbours.
    fs::path name;
    fs::path path; ///< Where it lies, to be shown.
};

using Sources = std::vector<Source>;

/// The entries that \a pattern names. The way to them is found once, and they are taken as they are.
Sources matchingEntries(const fs::path &pattern)
{
    if (!namesAnEntry(pattern))
        return {};
    FoundEntry found = findEntry(AT_FDCWD, pattern.c_str(), Walk::Keeping);
    const auto folder = std::make_shared<const Descriptor>(std::move(found.folder));
    const fs::path location = locationOf(folder->get()).toStdString();
    Sources entries;
    const auto take = [&](const fs::path &name) { entries.push_back({folder, name, location / name}); };
    if (struct stat status = {};
        ::fstatat(folder->get(), found.name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        take(found.name.constData());
        return entries;
    }

    const QString name = text(pattern.filename());
    if (!name.contains('*') && !name.contains('?'))
        return {};
    const QRegularExpression expression = wildcardExpression(name);
    for (const fs::path &entry : entriesOf(folder->get())) {
        if (text(entry).contains(expression))
            take(entry);
    }
    return entries;
}

/// All that \a sources name, each entry once.
Sources resolve(const QStringList &sources)
{
    Sources entries;
    std::set<std::tuple<dev_t, ino_t, fs::path>> seen;
    for (const QString &source : sources) {
        const fs::path pattern = native(hostPath(source));
        Sources found = attempt(pattern, "gelesen", [&] { return matchingEntries(pattern); });
        if (found.empty())
            throw Error(Error::FileNotFound, QString("%1 wurde nicht gefunden.").arg(text(pattern)));
        for (Source &entry : found) {
            struct stat folder = {};
            check(::fstat(entry.folder->get(), &folder) == 0);
            if (seen.emplace(folder.st_dev, folder.st_ino, entry.name).second)
                entries.push_back(std::move(entry));
        }
    }
    return entries;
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

/// Whether the open entries \a one and \a other lie on the same mount of the same volume.
bool isOnSameMount(int one, int other)
{
    const auto mountOf = [](int entry) {
        struct statx status = {};
        check(::statx(entry, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_MNT_ID, &status) == 0);
        // Without the mount, the device tells all apart but a folder that is mounted from its own volume.
        const auto mount = (status.stx_mask & STATX_MNT_ID) != 0 ? status.stx_mnt_id : 0;
        return std::tuple(status.stx_dev_major, status.stx_dev_minor, mount);
    };
    return mountOf(one) == mountOf(other);
}

/// The open folder \a reached, opened again to list what is in it. One that its owner may not read is opened
/// up first. Both act on the very folder that was reached, whatever has its name by then.
Descriptor openToList(int reached)
{
    Descriptor folder = openFolder(reached, ".");
    if (!folder && errno == EACCES) {
        const QByteArray path = "/proc/self/fd/" + QByteArray::number(reached);
        if (::chmod(path.constData(), S_IRWXU) == 0)
            folder = openFolder(reached, ".");
    }
    check(bool(folder));
    return folder;
}

void removeEntry(const Place &place)
{
    const Descriptor reached = reachFolder(place.folder, place.name.c_str());
    check(reached || isNoFolder(errno));
    if (!reached) {
        check(::unlinkat(place.folder, place.name.c_str(), 0) == 0 || errno == ENOENT);
        return;
    }
    // What is mounted on the tree is no part of it, and stays with all that is in it.
    require(isOnSameMount(place.folder, reached.get()), std::errc::device_or_resource_busy);
    const Descriptor folder = openToList(reached.get());
    const auto writable = unprotected(folder.get());
    for (const fs::path &name : entriesOf(folder.get()))
        removeEntry({folder.get(), name});
    check(::unlinkat(place.folder, place.name.c_str(), AT_REMOVEDIR) == 0);
}

void removeIfPossible(const Place &place)
{
    try {
        removeEntry(place);
    } catch (const Error &) {
    }
}

/// Whether this user may list the open \a folder. What one that cannot be listed holds is unseen, and is
/// never replaced.
bool isListable(int folder)
{
    return ::faccessat(folder, ".", R_OK, AT_EACCESS) == 0;
}

/// The flags of renameat2() that put an entry into the open \a folder: nothing that has the name is replaced
/// where the folder cannot be listed.
unsigned renamingInto(int folder)
{
    return isListable(folder) ? 0 : RENAME_NOREPLACE;
}

/// A folder that one operation puts entries into.
class Destination
{
public:
    /// The folder at the full path \a path, found as a file is, which is made when something is first put
    /// into it.
    explicit Destination(const fs::path &path)
        : m_path(path)
        , m_folder(reachFolderAt(m_path.c_str()))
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

    int folder()
    {
        if (!m_folder)
            m_folder = reachFolderAt(m_path.c_str(), true);
        return m_folder.get();
    }

    /// The name for \a name: the one entry that has it in some letter case, or else as it is spelled.
    /// No place is given out twice, or the operation would destroy its own work. In a folder that cannot be
    /// listed the name is as spelled, and must be free.
    fs::path claim(const fs::path &name)
    {
        const QByteArray key = withoutCase(name);
        const fs::path place = m_entries.count(key) == 1 ? m_entries.find(key)->second : name;
        struct stat status = {};
        require(m_isListed
                    || (::fstatat(m_folder.get(), place.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0
                        && errno == ENOENT),
                std::errc::file_exists);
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
        m_isListed = isListable(m_folder.get());
        for (const fs::path &name : m_isListed ? entriesOf(m_folder.get()) : Paths())
            m_entries.emplace(withoutCase(name), name);
    }

    const fs::path m_path;
    Descriptor m_folder;
    bool m_isListed = true; ///< A folder yet to be made holds nothing unseen.
    std::multimap<QByteArray, fs::path> m_entries;
    std::set<fs::path> m_claimed;
};

/// Refuses to put the entry \a from into the open \a folder if that is the entry or lies in it.
void requireOutside(const Place &from, int folder)
{
    struct stat source = {};
    if (::fstatat(from.folder, from.name.c_str(), &source, AT_SYMLINK_NOFOLLOW) != 0
        || !S_ISDIR(source.st_mode))
        return;
    const bool isInside =
        holdsForAFolderUp(folder, [&](const struct stat &status) { return isSameFile(status, source); });
    require(!isInside, std::errc::invalid_argument);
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
    check(::renameat2(draft.folder, draft.name.c_str(), to.folder, to.name.c_str(), renamingInto(to.folder))
          == 0);
}

void moveTo(const Place &from, const Place &to)
{
    requireApart(from, to);
    // Renaming reaches no other volume, merges no folders and moves none that is write-protected.
    if (::renameat2(from.folder, from.name.c_str(), to.folder, to.name.c_str(), renamingInto(to.folder))
        != 0) {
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
    for (const Source &from : resolve(sources)) {
        attempt(from.path, participle, [&] {
            const Place source{from.folder->get(), from.name};
            const fs::path to = destination.claim(from.name);
            requireOutside(source, destination.folder());
            transfer(source, Place{destination.folder(), to});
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
    const Sources found = resolve(sources);
    if (found.size() != 1)
        throw Error(Error::InvalidArgument, "Mehrere Dateien können nicht denselben Namen erhalten.");
    const Source &from = found.front();

    const QString spelled = hostPathAsSpelled(target);
    const fs::path name = native(spelled).filename();
    const bool isBare = !spelled.contains('/');
    const fs::path folder = native(hostPath(target)).parent_path();
    requireFullPath(namesAnEntry((isBare ? fs::path("/") : folder) / name), target); // A bare name is one.

    attempt(from.path, "umbenannt", [&] {
        Descriptor opened = isBare ? duplicate(from.folder->get()) : reachFolderAt(folder.c_str());
        require(bool(opened), std::errc::no_such_file_or_directory);
        Destination destination(std::move(opened));
        const fs::path to = destination.claim(name);
        const Place source{from.folder->get(), from.name};
        struct stat here = {}, there = {};
        check(::fstat(source.folder, &here) == 0 && ::fstat(destination.folder(), &there) == 0);
        if (isSameFile(here, there) && to == from.name) { // At most the letter case changes.
            check(::renameat(source.folder, from.name.c_str(), source.folder, name.c_str()) == 0);
            return;
        }
        requireOutside(source, destination.folder());
        const Place target{destination.folder(), to};
        const Descriptor replaced = folderAt(target);
        require(!replaced || entriesOf(replaced.get()).empty(), std::errc::directory_not_empty);
        moveTo(source, target);
    });
}

void removeAll(const QStringList &sources)
{
    for (const Source &source : resolve(sources))
        attempt(source.path, "gelöscht", [&] { removeEntry({source.folder->get(), source.name}); });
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
    // Found as files are, so that only a link that the user may follow leads to a trash.
    const auto reach = [](const QString &folder) {
        try {
            return reachFolderAt(QFile::encodeName(folder));
        } catch (const Error &) {
            return Descriptor();
        }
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
