#include "controls/list/headergeometry.h"

#include "controls/list/columnset.h"
#include "controls/list/listdrawing.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

constexpr int captionPadding = 5;
constexpr int groupBoxMargin = 5;
constexpr int gripReach = 4;

template<typename Part>
std::optional<Part> lastAt(const QList<Part> &parts, QPoint point)
{
    const auto found = std::find_if(parts.rbegin(), parts.rend(),
                                    [point](const Part &part) { return part.rect.contains(point); });
    return found == parts.rend() ? std::nullopt : std::optional(*found);
}

} // namespace

HeaderGeometry::HeaderGeometry(const ColumnSet &columns, const QFontMetrics &metrics, int width, int offset,
                               bool groupBoxShown, bool rowShown)
{
    const int captionHeight = metrics.height() + 2 * captionPadding;
    groupBox = QRect(0, 0, width, groupBoxShown ? captionHeight + 2 * groupBoxMargin : 0);
    row = QRect(0, groupBox.height(), width, rowShown && !columns.all().isEmpty() ? captionHeight : 0);
    if (groupBoxShown)
        placeGroupCaptions(columns, metrics);
    if (rowShown)
        placeColumns(columns, offset);
}

QRect HeaderGeometry::headerRect(int item) const
{
    for (const Caption &caption : captions) {
        if (caption.item == item && !caption.inGroupBox)
            return caption.rect;
    }
    return {};
}

std::optional<HeaderGeometry::Caption> HeaderGeometry::captionAt(QPoint point) const
{
    return lastAt(captions, point);
}

std::optional<HeaderGeometry::Grip> HeaderGeometry::gripAt(QPoint point) const
{
    return lastAt(grips, point);
}

std::optional<HeaderGeometry::Gap> HeaderGeometry::gapAt(QPoint point, const ColumnSet &columns) const
{
    // A caption that is let go a little below the row still lands in it.
    const bool inGroupBox = groupBox.contains(point);
    if (!inGroupBox && !row.adjusted(0, 0, 0, row.height()).contains(point))
        return std::nullopt;

    const QRect strip =
        inGroupBox ? groupBox.adjusted(groupBoxMargin, groupBoxMargin, 0, -groupBoxMargin) : row;
    int index = 0;
    int x = strip.left();
    for (const Caption &caption : captions) {
        if (caption.inGroupBox != inGroupBox)
            continue;
        const bool passed = point.x() > caption.rect.center().x();
        if (!inGroupBox)
            index = columns.positionOf(caption.item);
        index += passed;
        x = passed ? caption.rect.right() + 1 : caption.rect.left();
        if (!passed)
            break;
    }
    return Gap{inGroupBox, index, QRect(std::max(x - 1, 0), strip.top(), 2, strip.height())};
}

void HeaderGeometry::placeGroupCaptions(const ColumnSet &columns, const QFontMetrics &metrics)
{
    const QList<SortKey> &grouping = columns.grouping();
    int x = groupBoxMargin;
    for (const SortKey &key : grouping) {
        const int share = (groupBox.width() - groupBoxMargin) / int(grouping.size()) - groupBoxMargin;
        const int text = metrics.horizontalAdvance(QString::fromUtf8(columns.column(key.item).caption));
        const int width =
            std::clamp(share, ListDrawing::iconSize,
                       std::max(text, ListDrawing::iconSize) + 4 * captionPadding + ListDrawing::arrowWidth);
        captions.append(
            {key.item, QRect(x, groupBoxMargin, width, groupBox.height() - 2 * groupBoxMargin), true});
        x += width + groupBoxMargin;
    }
}

void HeaderGeometry::placeColumns(const ColumnSet &columns, int offset)
{
    const auto span = [this](int left, int width) { return QRect(left, row.top(), width, row.height()); };
    int x = -offset;
    bool afterAutoSize = false;
    std::optional<int> autoSizeEdge;
    std::optional<int> openedEdge;
    for (const ListColumn &column : columns.all()) {
        const int width = columns.shownWidth(column);
        if (width > 0)
            captions.append({column.item, span(x, width)});
        x += width;

        if (column.has(ListColumn::Hidden))
            continue;
        if (column.has(ListColumn::AutoSize)) {
            afterAutoSize = true;
            if (column.has(ListColumn::Resizable))
                autoSizeEdge = x;
        } else if (column.has(ListColumn::Resizable) && width > 0) {
            // The auto-size column is resized by resizing the next one that can be.
            if (const std::optional<int> edge = std::exchange(autoSizeEdge, std::nullopt))
                grips.append(
                    {.item = column.item, .direction = -1, .rect = span(*edge - gripReach, 2 * gripReach)});
            grips.append({.item = column.item,
                          .afterAutoSize = afterAutoSize,
                          .rect = span(x - gripReach, 2 * gripReach)});
        } else if (column.has(ListColumn::Resizable) && std::exchange(openedEdge, x) != x) {
            // The first of the closed columns at an edge opens from just right of it, if the edge itself is
            // taken.
            const int left = gripAt({x, row.top()}) ? x + 2 : x - gripReach;
            grips.append({.item = column.item,
                          .opens = true,
                          .afterAutoSize = afterAutoSize,
                          .rect = span(left, x + gripReach + 3 - left)});
        }
    }
}
