#pragma once

#include <QRgb>

// clang-format off
/// The colours that an appointment can have. The build paints the colour strip from this.
inline constexpr QRgb appointmentColors[] = {
    0xFFFFFF, 0xFFC0C0, 0xFFE0C0, 0xFFFFC0, 0xC0FFC0, 0xC0FFFF, 0xC0C0FF, 0xFFC0FF, 0xFF0000, 0xFF8000,
    0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF80FF, 0x804040, 0xC86400, 0x808000, 0x008000, 0x408080,
};
// clang-format on
