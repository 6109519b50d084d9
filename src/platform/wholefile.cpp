#include "platform/wholefile.h"

#include "platform/descriptor.h"
#include "platform/errortrap.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int longestLinkChain = 40;

void require(bool condition, const QString &reason)
{
    if (!condition)
        throw Error(Error::FileAccess, reason);
}

/// Whether the file exists. Throws if something else has its name.
bool isPresent(const QFileInfo &info)
{
    require(info.isFile() || !info.exists(), "Keine gewöhnliche Datei");
    return info.exists();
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

QString realPath(const QString &path)
{
    // Qt takes a ".." in a link for text, and so misses the file if the link's own folder is linked.
    fs::path file = fs::path(".") / QFile::encodeName(path).toStdString();
    std::error_code failure;
    for (int links = 0; fs::is_symlink(file, failure); ++links) {
        require(links < longestLinkChain, qt_error_string(ELOOP));
        file = file.parent_path() / fs::read_symlink(file, failure);
    }
    const fs::path folder = fs::canonical(file.parent_path(), failure);
    const QString folderName = QFile::decodeName(file.parent_path().c_str());
    require(failure != std::errc::no_such_file_or_directory, QString("Der Ordner %1 fehlt").arg(folderName));
    require(!failure, qt_error_string(failure.value()));
    require(fs::is_directory(folder), QString("%1 ist kein Ordner").arg(folderName));
    return QFile::decodeName((folder / file.filename()).c_str());
}

std::unique_ptr<QFile> openForReading(const QString &path, qint64 largest)
{
    struct stat status = {};
    const auto check = [&](bool isFound) {
        if (!isFound)
            throw Error(errno == ENOENT ? Error::FileNotFound : Error::FileAccess, qt_error_string(errno));
        require(S_ISREG(status.st_mode), "Keine gewöhnliche Datei");
        require(status.st_size <= largest, "Die Datei ist zu groß");
    };
    // Opening a FIFO would wait for a writer, and opening a device may set it going. What is opened is
    // looked at again, as the name may have changed hands in between.
    const QByteArray name = QFile::encodeName(path);
    check(::stat(name.constData(), &status) == 0);
    const int handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    check(handle >= 0);
    auto file = std::make_unique<QFile>(path);
    file->open(handle, QIODevice::ReadOnly, QFile::AutoCloseHandle);
    check(::fstat(handle, &status) == 0);
    return file;
}

QByteArray readWholeFile(const QString &path)
{
    std::unique_ptr<QFile> file;
    try {
        file = openForReading(path);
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

void writeWholeFile(const QString &path, const QByteArray &bytes)
{
    // The system would let an administrator write all the same.
    const QFileInfo info(realPath(path));
    require(!isPresent(info)
                || info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther),
            "Die Datei ist schreibgeschützt");

    QSaveFile file(info.filePath());
    if (!file.open(QIODevice::WriteOnly))
        throw Error(Error::FileAccess, file.errorString());
    const Descriptor original(::open(QFile::encodeName(info.filePath()).constData(),
                                     O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    keepAttributes(original.get(), file.handle());
    // commit() overlooks a failure of its own flush, and would put a cut file in place on a full disk.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw Error(Error::FileAccess, file.errorString());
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
