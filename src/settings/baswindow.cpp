#include "settings/baswindow.h"

#include "controls/images/picturereader.h"
#include "platform/errortrap.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "state/state.h"

#include <QAbstractEventDispatcher>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>

#include <utility>

namespace {

constexpr int tallestSmallFont = 16;
constexpr int any = -1;

struct VersionTag
{
    SystemVersion::Platform platform;
    int majorVersion;
    int minorVersion;
    const char *tag;
    bool needsHomeEdition = false;
};

// clang-format off
constexpr VersionTag versionTags[] = {
    {SystemVersion::Win32s,    any, any, "WIN_32s"},
    {SystemVersion::Windows9x, any, 0,   "WIN_95"},
    {SystemVersion::Windows9x, any, 10,  "WIN_98"},
    {SystemVersion::Windows9x, any, 90,  "WIN_ME"},
    {SystemVersion::WindowsNT, 3,   any, "WIN_NT_3x"},
    {SystemVersion::WindowsNT, 4,   any, "WIN_NT_4x"},
    {SystemVersion::WindowsNT, 5,   0,   "WIN_2K"},
    {SystemVersion::WindowsNT, 5,   1,   "WIN_XP_PROF_HOME", true},
    {SystemVersion::WindowsNT, 5,   1,   "WIN_XP_PROF"},
    {SystemVersion::WindowsNT, 5,   2,   "WIN_2003"},
};
// clang-format on

} // namespace

QString WindowVers()
{
    static const QString strVerNam = versionTag(systemVersion());
    return strVerNam;
}

QString versionTag(const SystemVersion &version)
{
    const auto fits = [](int wanted, int actual) { return wanted == any || wanted == actual; };
    for (const VersionTag &row : versionTags) {
        if (row.platform == version.platform && fits(row.majorVersion, version.majorVersion)
            && fits(row.minorVersion, version.minorVersion)
            && (version.isHomeEdition || !row.needsHomeEdition))
            return row.tag;
    }
    return {};
}

bool WindowFont()
{
    return QFontMetrics(QGuiApplication::font()).height() <= tallestSmallFont;
}

QPixmap WindowIcon(const QString &path, bool asIcon, int size)
{
    const QString file = hostPath(path);
    if (!asIcon || size <= 0)
        return readPicture(file);
    // An icon file may hold several sizes, and QIcon takes the best.
    QIcon icon;
    try {
        PictureReader reader(file);
        do
            icon.addPixmap(QPixmap::fromImageReader(&reader));
        while (reader.jumpToNextImage());
    } catch (const Error &) {
    }
    if (icon.isNull())
        return {};
    return icon.pixmap({size, size}, 1).scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void WindowTime(State &state, int slot)
{
    if (slot < 1 || slot > std::ssize(state.lngTimId))
        return;
    if (const int id = std::exchange(state.lngTimId[slot - 1], 0))
        QAbstractEventDispatcher::instance()->unregisterTimer(id);
}
