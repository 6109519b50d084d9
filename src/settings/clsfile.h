#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

struct Drive;

/// One current file, DaPfa + "\" + DaNam, and the desktop's services around files. Paths are in the program's
/// form. No member throws: a failure gives an empty result or false.
class clsFile
{
public:
    /// The flags of FilCop().
    enum Operation { Copy = 1, Move, Rename };
    /// The flags of FilDrv().
    enum DriveKind { FloppyDrive = 1, SecondDisk, RemovableDrive, OpticalDrive };
    /// The flag of FilVer() for the user's documents.
    static constexpr int DocumentsFolder = 2;

    QPointer<QWidget> hwnd; ///< The owner of the dialogs.
    QString DaDrv;          ///< The drive, as "C:\".
    QString DaPfa;          ///< The folder, without a trailing "\".
    QString DaOrd;          ///< The last component of the folder.
    QString DaNam;          ///< The file's name.
    QString DaNao;          ///< Its name without the extension.
    QString DaExt;          ///< Its extension without the dot.
    QString StaVe;          ///< The folder in which the open and save dialogs start.
    QString DaStr;          ///< Their filter: descriptions and patterns in turn, each ended by a NUL.
    QString StrDa;          ///< The text that FilWrSt() writes.
    QString DaLoe;          ///< What FilLoe() deletes: full paths or patterns, separated by NULs.
    QString DaCop;          ///< What FilCop() works on: such a list, then ";" and the target.

    // Paths and folders.

    /// Splits a full path into the six parts above. A last component without a dot goes into none of them.
    void FilPfa(const QString &FiNa);
    /// The special folder of a flag from 1 to 20; empty if this desktop has none.
    static QString FilVer(int Flag);
    /// The system's program folder (1), the system's own folder (2) or the temporary folder (3).
    static QString FilSys(int Flag);
    /// Creates an empty temporary file and returns its path.
    static QString FilTmp();

    // The content of the current file. Reading creates a missing one, and needs the right to write.

    /// The bytes and one closing zero.
    QByteArray FilReBy() const;
    /// The text up to the first zero byte.
    QString FilReSt() const;
    /// Writes all bytes of \a FiDat but the closing one. With \a NoOve an existing file is left alone.
    bool FilWeBy(const QByteArray &FiDat, bool NoOve = false) const;
    /// Writes StrDa likewise.
    bool FilWrSt(bool NoOve = false) const;

    // Modal dialogs.

    /// Asks for a colour; its colour number, or -1. No colour is preselected, whatever \a Farb is.
    int FilCol(int Farb) const;
    /// Asks for a file to open, under the title \a FiTi. A path of over 127 characters counts as none.
    QString FilOpn(const QString &FiTi) const;
    /// Asks for a file to save to likewise, proposing DaNam.
    QString FilSav(const QString &FiTi) const;
    /// Asks for a folder, under the title \a TiStr.
    QString FilFld(const QString &TiStr) const;

    // The desktop.

    /// Starts or opens the current file with the parameters \a Para. Above 32 on success, else an error code.
    int FilAusf(const QString &Para = {}) const;
    /// Makes the program that opens the document \a FiNa the current file, if there is one.
    void FilAnw(const QString &FiNa);
    /// Opens the properties dialog of the current file.
    void FilInfo() const;
    /// Offers to format drive A:, which this desktop does not have.
    void FilFor() const {}
    /// Empties the trash of all drives without asking.
    static void FilTray();
    /// Whether the process \a TskId is running.
    static bool FilActi(int TskId);

    // File operations. They ask nothing, and tell the user in a message box what went wrong.

    /// Carries out an Operation on DaCop. The target is a folder, or the new path or name for Rename.
    bool FilCop(int Flag) const;
    /// Deletes DaLoe for good.
    bool FilLoe() const;
    /// Searches DaPfa and the folders below it for DaNam, and returns the full path.
    QString FilVor() const;
    /// The root of the first drive of a DriveKind.
    static QString FilDrv(int Flag);
    /// The same among \a drives.
    static QString FilDrv(int Flag, const QList<Drive> &drives);

private:
    /// The text of \a bytes, up to the first zero.
    static QString FilBySt(const QByteArray &bytes);

    /// The host path of the current file.
    QString currentFile() const;
};
