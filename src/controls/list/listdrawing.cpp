#include "controls/list/listdrawing.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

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

int spareWidth(const QString &text, const QFontMetrics &metrics, const QRect &cell)
{
    return paddedRect(cell, 0).width() - metrics.horizontalAdvance(text);
}

} // namespace

void drawEdges(QPainter &painter, const QRect &rect, Qt::Edges edges, const QColor &color)
{
    // A whole number of device pixels, so that lines are even at a fractional screen scale.
    const qreal scale = painter.device()->devicePixelRatioF();
    const qreal line = std::max(std::floor(scale), 1.0) / scale;
    const QRectF area(rect);
    if (edges & Qt::LeftEdge)
        painter.fillRect(QRectF(area.left(), area.top(), line, area.height()), color);
    if (edges & Qt::TopEdge)
        painter.fillRect(QRectF(area.left(), area.top(), area.width(), line), color);
    if (edges & Qt::RightEdge)
        painter.fillRect(QRectF(area.right() - line, area.top(), line, area.height()), color);
    if (edges & Qt::BottomEdge)
        painter.fillRect(QRectF(area.left(), area.bottom() - line, area.width(), line), color);
}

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
    const QFontMetrics metrics = painter.fontMetrics();
    const int flags = alignment | Qt::AlignVCenter | Qt::TextSingleLine;
    if (const int spare = spareWidth(text, metrics, cell); spare >= 0) {
        painter.drawText(paddedRect(cell, std::min(spare / 2, padding)), flags, text);
    } else {
        const QRect place = paddedRect(cell).adjusted(0, 0, padding, 0);
        painter.drawText(place, flags, metrics.elidedText(text, Qt::ElideRight, place.width()));
    }
}

bool fits(const QString &text, const QFont &font, const QRect &cell)
{
    return spareWidth(text, QFontMetrics(font), cell) >= 0;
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
