#include "controls/list/rowpainter.h"

#include "controls/list/columnset.h"
#include "controls/list/listdrawing.h"
#include "controls/list/listmodel.h"
#include "controls/theme/edges.h"
#include "controls/theme/theme.h"

#include <QIcon>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

using namespace ListDrawing;
using Role = Theme::Role;

namespace {

constexpr int verticalPadding = 3;
constexpr int minimumPreviewWidth = 80;

QColor colorOr(const QColor &color, Role fallback)
{
    return color.isValid() ? color : Theme::color(fallback);
}

QColor backColor(const ItemStyle &style, const RowPainter::RowState &state, Role plain)
{
    if (state.selected)
        return Theme::color(Role::Checked);
    return state.hovered ? Theme::color(Role::Hover) : colorOr(style.back, plain);
}

int wrappedHeight(const QFont &font, const QString &text, int width)
{
    return QFontMetrics(font).boundingRect(0, 0, width, 0, Qt::TextWordWrap, text).height();
}

} // namespace

RowPainter::RowPainter(const ListModel &model, const ColumnSet &columns, const RowLook &look,
                       const QFont &font)
    : m_model(model)
    , m_columns(columns)
    , m_look(look)
    , m_font(font)
{}

int RowPainter::lineHeight() const
{
    return std::max(QFontMetrics(m_font).height() + 2 * verticalPadding, iconSize + 4);
}

int RowPainter::height(int row) const
{
    QTextLayout preview;
    return itemsHeight(row) + layOutPreview(row, preview);
}

QRect RowPainter::groupArrowRect(int row, const QRect &rect) const
{
    // A heading stays in view while the columns scroll sideways.
    return {padding / 2 + m_model.groupLevel(row) * iconSize, rect.top(), iconSize, rect.height()};
}

void RowPainter::paint(QPainter &painter, int row, const QRect &rect, const RowState &state) const
{
    if (m_model.row(row).isGroup())
        paintGroup(painter, row, rect, state);
    else
        paintRecord(painter, row, rect, state);
}

int RowPainter::itemsHeight(int row) const
{
    int height = lineHeight();
    if (m_model.row(row).isGroup())
        return height;
    const int spacing = height - QFontMetrics(m_font).height();
    for (int position = 0; position < m_columns.all().size(); ++position) {
        const ListColumn &column = m_columns.all()[position];
        if (!wraps(column))
            continue;
        const int width = paddedRect({0, 0, m_columns.shownWidth(column), 0}).width();
        const QString text = m_model.index(row, position).data().toString();
        height = std::max(height,
                          spacing + wrappedHeight(font(m_model.style(row, column.item).bold), text, width));
    }
    return height;
}

int RowPainter::layOutPreview(int row, QTextLayout &layout) const
{
    const ListRecord *record = m_model.row(row).record;
    if (!m_look.previewVisible || m_look.previewLineCount <= 0 || !record || record->preview.isEmpty())
        return 0;

    const QMargins indent = m_look.previewIndent;
    const int width = std::max(m_columns.totalWidth() - indent.left() - indent.right(), minimumPreviewWidth);
    layout.setFont(m_font);
    layout.setText(QString(record->preview).remove(u'\r').replace(u'\n', QChar::LineSeparator));
    layout.beginLayout();
    int bottom = indent.top();
    for (QTextLine line;
         layout.lineCount() < m_look.previewLineCount && (line = layout.createLine()).isValid();) {
        line.setLineWidth(width);
        line.setPosition(QPoint(indent.left(), bottom));
        bottom += qCeil(line.height());
    }
    layout.endLayout();
    return bottom + indent.bottom();
}

bool RowPainter::wraps(const ListColumn &column) const
{
    return !m_look.fixedHeight && column.has(ListColumn::WordBreak) && m_columns.shownWidth(column) > 0;
}

QFont RowPainter::font(bool bold) const
{
    QFont font = m_font;
    if (bold)
        font.setBold(true);
    return font;
}

void RowPainter::paintGroup(QPainter &painter, int row, const QRect &rect, const RowState &state) const
{
    const ItemStyle style = m_model.style(row, -1);
    painter.fillRect(rect, backColor(style, state, Role::Shade));
    drawEdges(painter, rect, Qt::BottomEdge, Theme::color(Role::Border));

    const QRect arrow = groupArrowRect(row, rect);
    painter.setPen(colorOr(style.fore, Role::Text));
    drawArrow(painter, QRectF(arrow).center(), m_model.isGroupOpen(row) ? Qt::DownArrow : Qt::RightArrow);

    painter.setFont(font(true));
    drawLine(painter, QRect(arrow.topRight(), rect.bottomRight()), Qt::AlignLeft,
             m_model.index(row, 0).data().toString());
    if (state.focusedColumn >= 0)
        drawEdges(painter, rect, allEdges, Theme::color(Role::Accent));
}

void RowPainter::paintRecord(QPainter &painter, int row, const QRect &rect, const RowState &state) const
{
    QTextLayout previewLines;
    const int preview = layOutPreview(row, previewLines);
    const QColor grid = Theme::color(Role::Grid);
    QRect focus;
    QRect cell(rect.left(), rect.top(), 0, rect.height() - preview);
    for (int position = 0; position < m_columns.all().size(); ++position) {
        const ListColumn &column = m_columns.all()[position];
        cell.moveLeft(cell.right() + 1);
        cell.setWidth(m_columns.shownWidth(column));
        if (cell.isEmpty() || cell.right() < 0 || cell.left() >= painter.window().width())
            continue;

        const ItemStyle style = m_model.style(row, column.item);
        painter.fillRect(cell.adjusted(0, 0, 0, preview), backColor(style, state, Role::Base));
        paintItem(painter, row, position, cell, style);
        if (m_look.gridLines & Qt::Vertical)
            drawEdges(painter, cell, Qt::RightEdge, grid);
        if (position == state.focusedColumn)
            focus = cell;
    }

    if (preview > 0) {
        painter.setPen(Theme::color(Role::MutedText));
        previewLines.draw(&painter, QPoint(rect.left(), cell.bottom() + 1));
    }
    if (m_look.gridLines & Qt::Horizontal)
        drawEdges(painter, rect, Qt::BottomEdge, grid);
    if (!focus.isEmpty())
        drawEdges(painter, focus, allEdges, Theme::color(Role::Accent));
}

void RowPainter::paintItem(QPainter &painter, int row, int position, const QRect &rect,
                           const ItemStyle &style) const
{
    const ListColumn &column = m_columns.all()[position];
    const QModelIndex index = m_model.index(row, position);
    const QRect place =
        column.has(ListColumn::AlignTop) ? QRect(rect.topLeft(), QSize(rect.width(), lineHeight())) : rect;
    painter.setPen(style.fore.isValid() ? style.fore : colorOr(m_look.textColor, Role::Text));

    if (column.has(ListColumn::Flag)) {
        if (!index.data(Qt::EditRole).toBool())
            return;
        if (const QIcon icon = m_columns.icon(column); !icon.isNull())
            icon.paint(&painter, iconRect(place));
        else
            drawTick(painter, place);
        return;
    }

    const Qt::Alignment alignment = column.has(ListColumn::AlignRight)    ? Qt::AlignRight
                                    : column.has(ListColumn::AlignCenter) ? Qt::AlignHCenter
                                                                          : Qt::AlignLeft;
    QString text = index.data().toString();
    painter.setFont(font(style.bold));
    if (wraps(column))
        painter.drawText(paddedRect(rect), alignment | Qt::AlignVCenter | Qt::TextWordWrap, text);
    else
        drawLine(painter, place, alignment, text.replace(u'\n', u' '));
}
