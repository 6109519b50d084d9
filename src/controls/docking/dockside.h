#pragma once

#include <QRect>

#include <array>

/// A side of the main area.
enum class DockSide { Left, Top, Right, Bottom };

inline constexpr std::array dockSides{DockSide::Left, DockSide::Top, DockSide::Right, DockSide::Bottom};

/// The direction in which a pane at \a side grows. Its size in that direction is called its extent.
constexpr Qt::Orientation axisOf(DockSide side)
{
    return side == DockSide::Left || side == DockSide::Right ? Qt::Horizontal : Qt::Vertical;
}

constexpr DockSide opposite(DockSide side)
{
    return dockSides[(static_cast<size_t>(side) + 2) % dockSides.size()];
}

/// The step of one pixel that leads from \a side towards the middle.
constexpr QPoint inwards(DockSide side)
{
    constexpr QPoint steps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    return steps[static_cast<size_t>(side)];
}

constexpr int extentOf(QSize size, Qt::Orientation axis)
{
    return axis == Qt::Horizontal ? size.width() : size.height();
}

/// The band along \a side of \a area that is \a extent thick, or all of the area if that is less.
QRect bandOf(QRect area, DockSide side, int extent);

/// Cuts that band off \a area and returns it.
QRect takeBand(QRect &area, DockSide side, int extent);
