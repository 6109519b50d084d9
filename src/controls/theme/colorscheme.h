#pragma once

#include "controls/theme/theme.h"

#include <QPalette>

#include <array>

/// A colour for each role; the built-in blue until style files are read.
///
/// A style file is a small text with one "Role = #rrggbb" a line, and comments that begin with ";".
class ColorScheme
{
public:
    /// The roles that one style file supplies together.
    enum class Group { Frame, Grid };

    ColorScheme();

    /// Takes the colours of \a group from the style file at \a path. Changes nothing and returns false
    /// unless the file is sound and has them all.
    bool read(const QString &path, Group group);

    QColor color(Theme::Role role) const { return QColor(m_colors[static_cast<size_t>(role)]); }

    /// The same colours for Qt's own widgets.
    QPalette palette() const;

    bool operator==(const ColorScheme &) const = default;

private:
    std::array<QRgb, static_cast<size_t>(Theme::Role::Alert) + 1> m_colors{};
};
