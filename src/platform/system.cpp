#include "platform/system.h"

#include "platform/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QOperatingSystemVersion>
#include <QStorageInfo>

namespace {

/// What the kernel says in one of its virtual files.
QByteArray kernelReport(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Drive::Kind kindOf(const QStorageInfo &volume)
{
    if (volume.fileSystemType() == "iso9660" || volume.fileSystemType() == "udf")
        return Drive::Optical;
    // Network shares, images and the boot partition are no disks to the user.
    const QString device = QFileInfo(QFile::decodeName(volume.device())).canonicalFilePath();
    if (!device.startsWith("/dev/") || device.startsWith("/dev/loop")
        || volume.rootPath().startsWith("/boot"))
        return Drive::Other;

    // A partition lies in the folder of its disk, which has the flag.
    const QString folder = "/sys/class/block/" + QFileInfo(device).fileName();
    const bool isRemovable = kernelReport(folder + "/removable").startsWith('1')
                             || kernelReport(folder + "/../removable").startsWith('1');
    return isRemovable ? Drive::Removable : Drive::Fixed;
}

} // namespace

SystemVersion systemVersion()
{
    const auto version = QOperatingSystemVersion::current();
    const bool isWindows = version.type() == QOperatingSystemVersion::Windows;
    return {isWindows ? SystemVersion::WindowsNT : SystemVersion::Other, version.majorVersion(),
            version.minorVersion()};
}

QList<Drive> drives()
{
    QList<Drive> found;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (QFileInfo(volume.rootPath()).isDir())
            found.append({volume.isRoot() ? "\\" : programPath(volume.rootPath()) + '\\', kindOf(volume)});
    }
    return found;
}

bool isProcessRunning(int id)
{
    // The state follows the name in brackets. A process that has ended stays listed, as "Z", until its
    // parent asks for it.
    const QByteArray status = kernelReport(QString("/proc/%1/stat").arg(id));
    return !status.isEmpty() && status.mid(status.lastIndexOf(')') + 2, 1) != "Z";
}
