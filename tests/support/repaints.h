#pragma once

#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

/// Gathers what of a widget is painted anew, which grab() cannot tell: it paints the whole widget itself.
struct Repaints : QObject
{
    explicit Repaints(QWidget &widget) { widget.installEventFilter(this); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<const QPaintEvent *>(event)->region();
        return false;
    }

    /// Whether all of \a rect has been painted anew. QRegion::contains() would already say so for a part.
    bool covers(const QRect &rect) const { return (QRegion(rect) - region).isEmpty(); }

    QRegion region;
};
