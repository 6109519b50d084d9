#include "platform/filelock.h"

#include "platform/errortrap.h"
#include "platform/wholefile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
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
    // A holder keeps its lock file locked, and so does QLockFile.
    if (::flock(lock.handle(), LOCK_EX | LOCK_NB) != 0)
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

} // namespace

FileLock::FileLock(const QString &path, std::chrono::milliseconds patience)
    : m_path(path)
    , m_name(QFile::encodeName(path))
{
    // A holder keeps the lock only for the few milliseconds of a write.
    for (const QDeadlineTimer deadline(patience); !tryCreate(); QThread::msleep(2)) {
        if (!removeIfAbandoned() && deadline.hasExpired())
            throw Error(Error::FileAccess, "Ein anderes Programm sperrt die Datei");
    }
}

FileLock::~FileLock()
{
    // Removed while still locked, so that no one takes the file for abandoned in between.
    ::unlink(m_name.constData());
    ::close(m_handle);
}

/// Creates the lock file. Returns false if there is one already.
bool FileLock::tryCreate()
{
    const int handle = ::open(m_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (handle < 0 && errno == EEXIST)
        return false;
    if (handle < 0)
        fail("Die Sperrdatei %1 kann nicht angelegt werden: %2", m_path, qt_error_string(errno));

    // Nobody else has the new file open yet, so this can only fail where the system has no such locks.
    ::flock(handle, LOCK_EX | LOCK_NB);
    const QByteArray text = holderText();
    const ssize_t written = ::write(handle, text.constData(), text.size());
    if (written != text.size()) {
        const int failure = written < 0 ? errno : ENOSPC;
        ::unlink(m_name.constData());
        ::close(handle);
        fail("Die Sperrdatei %1 kann nicht geschrieben werden: %2", m_path, qt_error_string(failure));
    }
    m_handle = handle;
    return true;
}

/// Removes the lock file if its holder has left it, or if it is a link to nothing, which no holder makes.
/// Returns whether the lock may now be free. Throws if the file is no lock file or cannot be removed.
bool FileLock::removeIfAbandoned() const
{
    std::unique_ptr<QFile> lock;
    try {
        lock = openForReading(m_path, largestLockFile);
    } catch (const Error &error) {
        if (error.number() != Error::FileNotFound)
            fail("Die Sperrdatei %1 ist unbrauchbar: %2", m_path, error.description());
    }
    if (lock && !isAbandoned(*lock))
        return false;

    // Only what was found abandoned goes, not a lock that someone has made since.
    struct stat found = {}, abandoned = {};
    const bool isSame = lock ? ::stat(m_name.constData(), &found) == 0
                                   && ::fstat(lock->handle(), &abandoned) == 0
                                   && found.st_dev == abandoned.st_dev && found.st_ino == abandoned.st_ino
                             : ::lstat(m_name.constData(), &found) == 0 && S_ISLNK(found.st_mode);
    if (isSame && ::unlink(m_name.constData()) != 0 && errno != ENOENT)
        fail("Die verwaiste Sperrdatei %1 kann nicht entfernt werden: %2", m_path, qt_error_string(errno));
    return true;
}
