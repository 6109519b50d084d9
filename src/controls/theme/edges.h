#pragma once

#include <Qt>

class QColor;
class QPainter;
class QRect;

constexpr Qt::Edges allEdges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

/// Draws lines just inside the \a edges of \a rect. They are a whole number of the screen's pixels wide, so
/// that all look alike at a fractional scale.
void drawEdges(QPainter &painter, const QRect &rect, Qt::Edges edges, const QColor &color, int width = 1);
