#include "controls/theme/colorscheme.h"

#include "platform/errortrap.h"
#include "platform/paths.h"
#include "platform/wholefile.h"

#include <QHash>

using Theme::Role;

namespace {

struct RoleEntry
{
    Role role;
    const char *name;
    QRgb builtIn;
    ColorScheme::Group group = ColorScheme::Group::Frame;
};

// clang-format off
constexpr RoleEntry roles[] = {
    {Role::Chrome,       "Chrome",       0x24569B},
    {Role::ChromeText,   "ChromeText",   0xFFFFFF},
    {Role::ChromeHover,  "ChromeHover",  0x3A6BB0},
    {Role::Panel,        "Panel",        0xF4F7FC},
    {Role::Window,       "Window",       0xE4EBF6},
    {Role::Workspace,    "Workspace",    0xD3DEEE},
    {Role::Base,         "Base",         0xFFFFFF},
    {Role::Header,       "Header",       0xE9EFF9, ColorScheme::Group::Grid},
    {Role::Shade,        "Shade",        0xF1F4F9, ColorScheme::Group::Grid},
    {Role::Caption,      "Caption",      0xCFDDF2},
    {Role::CaptionText,  "CaptionText",  0x17335C},
    {Role::Text,         "Text",         0x1B2430},
    {Role::MutedText,    "MutedText",    0x4C5A6E},
    {Role::DisabledText, "DisabledText", 0x8B95A4},
    {Role::Border,       "Border",       0xAFBFD6},
    {Role::Grid,         "Grid",         0xDFE5EE, ColorScheme::Group::Grid},
    {Role::Accent,       "Accent",       0x24569B},
    {Role::AccentText,   "AccentText",   0xFFFFFF},
    {Role::Hover,        "Hover",        0xDDE9FA},
    {Role::Pressed,      "Pressed",      0xB3CCF0},
    {Role::Checked,      "Checked",      0xC8DCF7},
    {Role::Alert,        "Alert",        0xC62828},
};
// clang-format on

constexpr qint64 largestStyleFile = 16 * 1024;

/// The colours of a style file by role name; none if it is missing or has a line that is not understood.
QHash<QByteArray, QRgb> readColors(const QString &path)
{
    std::unique_ptr<QFile> file;
    try {
        file = openForReading(hostPath(path), largestStyleFile);
    } catch (const Error &) {
        return {};
    }

    QHash<QByteArray, QRgb> colors;
    while (!file->atEnd()) {
        const QByteArray line = file->readLine().trimmed();
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        const qsizetype equals = line.indexOf('=');
        const QByteArray value = line.mid(equals + 1).trimmed();
        const QColor color = QColor::fromString(QLatin1StringView(value));
        if (equals < 0 || value.size() != 7 || !value.startsWith('#') || !color.isValid())
            return {};
        colors.insert(line.left(equals).trimmed(), color.rgb());
    }
    return colors;
}

} // namespace

ColorScheme::ColorScheme()
{
    static_assert(std::size(roles) == std::tuple_size_v<decltype(m_colors)>);
    for (const RoleEntry &entry : roles)
        m_colors[static_cast<size_t>(entry.role)] = entry.builtIn;
}

bool ColorScheme::read(const QString &path, Group group)
{
    const QHash<QByteArray, QRgb> found = readColors(path);
    auto colors = m_colors;
    for (const RoleEntry &entry : roles) {
        if (entry.group != group)
            continue;
        if (!found.contains(entry.name))
            return false;
        colors[static_cast<size_t>(entry.role)] = found.value(entry.name);
    }
    m_colors = colors;
    return true;
}

QPalette ColorScheme::palette() const
{
    // clang-format off
    constexpr std::pair<QPalette::ColorRole, Role> mapping[] = {
        {QPalette::Window,      Role::Window},  {QPalette::WindowText,      Role::Text},
        {QPalette::Base,        Role::Base},    {QPalette::Text,            Role::Text},
        {QPalette::Button,      Role::Panel},   {QPalette::ButtonText,      Role::Text},
        {QPalette::Highlight,   Role::Checked}, {QPalette::HighlightedText, Role::Text},
        {QPalette::ToolTipBase, Role::Base},    {QPalette::ToolTipText,     Role::Text},
        {QPalette::Light,       Role::Base},    {QPalette::Midlight,        Role::Grid},
        {QPalette::Mid,         Role::Border},  {QPalette::Dark,            Role::Border},
        {QPalette::Link,        Role::Accent},  {QPalette::LinkVisited,     Role::Accent},
        {QPalette::Shadow,      Role::Text},    {QPalette::BrightText,      Role::AccentText},
        {QPalette::AlternateBase, Role::Shade}, {QPalette::PlaceholderText, Role::MutedText},
    };
    // clang-format on

    QPalette palette;
    for (const auto &[paletteRole, role] : mapping)
        palette.setColor(paletteRole, color(role));
    for (const auto paletteRole : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, paletteRole, color(Role::DisabledText));
    palette.setColor(QPalette::Disabled, QPalette::Base, color(Role::Panel));
    return palette;
}
