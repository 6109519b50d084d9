#include "controls/theme/theme.h"

#include <QApplication>

void Theme::install()
{
    QApplication::setStyle("Fusion");
}

QColor Theme::color(Role role)
{
    constexpr QRgb blue[] = {0x24569B, 0xFFFFFF, 0x3A6BB0, 0xF4F7FC, 0xE4EBF6, 0xD3DEEE, 0xFFFFFF, 0xE9EFF9,
                             0xF1F4F9, 0xCFDDF2, 0x17335C, 0x1B2430, 0x4C5A6E, 0x8B95A4, 0xAFBFD6, 0xDFE5EE,
                             0x24569B, 0xFFFFFF, 0xDDE9FA, 0xB3CCF0, 0xC8DCF7, 0xC62828};
    return QColor(blue[static_cast<int>(role)]);
}
