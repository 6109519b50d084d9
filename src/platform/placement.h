#pragma once

#include <QRect>

class QWidget;

// Where windows stand. All rectangles include the window's frame and are in logical pixels.

/// The primary screen without its task bars.
QRect workArea();

/// The rectangle of \a position and \a size if a user could work with a window there, and otherwise the
/// nearest thing to it in the work area. Any numbers will do.
QRect usableRectangle(QPoint position, QSize size);

/// What a maximised window returns to: \a rectangle, or a smaller one if that fills the screen as well.
QRect rectangleBehindMaximised(const QRect &rectangle);

QRect outerRectangle(const QWidget &window);

/// Puts \a window into its normal state and this rectangle, without showing it. A frame has no known size
/// until the window stands on the screen in its normal state, so the last correction may wait for that.
void setOuterRectangle(QWidget &window, const QRect &rectangle);
