// Paths, folders and the content of the current file. The other members are in clsfileshell.cpp.

#include "settings/clsfile.h"

#include "platform/codepage.h"
#include "platform/descriptor.h"
#include "platform/errortrap.h"
#include "platform/folders.h"
#include "platform/paths.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QTemporaryFile>

#include <span>

namespace {

// clang-format off
constexpr Folder specialFolders[] = {
    Folder::Desktop,         //  1
    Folder::Documents,       //  2
    Folder::SharedDocuments, //  3
    Folder::Documents,       //  4, as the desktop shows it
    Folder::Desktop,         //  5, as a folder of files
    Folder::None,            //  6, the network
    Folder::None,            //  7, network shortcuts
    Folder::None,            //  8, favourites
    Folder::None,            //  9, recent documents
    Folder::Configuration,   // 10
    Folder::SharedData,      // 11
    Folder::LocalData,       // 12
    Folder::None,            // 13, shared favourites
    Folder::None,            // 14, shared pictures
    Folder::SharedMenu,      // 15, its programs
    Folder::SharedMenu,      // 16
    Folder::SharedAutostart, // 17
    Folder::None,            // 18, the browser's history
    Folder::Pictures,        // 19
    Folder::SharedLibraries, // 20
};
// clang-format on

constexpr Folder systemFolders[] = {Folder::SystemPrograms, Folder::System, Folder::Temporary};

QString folderOfFlag(std::span<const Folder> folders, int flag)
{
    return flag >= 1 && flag <= std::ssize(folders) ? folderPath(folders[flag - 1]) : QString();
}

} // namespace

void clsFile::FilPfa(const QString &FiNa)
{
    const QString path = FiNa; // FiNa may be one of the parts.
    const qsizetype separator = path.lastIndexOf('\\');
    const QString name = separator < 0 ? QString() : path.mid(separator + 1);
    const qsizetype dot = name.lastIndexOf('.');

    DaDrv = path.mid(1, 1) == u":" ? path.left(3) : QString();
    DaPfa = separator < 0 ? path : path.left(separator);
    DaOrd = separator < 0 ? QString() : DaPfa.section('\\', -1);
    DaNam = dot < 0 ? QString() : name;
    DaNao = DaNam.left(dot);
    DaExt = DaNam.mid(dot + 1);
}

QString clsFile::FilVer(int Flag)
{
    return folderOfFlag(specialFolders, Flag);
}

QString clsFile::FilSys(int Flag)
{
    return folderOfFlag(systemFolders, Flag);
}

QString clsFile::FilTmp()
{
    QTemporaryFile file(QDir::temp().filePath("TMPXXXXXX.tmp"));
    file.setAutoRemove(false);
    return programPath(file.open() ? file.fileName() : QDir::current().filePath("Temp.TMP"));
}

QByteArray clsFile::FilReBy() const
{
    try {
        // Found once: the read and the open stay in its folder, and neither follows a link put at its name
        // meanwhile.
        const FoundFile file(currentFile());
        // Read first: opening anything but a regular file could wait or set a device going.
        const QByteArray bytes = file.read();
        const Descriptor opened(::openat(file.folder(), file.name().constData(),
                                         O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
        return opened ? bytes + '\0' : QByteArray();
    } catch (const Error &) {
        return {};
    }
}

QString clsFile::FilReSt() const
{
    return FilBySt(FilReBy());
}

bool clsFile::FilWeBy(const QByteArray &FiDat, bool NoOve) const
{
    if (FiDat.isEmpty())
        return false;
    try {
        const FoundFile file(currentFile());
        const QByteArray bytes = FiDat.chopped(1);
        NoOve ? file.create(bytes) : file.replace(bytes);
        return true;
    } catch (const Error &) {
        return false;
    }
}

bool clsFile::FilWrSt(bool NoOve) const
{
    return FilWeBy(toCodePage(StrDa) + '\0', NoOve);
}

QString clsFile::FilBySt(const QByteArray &bytes)
{
    return fromCodePage(bytes.constData());
}

QString clsFile::currentFile() const
{
    return hostPath(DaPfa + '\\' + DaNam);
}
