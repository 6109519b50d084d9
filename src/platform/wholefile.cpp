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

/// check(), by the name that the writing below knows it by.
void requireSuccess(bool succeeded)
{
    check(succeeded);
}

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

/// Writes all of \a bytes to \a file and onto the disk.
void writeAll(int file, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        require(written != 0, qt_error_string(ENOSPC));
        requireSuccess(written > 0 || errno == EINTR);
        bytes = bytes.sliced(std::max<ssize_t>(written, 0));
    }
    requireSuccess(::fsync(file) == 0);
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
    // The system would let an administrator write all the same.
    require(!original || status.st_mode & 0222, "Die Datei ist schreibgeschützt");
    put(bytes, original.get(), 0);
}

void FoundFile::create(const QByteArray &bytes) const
{
    put(bytes, -1, RENAME_NOREPLACE);
}

void FoundFile::put(const QByteArray &bytes, int original, unsigned flags) const
{
    // The new bytes go to a file of their own beside it, which then takes its name.
    QByteArray temporary;
    Descriptor replacement;
    while (!replacement) {
        temporary = m_name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        replacement = Descriptor(::openat(folder(), temporary.constData(),
                                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        requireSuccess(replacement || errno == EEXIST);
    }
    auto removal = qScopeGuard([&] { ::unlinkat(folder(), temporary.constData(), 0); });
    if (struct stat status = {}; original >= 0 && ::fstat(original, &status) == 0) {
        ::fchmod(replacement.get(), status.st_mode & 07777);
        keepAttributes(original, replacement.get());
    }
    writeAll(replacement.get(), bytes);
    requireSuccess(::renameat2(folder(), temporary.constData(), folder(), m_name.constData(), flags) == 0);
    removal.dismiss();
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

void keepAttributes(int original, int replacement)
{
    struct stat status = {};
    if (::fstat(original, &status) != 0 || !S_ISREG(status.st_mode))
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
        if (name.isEmpty())
            continue;
        const auto value = attribute(
            [&](char *value, size_t size) { return ::fgetxattr(original, name.constData(), value, size); });
        if (value)
            ::fsetxattr(replacement, name.constData(), value->constData(), value->size(), 0);
    }
}
