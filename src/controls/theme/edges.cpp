#include "controls/theme/edges.h"

#include <QPainter>

void drawEdges(QPainter &painter, const QRect &rect, Qt::Edges edges, const QColor &color, int width)
{
    const qreal scale = painter.device()->devicePixelRatio();
    const qreal line = qMax(1, int(width * scale)) / scale;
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
