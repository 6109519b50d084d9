#pragma once

#include "platform/inidocument.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

class FoundFile;

/// An INI file on disk that other programs may change too. Reads come from a copy that is checked against
/// the file each time; writes replace the file as a whole, under a lock, and only if they change it.
class IniFile
{
public:
    /// The one object for \a path, which is in the program's form. It mirrors the disk and holds no state of
    /// the program, so all who name the file share it.
    static IniFile &at(const QString &path);

    explicit IniFile(const QString &path);

    /// The present content, with the changes of a running transaction. Empty if the file cannot be read.
    const IniDocument &content();

    /// Applies \a change, which returns whether it changed anything, in a transaction.
    void edit(const std::function<bool(IniDocument &)> &change);

    /// Runs \a edits and stores what they changed in one replacement of the file. If another program wrote
    /// in the meantime they run once more, on its content. Transactions nest, and the outermost one stores.
    /// If that or \a edits throws Error, the file and content() stay as they were.
    void transact(const std::function<void()> &edits);

private:
    /// Differs between two versions of a file.
    using Stamp = std::array<qint64, 4>;

    bool refresh(const FoundFile *found = nullptr);
    void store(const std::function<void()> &edits);

    QString m_path;
    QString m_hostPath;           ///< Where the file was last looked for.
    QByteArray m_bytes;           ///< What the file held when it was last read or written.
    IniDocument m_document;       ///< m_bytes and the pending changes.
    std::optional<Stamp> m_stamp; ///< While the file has this stamp it holds m_bytes.
    QString m_readFailure;        ///< Why the file cannot be read; empty if it can.
    bool m_inTransaction = false;
    bool m_hasChanges = false;
    bool m_hasWarned = false;
};
