#include "platform/filelock.h"

#include "platform/errortrap.h"
#include "platform/wholefile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSysInfo>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

/// A lock that names no holder on this system counts as abandoned at this age; one whose holder has ended
/// does at once.
constexpr auto staleLockAge = 1s;
constexpr qint64 largestLockFile = 4096;

/// The file name of the program that runs as process \a id; empty if that cannot be told.
QString programOf(qint64 id)
{
    constexpr QLatin1StringView replaced(" (deleted)"); // The program has been replaced on the disk.
    QString program = QFile::symLinkTarget(QString("/proc/%1/exe").arg(id));
    if (program.endsWith(replaced))
        program.chop(replaced.size());
    return QFileInfo(program).fileName();
}

/// What a lock file of this process holds: its id, its program, the host, the machine and the boot.
QByteArray holderText()
{
    const qint64 id = QCoreApplication::applicationPid();
    return QByteArray::number(id) + '\n' + programOf(id).toUtf8() + '\n'
           + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n'
           + QSysInfo::bootUniqueId() + '\n';
}

bool isRunning(qint64 id, const QString &program)
{
    if (::kill(pid_t(id), 0) != 0 && errno == ESRCH)
        return false;
    const QString running = programOf(id);
    return running.isEmpty() || running == program;
}

/// Whether the open lock file \a lock has been left behind by its holder.
bool isAbandoned(QFile &lock)
{
    // A holder keeps its lock file locked, and so does QLockFile. Any other failure than that says only that
    // the file system keeps no such locks, as a network folder without its lock service, and then the
    // holder's process tells, as it does for a lock that was made without one.
    if (::flock(lock.handle(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return false;

    const QList<QByteArray> lines = lock.readAll().split('\n');
    bool isNumber = false;
    const qint64 id = lines.constFirst().toLongLong(&isNumber);
    if (isNumber && id > 0 && lines.size() > 2 && lines[2] == QSysInfo::machineHostName().toUtf8()) {
        const bool isOfThisBoot = lines.size() < 5 || lines[4] == QSysInfo::bootUniqueId();
        return !isOfThisBoot || !isRunning(id, QString::fromUtf8(lines[1]));
    }
    struct stat status = {};
    ::fstat(lock.handle(), &status);
    const auto written = std::chrono::system_clock::time_point(
        std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec));
    const auto age = std::chrono::system_clock::now() - written;
    return age > staleLockAge || age < -staleLockAge;
}

[[noreturn]] void fail(const char *problem, const QString &path, const QString &reason)
{
    throw Error(Error::FileAccess, QString(problem).arg(path, reason));
}

[[noreturn]] void failAsHeld()
{
    throw Error(Error::FileAccess, "Ein anderes Programm sperrt die Datei");
}

} // namespace

FileLock::FileLock(const FoundFile &file, std::chrono::milliseconds patience)
    : m_folder(duplicate(file.folder()))
    , m_name(file.name() + ".lock")
    , m_path(file.path() + ".lock")
{
    if (!m_folder)
        fail("Die Sperrdatei %1 kann nicht angelegt werden: %2", m_path, qt_error_string(errno));
    // A holder keeps the lock only for the few milliseconds of a write.
    for (const QDeadlineTimer deadline(patience); !tryCreate(deadline); QThread::msleep(2)) {
        if (!removeIfAbandoned() && deadline.hasExpired())
            failAsHeld();
    }
}

FileLock::~FileLock()
{
    // Removed while still locked, so that no one takes the file for abandoned in between.
    removeIfStill(m_lock.get());
}

/// Creates the lock file and locks it. Returns false if there is one already.
bool FileLock::tryCreate(const QDeadlineTimer &deadline)
{
    Descriptor lock(::openat(m_folder.get(), m_name.constData(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!lock && errno == EEXIST)
        return false;
    if (!lock)
        fail("Die Sperrdatei %1 kann nicht angelegt werden: %2", m_path, qt_error_string(errno));
    auto removal = qScopeGuard([&] { removeIfStill(lock.get()); });

    // Another program that looks whether a lock is abandoned may have opened the new file already, and keeps
    // it locked while it reads it. Where the file system has no such locks the holder's process tells.
    while (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        if (deadline.hasExpired())
            failAsHeld();
        QThread::msleep(1);
    }
    const QByteArray text = holderText();
    const ssize_t written = ::write(lock.get(), text.constData(), text.size());
    if (written != text.size())
        fail("Die Sperrdatei %1 kann nicht geschrieben werden: %2", m_path,
             qt_error_string(written < 0 ? errno : ENOSPC));
    removal.dismiss();
    m_lock = std::move(lock);
    return true;
}

/// Removes the lock file if its holder has left it, or if it is a link to nothing, which no holder makes.
/// Returns whether the lock may now be free. Throws if the file is no lock file or cannot be removed.
bool FileLock::removeIfAbandoned() const
{
    std::unique_ptr<QFile> lock;
    try {
        lock = FoundFile(m_folder.get(), m_name).open(largestLockFile);
    } catch (const Error &error) {
        if (error.number() != Error::FileNotFound)
            fail("Die Sperrdatei %1 ist unbrauchbar: %2", m_path, error.description());
    }
    if (lock && !isAbandoned(*lock))
        return false;

    // Only what was found abandoned goes, not a lock that someone has made since.
    struct stat found = {}, abandoned = {};
    const bool isSame = lock ? ::fstatat(m_folder.get(), m_name.constData(), &found, 0) == 0
                                   && ::fstat(lock->handle(), &abandoned) == 0 && isSameFile(found, abandoned)
                             : ::fstatat(m_folder.get(), m_name.constData(), &found, AT_SYMLINK_NOFOLLOW) == 0
                                   && S_ISLNK(found.st_mode);
    if (isSame && ::unlinkat(m_folder.get(), m_name.constData(), 0) != 0 && errno != ENOENT)
        fail("Die verwaiste Sperrdatei %1 kann nicht entfernt werden: %2", m_path, qt_error_string(errno));
    return true;
}

/// Removes the lock file if it is still the open file \a lock, and not one that another program made since
/// it took this one for abandoned.
void FileLock::removeIfStill(int lock) const
{
    struct stat found = {}, own = {};
    if (::fstatat(m_folder.get(), m_name.constData(), &found, AT_SYMLINK_NOFOLLOW) == 0
        && ::fstat(lock, &own) == 0 && isSameFile(found, own))
        ::unlinkat(m_folder.get(), m_name.constData(), 0);
}
