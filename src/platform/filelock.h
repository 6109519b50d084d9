#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

/// A lock file beside a file that several programs replace. It has the form that QLockFile gives it, so
/// that either keeps the other out. A lock whose holder has gone is taken over, whoever left it, wherever
/// the folder lets this user replace it.
class FileLock
{
public:
    /// Takes the lock at the host path \a path, waiting up to \a patience while another process holds it.
    /// Throws Error with the reason if it is held longer, cannot be taken over or is no lock file.
    FileLock(const QString &path, std::chrono::milliseconds patience);
    ~FileLock();

private:
    Q_DISABLE_COPY_MOVE(FileLock)

    bool tryCreate();
    bool removeIfAbandoned() const;

    QString m_path;
    QByteArray m_name; ///< m_path as the system takes it.
    int m_handle = -1;
};
