#pragma once

#include <QList>
#include <QRect>

#include <optional>

class ColumnSet;
class QFontMetrics;

/// Where everything in the head of a list stands, for painting and for the mouse alike: the group-by box
/// with the captions that were dragged into it, and below it the row of column headers.
struct HeaderGeometry
{
    struct Caption
    {
        int item = 0;
        QRect rect;
        bool inGroupBox = false;

        bool operator==(const Caption &) const = default;
    };

    /// A column edge that can be dragged.
    struct Grip
    {
        int item = 0;               ///< The column that the drag resizes.
        int direction = 1;          ///< -1 if this is the column's left edge.
        bool opens = false;         ///< The column has no width yet.
        bool afterAutoSize = false; ///< The auto-size column lies to the left.
        QRect rect;
    };

    /// Where a dragged caption would land.
    struct Gap
    {
        bool inGroupBox = false;
        int index = 0; ///< The grouping level, or the column position.
        QRect marker;
    };

    HeaderGeometry() = default;
    /// \a offset is how far the columns are scrolled. A part that is not shown has an empty rectangle.
    HeaderGeometry(const ColumnSet &columns, const QFontMetrics &metrics, int width, int offset,
                   bool groupBoxShown, bool rowShown);

    /// The place of a column in the header row; empty if it takes no room.
    QRect headerRect(int item) const;
    std::optional<Caption> captionAt(QPoint point) const;
    std::optional<Grip> gripAt(QPoint point) const;
    std::optional<Gap> gapAt(QPoint point, const ColumnSet &columns) const;

    QRect groupBox;
    QRect row;
    QList<Caption> captions; ///< Only those that take room.
    QList<Grip> grips;       ///< Of two that overlap, the later one counts.

private:
    void placeGroupCaptions(const ColumnSet &columns, const QFontMetrics &metrics);
    void placeColumns(const ColumnSet &columns, int offset);
};
