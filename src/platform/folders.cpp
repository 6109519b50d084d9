#include "platform/folders.h"

#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString own(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location);
}

QString shared(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::standardLocations(location).constLast();
}

QString hostFolder(Folder folder)
{
    // clang-format off
    switch (folder) {
    case Folder::None:            break;
    case Folder::Desktop:         return own(QStandardPaths::DesktopLocation);
    case Folder::Documents:       return own(QStandardPaths::DocumentsLocation);
    case Folder::Pictures:        return own(QStandardPaths::PicturesLocation);
    case Folder::SharedDocuments: return own(QStandardPaths::PublicShareLocation);
    case Folder::Configuration:   return own(QStandardPaths::GenericConfigLocation);
    case Folder::LocalData:       return own(QStandardPaths::GenericDataLocation);
    case Folder::SharedData:      return shared(QStandardPaths::GenericDataLocation);
    case Folder::SharedMenu:      return shared(QStandardPaths::ApplicationsLocation);
    case Folder::SharedAutostart: return shared(QStandardPaths::GenericConfigLocation) + "/autostart";
    case Folder::SharedLibraries: return "/usr/lib";
    case Folder::SystemPrograms:  return "/usr/bin";
    case Folder::System:          return "/usr";
    case Folder::Temporary:       return QDir::tempPath();
    }
    // clang-format on
    return {};
}

} // namespace

QString folderPath(Folder folder)
{
    const QString path = QDir::cleanPath(hostFolder(folder));
    return QFileInfo(path).isDir() ? programPath(path) : QString();
}

bool isHomeReachable()
{
    const QByteArray home = qgetenv("HOME");
    return QFile::encodeName(QFile::decodeName(home)) == home;
}
