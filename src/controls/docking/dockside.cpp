#include "controls/docking/dockside.h"

#include <algorithm>

QRect bandOf(QRect area, DockSide side, int extent)
{
    return takeBand(area, side, extent);
}

QRect takeBand(QRect &area, DockSide side, int extent)
{
    extent = std::max(0, std::min(extent, extentOf(area.size(), axisOf(side))));
    QRect band = area;
    switch (side) {
    case DockSide::Left:
        band.setWidth(extent);
        area.setLeft(band.right() + 1);
        break;
    case DockSide::Top:
        band.setHeight(extent);
        area.setTop(band.bottom() + 1);
        break;
    case DockSide::Right:
        area.setWidth(area.width() - extent);
        band.setLeft(area.right() + 1);
        break;
    case DockSide::Bottom:
        area.setHeight(area.height() - extent);
        band.setTop(area.bottom() + 1);
        break;
    }
    return band;
}
