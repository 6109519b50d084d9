#pragma once

#include "platform/descriptor.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

#include <chrono>

class FoundFile;

/// A lock file beside a file that several programs replace. It has the form that QLockFile gives it, so
/// that either keeps the other out. A lock whose holder has gone is taken over, whoever left it, wherever
/// the folder lets this user replace it.
class FileLock
{
public:
    /// Takes the lock of \a file, in the folder where it was found, waiting up to \a patience while another
    /// process holds it. Throws Error with the reason if it is held longer, cannot be taken over or is no
    /// lock file.
    FileLock(const FoundFile &file, std::chrono::milliseconds patience);
    ~FileLock();

private:
    Q_DISABLE_COPY_MOVE(FileLock)

    bool tryCreate(const QDeadlineTimer &deadline);
    bool removeIfAbandoned() const;
    void removeIfStill(int lock) const;

    Descriptor m_folder;
    QByteArray m_name; ///< The lock's name in m_folder.
    QString m_path;    ///< Where it lies, for messages.
    Descriptor m_lock;
};
