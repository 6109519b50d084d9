#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>

class ColumnSet;
class ListModel;
class QPainter;
class QRect;
class QTextLayout;
struct ItemStyle;
struct ListColumn;

/// How the rows of a list are drawn.
struct RowLook
{
    QColor textColor;
    Qt::Orientations gridLines;
    bool fixedHeight = true;
    bool previewVisible = false;
    int previewLineCount = 3;
    QMargins previewIndent;
};

/// Measures and paints the rows of a list: a band of items with the preview below, or a group's heading.
class RowPainter
{
public:
    /// What the user is doing with a row.
    struct RowState
    {
        bool selected = false;
        bool hovered = false;
        int focusedColumn = -1;
    };

    RowPainter(const ListModel &model, const ColumnSet &columns, const RowLook &look, const QFont &font);

    /// The height of a row of one line.
    int lineHeight() const;
    int height(int row) const;
    /// Where the arrow that opens and closes a group stands in its row, whose place is \a rect.
    QRect groupArrowRect(int row, const QRect &rect) const;

    void paint(QPainter &painter, int row, const QRect &rect, const RowState &state) const;

private:
    int itemsHeight(int row) const;
    /// Breaks the preview into the lines that show, and returns their height with the indent.
    int layOutPreview(int row, QTextLayout &layout) const;
    bool wraps(const ListColumn &column) const;
    QFont font(bool bold) const;

    void paintGroup(QPainter &painter, int row, const QRect &rect, const RowState &state) const;
    void paintRecord(QPainter &painter, int row, const QRect &rect, const RowState &state) const;
    void paintItem(QPainter &painter, int row, int position, const QRect &rect, const ItemStyle &style) const;

    const ListModel &m_model;
    const ColumnSet &m_columns;
    const RowLook &m_look;
    const QFont m_font;
};
