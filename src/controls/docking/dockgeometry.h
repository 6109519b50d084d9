#pragma once

#include "controls/docking/dockmodel.h"

#include <QHash>
#include <QRect>

class QFontMetrics;

/// The fixed sizes of what surrounds the panes.
namespace DockMetrics {

constexpr int iconSize = 24;
constexpr int splitterThickness = 6;

int captionHeight(const QFontMetrics &font);
int tabStripThickness(const QFontMetrics &font);

} // namespace DockMetrics

/// Where everything goes when groups are arranged in an area.
///
/// Edge tabs lie outermost. Groups at the left and right take the full height, those at the top and bottom
/// the width between them. If that leaves too little for the central widget, they give way in proportion to
/// what each can spare.
struct DockGeometry
{
    /// The group whose head is \a favoured, if any, gives way only after all others have.
    DockGeometry(QRect area, const DockGroups &groups, const QFontMetrics &font,
                 const DockPane *favoured = nullptr);

    QRect central;
    /// Only for the sides that have edge tabs.
    QHash<DockSide, QRect> edgeStrips;
    /// Each open group with its splitter, by its head; an auto-hidden one as it lies when slid out.
    QHash<const DockPane *, QRect> frames;
};
