#include "controls/bars/bar.h"

#include "controls/bars/baraccessibility.h"
#include "controls/basic/focus.h"
#include "controls/theme/edges.h"
#include "controls/theme/theme.h"

#include <QKeyEvent>
#include <QPainter>

#include <optional>

namespace {

QRect globalRect(const QWidget &widget)
{
    return {widget.mapToGlobal(QPoint()), widget.size()};
}

/// How far \a to lies from \a from for an arrow \a key: first along the arrow, then across it. Nothing if the
/// arrow does not lead there; left and right stay in their row.
std::optional<std::pair<int, int>> distance(const QRect &from, const QRect &to, int key)
{
    const QPoint offset = to.topLeft() - from.topLeft();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        const int gap = key == Qt::Key_Down ? to.top() - from.bottom() : from.top() - to.bottom();
        // Controls of one row may differ in height by a few pixels.
        const int rows = gap / (from.height() / 2 + 1);
        return gap > 0 ? std::optional(std::pair(rows, std::abs(offset.x()))) : std::nullopt;
    }
    const int gap = key == Qt::Key_Right ? to.left() - from.right() : from.left() - to.right();
    const bool inRow = to.top() <= from.bottom() && from.top() <= to.bottom();
    return gap > 0 && inRow ? std::optional(std::pair(gap, std::abs(offset.y()))) : std::nullopt;
}

QWidget *neighbour(const QWidgetList &widgets, QWidget &current, int key)
{
    QWidget *nearest = nullptr;
    std::optional<std::pair<int, int>> least;
    for (QWidget *widget : widgets) {
        const auto way = distance(globalRect(current), globalRect(*widget), key);
        if (way && (!least || way < least)) {
            nearest = widget;
            least = way;
        }
    }
    if (nearest || key == Qt::Key_Up || key == Qt::Key_Down)
        return nearest;
    const qsizetype step = key == Qt::Key_Right ? 1 : widgets.size() - 1;
    return widgets[(widgets.indexOf(&current) + step) % widgets.size()];
}

} // namespace

Bar::Bar(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    installBarAccessibility();
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Bar::focusByKeyboard(QWidget &widget)
{
    widget.window()->setAttribute(Qt::WA_KeyboardFocusChange);
    widget.setFocus(Qt::ShortcutFocusReason);
    widget.update();
}

void Bar::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const QWidgetList widgets = tabStops(*this);
    if (key < Qt::Key_Left || key > Qt::Key_Down || !widgets.contains(focusWidget()))
        QWidget::keyPressEvent(event);
    else if (QWidget *next = neighbour(widgets, *focusWidget(), key))
        focusByKeyboard(*next);
}

void Bar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(Theme::Role::Panel));
    drawEdges(painter, rect(), borders(), Theme::color(Theme::Role::Border));
}
