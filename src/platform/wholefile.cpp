#include "platform/wholefile.h"

#include "platform/errortrap.h"
#include "platform/walk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <functional>
#include <limits>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

/// The regular file \a name in \a folder, open for reading and looked at in \a status; empty with errno
/// ENOENT if it is missing. Opening a FIFO would wait for a writer, and opening a device may set it going, so
/// the entry is looked at before, and what was opened once more, as the name may have changed hands in
/// between.
Descriptor openRegular(int folder, const QByteArray &name, struct stat &status, qint64 largest)
{
    const auto isPresent = [&](bool isFound) {
        if (!isFound && errno == ENOENT)
            return false;
        check(isFound);
        require(S_ISREG(status.st_mode), "Keine gewöhnliche Datei");
        require(status.st_size <= largest, "Die Datei ist zu groß");
        return true;
    };
    if (!isPresent(::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0))
        return {};
    Descriptor file(::openat(folder, name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    require(file || errno != ELOOP, "Keine gewöhnliche Datei");
    if (!isPresent(file && ::fstat(file.get(), &status) == 0))
        return {};
    return file;
}

/// The name by which the system reaches the open file \a file, whatever its own names, if it has any.
QByteArray reachable(int file)
{
    return "/proc/self/fd/" + QByteArray::number(file);
}

/// Whether this user may change the open file \a file, which \a status describes, as its permissions, its
/// access control list and its volume allow. An administrator, whom they let write any file, is refused one
/// without any write bit, which is meant to stay as it is.
bool isWritable(int file, const struct stat &status)
{
    return status.st_mode & 0222 && ::faccessat(AT_FDCWD, reachable(file).constData(), W_OK, AT_EACCESS) == 0;
}

/// Writes all of \a bytes to \a file and onto the disk.
void writeAll(int file, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        require(written != 0, qt_error_string(ENOSPC));
        check(written > 0 || errno == EINTR);
        bytes = bytes.sliced(std::max<ssize_t>(written, 0));
    }
    check(::fsync(file) == 0);
}

/// A name beside \a name for a file of its own, which nothing is likely to have.
QByteArray nameBeside(const QByteArray &name)
{
    return name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
}

/// A file that is written in a folder before it takes the name that it is made for. Where the file system
/// allows, it has no name until then, so that nobody can open it, and a write that is cut short leaves
/// nothing. Elsewhere it has a name of its own beside that one, which is removed when it goes.
class NewFile
{
public:
    /// Creates the file for the name \a name in the open folder \a folder, with the permissions \a mode less
    /// the umask, open for writing.
    NewFile(int folder, const QByteArray &name, mode_t mode);
    ~NewFile();

    int get() const { return m_file.get(); }

    /// Gives it its name, in place of whatever has the name now.
    void replace();

    /// Gives it its name unless something has the name, and then throws. Returns false if the file system
    /// can neither rename without replacing nor link a file twice, which this needs.
    bool create();

private:
    Q_DISABLE_COPY_MOVE(NewFile)

    /// Gives the file, while it has no name, the name \a name in its folder, unless something has that.
    bool link(const QByteArray &name) const;

    int m_folder;
    QByteArray m_name;
    Descriptor m_file;
    QByteArray m_temporary; ///< Its name of its own; empty while it has none.
};

NewFile::NewFile(int folder, const QByteArray &name, mode_t mode)
    : m_folder(folder)
    , m_name(name)
    , m_file(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode))
{
    // Some file systems, and older systems, make no file without a name.
    check(m_file || errno == EOPNOTSUPP || errno == EISDIR);
    while (!m_file) {
        m_temporary = nameBeside(name);
        m_file = Descriptor(::openat(folder, m_temporary.constData(),
                                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        check(m_file || errno == EEXIST);
    }
}

NewFile::~NewFile()
{
    if (!m_temporary.isEmpty())
        ::unlinkat(m_folder, m_temporary.constData(), 0);
}

bool NewFile::link(const QByteArray &name) const
{
    return ::linkat(AT_FDCWD, reachable(get()).constData(), m_folder, name.constData(), AT_SYMLINK_FOLLOW)
           == 0;
}

void NewFile::replace()
{
    // Only renaming replaces in one step, and only a file with a name can be renamed.
    while (m_temporary.isEmpty()) {
        const QByteArray temporary = nameBeside(m_name);
        if (link(temporary))
            m_temporary = temporary;
        else
            check(errno == EEXIST);
    }
    check(::renameat(m_folder, m_temporary.constData(), m_folder, m_name.constData()) == 0);
    m_temporary.clear();
}

bool NewFile::create()
{
    if (m_temporary.isEmpty()) {
        check(link(m_name));
        return true;
    }
    if (::renameat2(m_folder, m_temporary.constData(), m_folder, m_name.constData(), RENAME_NOREPLACE) == 0) {
        m_temporary.clear();
        return true;
    }
    // Network and foreign file systems may refuse to rename without replacing. A second name never replaces,
    // and the name of its own goes with the object.
    check(errno == EINVAL);
    if (::linkat(m_folder, m_temporary.constData(), m_folder, m_name.constData(), 0) == 0)
        return true;
    check(errno != EEXIST);
    return false;
}

/// What \a read puts into a buffer of the size that it gives for none; nothing if it fails.
std::optional<QByteArray> attribute(const std::function<ssize_t(char *, size_t)> &read)
{
    const ssize_t size = read(nullptr, 0);
    QByteArray bytes(std::max<ssize_t>(size, 0), Qt::Uninitialized);
    if (size < 0 || read(bytes.data(), bytes.size()) != size)
        return std::nullopt;
    return bytes;
}

} // namespace

FoundFile::FoundFile(const QString &path)
    : FoundFile(AT_FDCWD, QFile::encodeName(path))
{}

FoundFile::FoundFile(int start, const QByteArray &path)
{
    FoundEntry found = findEntry(start, path);
    require(found.name != ".", "Keine gewöhnliche Datei");
    m_folder = std::move(found.folder);
    m_name = found.name;
}

QString FoundFile::path() const
{
    return pathOf(folder(), m_name);
}

std::unique_ptr<QFile> FoundFile::open(qint64 largest) const
{
    struct stat status = {};
    Descriptor handle = openRegular(folder(), m_name, status, largest);
    if (!handle)
        throw Error(Error::FileNotFound, qt_error_string(ENOENT));
    auto file = std::make_unique<QFile>(path());
    file->open(handle.release(), QIODevice::ReadOnly, QFile::AutoCloseHandle);
    return file;
}

QByteArray FoundFile::read() const
{
    std::unique_ptr<QFile> file;
    try {
        file = open();
    } catch (const Error &error) {
        if (error.number() == Error::FileNotFound)
            return {};
        throw;
    }
    const QByteArray bytes = file->readAll();
    if (file->error() != QFile::NoError)
        throw Error(Error::FileAccess, file->errorString());
    require(bytes.size() >= file->size(), "Die Datei wurde nur zum Teil gelesen");
    return bytes;
}

void FoundFile::replace(const QByteArray &bytes) const
{
    struct stat status = {};
    const Descriptor original = openRegular(folder(), m_name, status, std::numeric_limits<qint64>::max());
    require(!original || isWritable(original.get(), status), "Die Datei ist schreibgeschützt");
    put(bytes, original.get(), true);
}

void FoundFile::create(const QByteArray &bytes) const
{
    if (put(bytes, -1, false))
        return;
    // Where nothing else can keep from replacing a file, only the new file itself is created at the name.
    const Descriptor file(
        ::openat(folder(), m_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    check(bool(file));
    auto removal = qScopeGuard([&] { ::unlinkat(folder(), m_name.constData(), 0); });
    writeAll(file.get(), bytes);
    removal.dismiss();
}

bool FoundFile::put(const QByteArray &bytes, int original, bool mayReplace) const
{
    // A replacement is private until it has the permissions of the file that it replaces, a new file has
    // those that the umask leaves it, and both have them before the first byte is written.
    NewFile file(folder(), m_name, original >= 0 ? 0600 : 0666);
    if (struct stat status = {}; original >= 0 && ::fstat(original, &status) == 0) {
        ::fchmod(file.get(), status.st_mode & 07777);
        keepAttributes(original, file.get());
    }
    writeAll(file.get(), bytes);
    if (!mayReplace)
        return file.create();
    file.replace();
    return true;
}

std::unique_ptr<QFile> openForReading(const QString &path, qint64 largest)
{
    return FoundFile(path).open(largest);
}

QByteArray readWholeFile(const QString &path)
{
    std::optional<FoundFile> file;
    try {
        file.emplace(path);
    } catch (const Error &error) {
        if (error.number() == Error::FileNotFound)
            return {};
        throw;
    }
    return file->read();
}

void writeWholeFile(const QString &path, const QByteArray &bytes)
{
    FoundFile(path).replace(bytes);
}

void makeFolder(const QString &path)
{
    const QFileInfo folder(QDir::cleanPath(path));
    const FoundFile parent(folder.path());
    const Descriptor opened = openEntry(parent.folder(), parent.name().constData());
    check(bool(opened));
    check(::mkdirat(opened.get(), QFile::encodeName(folder.fileName()).constData(), 0777) == 0
          || errno == EEXIST);
}

void keepAttributes(int original, int replacement, bool withCapability)
{
    struct stat status = {};
    if (::fstat(original, &status) != 0 || !(S_ISREG(status.st_mode) || S_ISDIR(status.st_mode)))
        return;
    // Only an administrator can give a file away, but any member of its group can keep that.
    for (const uid_t owner : {status.st_uid, uid_t(-1)}) {
        if (::fchown(replacement, owner, status.st_gid) == 0)
            break;
    }
    // The access control list is one of the attributes. Some of the others only an administrator may set.
    const auto names =
        attribute([&](char *names, size_t size) { return ::flistxattr(original, names, size); });
    for (const QByteArray &name : names.value_or(QByteArray()).split('\0')) {
        if (name.isEmpty() || (!withCapability && name == "security.capability"))
            continue;
        const auto value = attribute(
            [&](char *value, size_t size) { return ::fgetxattr(original, name.constData(), value, size); });
        if (value)
            ::fsetxattr(replacement, name.constData(), value->constData(), value->size(), 0);
    }
}
