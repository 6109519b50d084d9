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

/// A name that nothing has yet, and that listings of folders leave out.
fs::path hiddenName()
{
    return '.' + QUuid::createUuid().toString(QUuid::Id128).toStdString();
}

/// What becomes of the source: a copy is a new file of this user's, a move is the source itself elsewhere.
enum class Transfer { Copy, Move };

/// An entry that a copy copied, as it was when it was opened, and in a folder the entries that it had.
struct Copied
{
    fs::path name;
    struct stat status = {};
    std::vector<Copied> entries;
};

/// The entry \a place, opened as it is and noted in \a copied: a folder or a regular file to read it,
/// anything else only to look at it. Opening it waits for no writer of a pipe and sets no device going.
Descriptor openCopied(const Place &place, Copied &copied)
{
    check(::fstatat(place.folder, place.name.c_str(), &copied.status, AT_SYMLINK_NOFOLLOW) == 0);
    const bool isReadable = S_ISDIR(copied.status.st_mode) || S_ISREG(copied.status.st_mode);
    Descriptor entry(::openat(place.folder, place.name.c_str(),
                              (isReadable ? O_RDONLY | O_NONBLOCK : O_PATH) | O_NOFOLLOW | O_CLOEXEC));
    check(entry && ::fstat(entry.get(), &copied.status) == 0);
    return entry;
}

/// The regular file \a place, open to read its attributes; empty if there is none.
Descriptor regularFileAt(const Place &place)
{
    struct stat status = {};
    if (::fstatat(place.folder, place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0
        || !S_ISREG(status.st_mode))
        return {};
    return Descriptor(
        ::openat(place.folder, place.name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
}

/// Gives the open \a copy the sticky bit of its \a source, and its set-ID bits only if it has the source's
/// owner and group: they make a program run as those, which is not for what another user wrote.
void keepSpecialBits(int copy, const struct stat &source)
{
    struct stat status = {};
    check(::fstat(copy, &status) == 0);
    const bool isSameOwner = status.st_uid == source.st_uid && status.st_gid == source.st_gid;
    const mode_t mode = (status.st_mode & 0777) | (source.st_mode & (isSameOwner ? 07000 : S_ISVTX));
    check(mode == (status.st_mode & 07777) || ::fchmod(copy, mode) == 0);
}

/// \a mode less the umask of this process, which the system tells without changing it. Where it cannot be
/// told, only the owner keeps rights.
mode_t lessUmask(mode_t mode)
{
    QFile status("/proc/self/status");
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line; !(line = status.readLine()).isEmpty();) {
            bool isNumber = false;
            const uint umask = line.startsWith("Umask:") ? line.mid(6).trimmed().toUInt(&isNumber, 8) : 0;
            if (isNumber)
                return mode & ~umask;
        }
    }
    return mode & S_IRWXU;
}

/// Makes the open \a copy of what \a source describes take after the open \a original: its source, for a
/// move, or the regular file that a copy replaces. It gets the source's permissions, and the owner, the group
/// and the attributes of \a original as far as the system allows; a file capability only from its very
/// source. A copy of another user's file has the permissions less the umask, as a new copy has, so that the
/// file that it replaces is not left open to whom its source was.
void takeAfter(int copy, const struct stat &source, int original, Transfer transfer)
{
    const mode_t mode = source.st_mode & 0777;
    const bool isOthers = transfer == Transfer::Copy && source.st_uid != ::geteuid();
    check(::fchmod(copy, isOthers ? lessUmask(mode) : mode) == 0);
    keepAttributes(original, copy, transfer == Transfer::Move);
    keepSpecialBits(copy, source);
}

/// Gives the link \a place the owner and the group of \a source as far as the system allows; one that an
/// administrator copied would otherwise be trusted as theirs. What gets them is what was looked at, a link.
void keepOwnerOfLink(const Place &place, const struct stat &source)
{
    const Descriptor link = openEntry(place.folder, place.name.c_str());
    struct stat status = {};
    if (link && ::fstat(link.get(), &status) == 0 && S_ISLNK(status.st_mode))
        ::fchownat(link.get(), "", source.st_uid, source.st_gid, AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW);
}

/// Copies the regular file open as \a source, which \a status describes, to \a to, where nothing is yet, with
/// its time of change. A new copy is this user's, with the source's permissions less the umask; a copy that
/// replaces the regular file \a replaced, and a move, take after that or the source as takeAfter() tells.
void duplicateFile(int source, const struct stat &status, const Place &to, Transfer transfer,
                   const std::optional<Place> &replaced)
{
    require(S_ISREG(status.st_mode), std::errc::not_supported);
    const Descriptor replacedFile =
        transfer == Transfer::Copy && replaced ? regularFileAt(*replaced) : Descriptor();
    const int original = transfer == Transfer::Move ? source : replacedFile.get();
    // Only a new copy keeps the owner that it is made with, so only that is open to others while it is
    // written.
    const Descriptor copy(::openat(to.folder, to.name.c_str(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                   original >= 0 ? S_IRUSR | S_IWUSR : status.st_mode & 0777));
    check(bool(copy));
    // A write that the disk cuts short fails at the next one.
    constexpr size_t largestPart = 1 << 30;
    while (const ssize_t sent = ::sendfile(copy.get(), source, nullptr, largestPart))
        check(sent > 0);
    const timespec times[] = {{0, UTIME_OMIT}, status.st_mtim};
    check(::futimens(copy.get(), times) == 0);
    if (original >= 0)
        takeAfter(copy.get(), status, original, transfer);
    else
        keepSpecialBits(copy.get(), status);
    check(::fsync(copy.get()) == 0);
}

/// Copies the entry open as \a source, which \a copied notes, to \a to, where nothing is yet, in order to
/// replace \a replaced; notes in \a copied what it copies from a folder. A moved folder takes after its
/// source once it is filled, so that nobody else may change it before.
void duplicate(int source, Copied &copied, const Place &to, Transfer transfer,
               const std::optional<Place> &replaced = {})
{
    const struct stat &status = copied.status;
    if (S_ISDIR(status.st_mode)) {
        check(::mkdirat(to.folder, to.name.c_str(), status.st_mode & 07777) == 0);
        const Descriptor copy = openFolder(to.folder, to.name.c_str());
        check(bool(copy));
        {
            const auto writable = unprotected(copy.get());
            for (const fs::path &name : entriesOf(source)) {
                Copied &entry = copied.entries.emplace_back(name);
                duplicate(openCopied({source, name}, entry).get(), entry, {copy.get(), name}, transfer);
            }
        }
        if (transfer == Transfer::Move)
            takeAfter(copy.get(), status, source, transfer);
    } else if (S_ISLNK(status.st_mode)) {
        std::string target(PATH_MAX, '\0');
        const ssize_t size = ::readlinkat(source, "", target.data(), target.size());
        check(size >= 0);
        require(size < ssize_t(target.size()), std::errc::filename_too_long);
        target.resize(size);
        check(::symlinkat(target.c_str(), to.folder, to.name.c_str()) == 0);
        keepOwnerOfLink(to, status);
    } else {
        duplicateFile(source, status, to, transfer, replaced);
    }
}

/// Copies the entry \a from, open as \a source and noted in \a copied, to \a to, replacing what is there and
/// merging folders; notes in \a copied what it copies from a folder.
void copyOpen(const Place &from, int source, Copied &copied, const Place &to, Transfer transfer)
{
    requireApart(from, to);
    const bool isFolder = S_ISDIR(copied.status.st_mode);
    if (Descriptor target = isFolder ? folderAt(to) : Descriptor()) {
        Destination merged(std::move(target));
        const auto writable = unprotected(merged.folder());
        for (const fs::path &name : entriesOf(source)) {
            const Place into{merged.folder(), merged.claim(name)};
            Copied &entry = copied.entries.emplace_back(name);
            copyOpen({source, name}, openCopied({source, name}, entry).get(), entry, into, transfer);
        }
        return;
    }

    const Place draft{to.folder, hiddenName()};
    const auto leaveNoDraft = qScopeGuard([&] { removeIfPossible(draft); });
    duplicate(source, copied, draft, transfer, to);
    if (isFolder && isLink(to)) // Renaming puts a folder in the place of nothing but another.
        check(::unlinkat(to.folder, to.name.c_str(), 0) == 0);
    check(::renameat2(draft.folder, draft.name.c_str(), to.folder, to.name.c_str(), renamingInto(to.folder))
          == 0);
}

/// Takes the entry \a place into the folder \a bin and deletes it there if it is the one that \a copied
/// notes; otherwise puts it back and throws. Nobody else can exchange it in the bin between the look and the
/// deletion.
void takeAway(const Place &place, const Copied &copied, int bin)
{
    const fs::path taken = hiddenName();
    check(::renameat(place.folder, place.name.c_str(), bin, taken.c_str()) == 0);
    struct stat status = {};
    const bool isCopied =
        ::fstatat(bin, taken.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && isSameFile(status, copied.status);
    if (isCopied && ::unlinkat(bin, taken.c_str(), S_ISDIR(status.st_mode) ? AT_REMOVEDIR : 0) == 0)
        return;
    const int failure = isCopied ? errno : ECANCELED;
    ::renameat2(bin, taken.c_str(), place.folder, place.name.c_str(), RENAME_NOREPLACE);
    throw Error(Error::FileAccess, qt_error_string(failure));
}

/// Deletes the entry \a place, which \a copied notes, by way of \a bin as takeAway() does, and of a folder
/// first what was copied from it; what another user has put in their place meanwhile stays.
void throwAway(const Place &place, const Copied &copied, int bin)
{
    if (S_ISDIR(copied.status.st_mode)) {
        const Descriptor folder = folderAt(place);
        struct stat status = {};
        require(folder && ::fstat(folder.get(), &status) == 0 && isSameFile(status, copied.status),
                std::errc::operation_canceled);
        // Giving up entries takes the right to write to a folder, and so does moving it into another.
        const auto writable = unprotected(folder.get());
        for (const Copied &entry : copied.entries)
            throwAway({folder.get(), entry.name}, entry, bin);
        takeAway(place, copied, bin);
    } else {
        takeAway(place, copied, bin);
    }
}

/// Deletes what \a copied notes of the entry \a place, and nothing else, as throwAway() does. The bin is a
/// folder beside it that only this user may change.
void removeCopied(const Place &place, const Copied &copied)
{
    const Place bin{place.folder, hiddenName()};
    check(::mkdirat(bin.folder, bin.name.c_str(), S_IRWXU) == 0);
    const Descriptor binFolder = openFolder(bin.folder, bin.name.c_str());
    // What could not be put back stays in it.
    const auto removeBin = qScopeGuard([&] {
        struct stat named = {};
        struct stat opened = {};
        if (::fstatat(bin.folder, bin.name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0
            && ::fstat(binFolder.get(), &opened) == 0 && isSameFile(named, opened))
            ::unlinkat(bin.folder, bin.name.c_str(), AT_REMOVEDIR);
    });
    check(bool(binFolder));
    throwAway(place, copied, binFolder.get());
}

void moveTo(const Place &from, const Place &to)
{
    requireApart(from, to);
    // Renaming reaches no other volume, merges no folders and moves none that is write-protected.
    if (::renameat2(from.folder, from.name.c_str(), to.folder, to.name.c_str(), renamingInto(to.folder))
        != 0) {
        Copied copied{from.name, {}, {}};
        // Held open until it is deleted, so that no other entry can come by its number meanwhile.
        const Descriptor source = openCopied(from, copied);
        copyOpen(from, source.get(), copied, to, Transfer::Move);
        removeCopied(from, copied);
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
    transferInto(sources, folder, "kopiert", [](const Place &from, const Place &to) {
        Copied copied{from.name, {}, {}};
        copyOpen(from, openCopied(from, copied).get(), copied, to, Transfer::Copy);
    });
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
