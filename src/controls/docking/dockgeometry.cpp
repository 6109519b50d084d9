#include "controls/docking/dockgeometry.h"

#include <QFontMetrics>

#include <algorithm>
#include <span>

int DockMetrics::captionHeight(const QFontMetrics &font)
{
    return font.height() + 10;
}

int DockMetrics::tabStripThickness(const QFontMetrics &font)
{
    return std::max(iconSize, 2 * font.height()) + 8;
}

namespace {

/// What docked groups leave to the central widget as long as they can spare it.
QSize centralReserve(const QFontMetrics &font)
{
    return {std::max(330, 19 * font.height()), 180};
}

/// What stays uncovered beside a group that has slid out.
constexpr int slideOutMargin = 40;

/// A group's claim to room along one axis, its splitter included.
struct Claim
{
    const DockGroup *group;
    int extent;
    int minimum;
};

Claim claimOf(const DockGroup &group, const QFontMetrics &font)
{
    const Qt::Orientation axis = axisOf(group.side);
    auto [minimum, maximum] = group.head().trackLimits(axis);
    if (axis == Qt::Vertical && !group.head().hasOption(DockPane::NoCaption))
        minimum = std::max(minimum, DockMetrics::captionHeight(font));
    const int extent = std::max(minimum, std::min(group.wantedExtent(), maximum));
    return {&group, extent + DockMetrics::splitterThickness, minimum + DockMetrics::splitterThickness};
}

/// Shrinks \a claims towards a sum of \a room, each in proportion to what \a spare says it can give.
void squeeze(std::span<Claim> claims, int room, auto spare)
{
    int excess = -room;
    int spareLeft = 0;
    for (const Claim &claim : claims) {
        excess += claim.extent;
        spareLeft += spare(claim);
    }
    excess = std::min(excess, spareLeft);
    for (auto claim = claims.begin(); excess > 0; ++claim) {
        const int share = excess * spare(*claim) / spareLeft;
        spareLeft -= spare(*claim);
        excess -= share;
        claim->extent -= share;
    }
}

} // namespace

DockGeometry::DockGeometry(QRect area, const DockGroups &groups, const QFontMetrics &font,
                           const DockPane *favoured)
{
    const auto openGroups = [&](Qt::Orientation axis, bool autoHidden) {
        std::vector<Claim> claims;
        for (const DockGroup &group : groups) {
            if (group.front() && axisOf(group.side) == axis && group.autoHidden == autoHidden)
                claims.push_back(claimOf(group, font));
        }
        return claims;
    };
    constexpr Qt::Orientation axes[] = {Qt::Horizontal, Qt::Vertical};

    for (const Qt::Orientation axis : axes) {
        for (const Claim &claim : openGroups(axis, true)) {
            if (const DockSide side = claim.group->side; !edgeStrips.contains(side))
                edgeStrips[side] = takeBand(area, side, DockMetrics::tabStripThickness(font));
        }
    }

    central = area;
    for (const Qt::Orientation axis : axes) {
        const int room = extentOf(area.size(), axis);
        for (const auto &[group, extent, minimum] : openGroups(axis, true))
            frames[&group->head()] = bandOf(area, group->side, std::min(extent, room - slideOutMargin));

        std::vector<Claim> docked = openGroups(axis, false);
        const int comfortable = room - extentOf(centralReserve(font), axis);
        squeeze(docked, comfortable, [&](const Claim &claim) {
            return &claim.group->head() == favoured ? 0 : claim.extent - claim.minimum;
        });
        squeeze(docked, comfortable, [](const Claim &claim) { return claim.extent - claim.minimum; });
        squeeze(docked, room, [](const Claim &claim) { return claim.extent; });
        for (const auto &[group, extent, minimum] : docked)
            frames[&group->head()] = takeBand(central, group->side, extent);
    }
}
