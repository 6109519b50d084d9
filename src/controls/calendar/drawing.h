#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

class QPainter;
class QToolButton;
class QWidget;

/// The geometry, strokes and buttons that the date picker and the calendar have in common.
namespace Drawing {

/// One of the equal cells that fill \a area without a gap.
QRect cell(const QRect &area, int column, int columns, int row = 0, int rows = 1);

QFont bold(QFont font);
/// \a font, or a smaller one if \a text would not fit into \a room.
QFont fitted(QFont font, const QString &text, QSize room);
QColor faded(QColor color, float opacity);

/// One line of \a text from the left of \a rect, shortened if it is too long.
void elidedText(QPainter &painter, const QRect &rect, const QString &text);
void fillRounded(QPainter &painter, const QRectF &rect, const QColor &color);
/// An outline just inside \a rect.
void frameRounded(QPainter &painter, const QRectF &rect, const QColor &color, qreal width = 1);

/// A flat button that takes the focus from Tab but not from a click.
QToolButton *flatButton(const QString &caption, QWidget *parent);
/// A flat button with an arrow in place of its \a caption, which repeats while it is held.
QToolButton *arrowButton(Qt::ArrowType arrow, const QString &caption, QWidget *parent);

} // namespace Drawing
