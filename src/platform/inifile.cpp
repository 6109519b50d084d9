#include "platform/inifile.h"

#include "platform/errortrap.h"
#include "platform/filelock.h"
#include "platform/paths.h"
#include "platform/wholefile.h"

#include <QDebug>
#include <QFile>
#include <QScopeGuard>

#include <ctime>
#include <map>
#include <utility>

#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

constexpr auto longestWaitForLock = 3s;

qint64 milliseconds(const timespec &time)
{
    return qint64(time.tv_sec) * 1000 + time.tv_nsec / 1'000'000;
}

/// File times advance in steps. Until the next one, a change may leave them as they are.
bool isSettled(qint64 changed)
{
    constexpr qint64 longestStep = 20;
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return changed < milliseconds(now) || changed > milliseconds(now) + longestStep;
}

} // namespace

IniFile &IniFile::at(const QString &path)
{
    static std::map<QString, IniFile> files;
    return files.try_emplace(path, path).first->second;
}

IniFile::IniFile(const QString &path)
    : m_path(path)
{}

const IniDocument &IniFile::content()
{
    if (!m_inTransaction)
        refresh();
    return m_document;
}

void IniFile::edit(const std::function<bool(IniDocument &)> &change)
{
    transact([&] { m_hasChanges |= change(m_document); });
}

void IniFile::transact(const std::function<void()> &edits)
{
    if (m_inTransaction)
        return edits();

    refresh();
    m_inTransaction = true;
    const auto end = qScopeGuard([this] {
        m_inTransaction = false;
        if (std::exchange(m_hasChanges, false))
            m_document = IniDocument(m_bytes);
    });
    edits();
    if (m_hasChanges && m_document.bytes() != m_bytes)
        store(edits);
    m_hasChanges = false;
}

/// Brings the copy up to date, reading from \a found if given. Returns whether the file's content had
/// changed.
bool IniFile::refresh(const FoundFile *found)
{
    struct stat status = {};
    const auto isFound = [&] { return ::stat(QFile::encodeName(m_hostPath).constData(), &status) == 0; };
    if (!isFound()) {
        m_hostPath = hostPath(m_path);
        isFound();
    }
    const qint64 changed = milliseconds(status.st_ctim);
    const Stamp stamp{qint64(status.st_ino), status.st_size, milliseconds(status.st_mtim), changed};
    if (stamp == m_stamp)
        return false;
    m_stamp = isSettled(changed) ? std::optional(stamp) : std::nullopt;

    QByteArray bytes;
    m_readFailure.clear();
    try {
        bytes = found ? found->read() : readWholeFile(m_hostPath);
    } catch (const Error &error) {
        m_readFailure = error.description();
        m_stamp.reset();
    }
    if (bytes == m_bytes)
        return false;
    m_bytes = bytes;
    m_document = IniDocument(bytes);
    return true;
}

void IniFile::store(const std::function<void()> &edits)
{
    try {
        // The way is found once. Whatever happens to the names on it meanwhile, the read, the write and the
        // lock stay in the folder so found.
        const FoundFile file(m_hostPath);
        const FileLock lock(file, longestWaitForLock);

        m_stamp.reset();
        const bool isOvertaken = refresh(&file);
        if (!m_readFailure.isEmpty())
            throw Error(Error::FileAccess, m_readFailure);
        if (isOvertaken)
            edits();

        if (const QByteArray bytes = m_document.bytes(); bytes != m_bytes) {
            file.replace(bytes);
            m_bytes = bytes;
            m_stamp.reset();
        }
    } catch (const Error &error) {
        const QString message =
            QString("Die Datei %1 kann nicht geschrieben werden: %2").arg(m_hostPath, error.description());
        if (!std::exchange(m_hasWarned, true))
            qWarning().noquote() << message;
        throw Error(error.number(), message);
    }
}
