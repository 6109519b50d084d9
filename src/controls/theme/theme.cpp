#include "controls/theme/theme.h"

#include "controls/theme/flatstyle.h"

#include <QApplication>
#include <QToolTip>

namespace {

FlatStyle &applicationStyle()
{
    auto *style = qobject_cast<FlatStyle *>(QApplication::style());
    Q_ASSERT_X(style, "Theme", "install() has not been called");
    return *style;
}

void applyScheme(const ColorScheme &scheme)
{
    applicationStyle().setScheme(scheme);
    QApplication::setPalette(scheme.palette());
    QToolTip::setPalette(scheme.palette());
    // Two schemes may differ only in roles that the palette doesn't carry.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->update();
}

} // namespace

void Theme::install()
{
    QApplication::setStyle(new FlatStyle);
    applyScheme({});
}

void Theme::setStyleFiles(const QString &frameFile, const QString &gridFile)
{
    ColorScheme scheme;
    if (!frameFile.isEmpty() && scheme.read(frameFile, ColorScheme::Group::Frame))
        scheme.read(gridFile, ColorScheme::Group::Grid);
    if (scheme != applicationStyle().scheme())
        applyScheme(scheme);
}

QColor Theme::color(Role role)
{
    return applicationStyle().scheme().color(role);
}
