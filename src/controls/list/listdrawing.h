#pragma once

#include <Qt>

class QFont;
class QPainter;
class QPointF;
class QRect;
class QString;

// What the header and the rows of a list draw alike.

namespace ListDrawing {

constexpr int iconSize = 16;
/// The space between a text and the edge of its column.
constexpr int padding = 4;

/// How wide the chevron of drawArrow() is, with its stroke.
constexpr int arrowWidth = 8;

/// Draws a small chevron in the colour of the painter's pen.
void drawArrow(QPainter &painter, const QPointF &center, Qt::ArrowType direction);

/// Draws a tick in the middle of a cell, in the colour of the painter's pen.
void drawTick(QPainter &painter, const QRect &cell);

/// Draws one line of text in a cell. Before it is elided, it gives up its padding and is set tighter.
void drawLine(QPainter &painter, const QRect &cell, Qt::Alignment alignment, const QString &text);

/// Whether drawLine() can show \a text whole.
bool fits(const QString &text, const QFont &font, const QRect &cell);

/// The part of a cell inside its padding and its grid line.
QRect paddedRect(const QRect &cell, int margin = padding);

/// The place of an icon in the middle of a cell.
QRect iconRect(const QRect &cell);

} // namespace ListDrawing
