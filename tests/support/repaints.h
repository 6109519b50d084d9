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

    QRegion region;
};
