#pragma once

#include "platform/descriptor.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

// Opening, reading and writing files by their host paths. All throw Error with the reason, and all refuse
// what is no regular file, which could keep them waiting for ever or never end.
//
// A symbolic link on the way is followed, as the system would, only where no other user can have put it, by
// the rule of findEntry() in walk.h: one of this user's, or one of root's in a folder that no other user may
// change. Any other is refused: a run as root in a folder that another user may write must not be sent on to
// a file that this user chose for it.

/// The size beyond which the program takes a file for damaged.
constexpr qint64 largestFile = 256 << 20;

/// A file found once by its path: the folder that holds it, kept open, and its name there, which was no
/// symbolic link when it was found. What is done through it stays in that folder, whatever happens to the
/// names on the way meanwhile, and a link put at its name later is not followed.
class FoundFile
{
public:
    /// Finds the file at the host path \a path. Throws Error if the way is refused or a folder on it is
    /// missing, whose number is then FileNotFound. That the file itself is missing is no failure.
    explicit FoundFile(const QString &path);

    /// The same for \a path as the system takes it, relative to the open folder \a start if it is relative.
    FoundFile(int start, const QByteArray &path);

    int folder() const { return m_folder.get(); }
    const QByteArray &name() const { return m_name; }

    /// Where it lies, to be shown in a message.
    QString path() const;

    /// The file open for reading, if it is a regular file of at most \a largest bytes. Opening it does not
    /// wait. The Error's number is FileNotFound if nothing has its name.
    std::unique_ptr<QFile> open(qint64 largest = largestFile) const;

    /// All bytes of the file; none if it is missing.
    QByteArray read() const;

    /// Replaces the file in one step: whatever happens, it holds either its old bytes or all of the new ones.
    /// Keeps its permissions and attributes, which the new file has before anybody can open it. Refuses a
    /// file that this user may not write, or, for an administrator, one without any write bit.
    void replace(const QByteArray &bytes) const;

    /// Puts a new file with \a bytes at its name, unless something has the name by then: it never replaces
    /// one. That is one step too, except on a file system that can neither rename without replacing nor
    /// link a file twice.
    void create(const QByteArray &bytes) const;

private:
    /// Writes \a bytes to a new file, which then takes its name, in place of what has it only if \a
    /// mayReplace. It gets the permissions and the attributes of the open file \a original, if there is one.
    /// Returns false if the file system offers no way to take the name without replacing.
    bool put(const QByteArray &bytes, int original, bool mayReplace) const;

    Descriptor m_folder;
    QByteArray m_name;
};

/// FoundFile(path).open(largest).
std::unique_ptr<QFile> openForReading(const QString &path, qint64 largest = largestFile);

/// All bytes of the file; none if it, or its folder, is missing.
QByteArray readWholeFile(const QString &path);

/// FoundFile(path).replace(bytes).
void writeWholeFile(const QString &path, const QByteArray &bytes);

/// Creates the folder \a path, in its parent found as a file is, unless something has its name already.
void makeFolder(const QString &path);

/// Gives the open file \a replacement the owner, the group, the access control list and the other extended
/// attributes of the open file \a original that it is to replace, if that is a regular file or a folder and
/// as far as the system allows. Nothing is taken over if \a original is no open descriptor. A file capability
/// lets a program do what its user may not; it is taken over only \a withCapability, for the very content
/// that it was given to.
void keepAttributes(int original, int replacement, bool withCapability = true);
