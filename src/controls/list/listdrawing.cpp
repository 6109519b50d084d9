#include "controls/list/listdrawing.h"

#include <QPainter>

#include <algorithm>

namespace ListDrawing {
namespace {

void drawStroke(QPainter &painter, const QPointF &center, const QPolygonF &points)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(painter.pen().color(), 1.3));
    painter.drawPolyline(points.translated(center));
    painter.restore();
}

int spareWidth(const QString &text, const QFont &font, const QRect &cell)
{
    return paddedRect(cell, 0).width() - QFontMetrics(font).horizontalAdvance(text);
}

QFont tightened(QFont font)
{
    font.setLetterSpacing(QFont::PercentageSpacing, 93);
    return font;
}

} // namespace

void drawArrow(QPainter &painter, const QPointF &center, Qt::ArrowType direction)
{
    const int angle = direction == Qt::UpArrow ? 180 : direction == Qt::RightArrow ? -90 : 0;
    drawStroke(painter, center, QTransform().rotate(angle).map(QPolygonF({{-3, -1.5}, {0, 1.5}, {3, -1.5}})));
}

void drawTick(QPainter &painter, const QRect &cell)
{
    drawStroke(painter, QRectF(cell).center(), QPolygonF({{-4.5, 0}, {-1.5, 3}, {4, -3.5}}));
}

void drawLine(QPainter &painter, const QRect &cell, Qt::Alignment alignment, const QString &text)
{
    const QFont font = painter.font();
    const int flags = alignment | Qt::AlignVCenter | Qt::TextSingleLine;
    int spare = spareWidth(text, font, cell);
    if (spare < 0 && fits(text, font, cell)) {
        painter.setFont(tightened(font));
        spare = spareWidth(text, painter.font(), cell);
    }
    if (spare >= 0) {
        painter.drawText(paddedRect(cell, std::min(spare / 2, padding)), flags, text);
    } else {
        const QRect place = paddedRect(cell).adjusted(0, 0, padding, 0);
        painter.drawText(place, flags, painter.fontMetrics().elidedText(text, Qt::ElideRight, place.width()));
    }
    painter.setFont(font);
}

bool fits(const QString &text, const QFont &font, const QRect &cell)
{
    return spareWidth(text, tightened(font), cell) >= 0;
}

QRect paddedRect(const QRect &cell, int margin)
{
    return cell.adjusted(margin, 0, -margin - 1, 0);
}

QRect iconRect(const QRect &cell)
{
    return {cell.left() + (cell.width() - iconSize) / 2, cell.top() + (cell.height() - iconSize) / 2,
            iconSize, iconSize};
}

} // namespace ListDrawing
