#include "controls/docking/focuschain.h"

#include <QWidget>

namespace {

bool isTabStop(const QWidget &widget)
{
    return (widget.focusPolicy() & Qt::TabFocus) && !widget.focusProxy();
}

} // namespace

bool holdsFocus(const QWidget &root)
{
    return root.isAncestorOf(root.window()->focusWidget());
}

QWidgetList tabStops(const QWidget &root)
{
    QWidgetList stops;
    const QWidget *window = root.window();
    for (QWidget *next = window->nextInFocusChain(); next != window; next = next->nextInFocusChain()) {
        if (isTabStop(*next) && root.isAncestorOf(next))
            stops.append(next);
    }
    return stops;
}

bool focusInto(const QWidget &root)
{
    for (QWidget *candidate : QWidgetList{root.focusWidget(), root.focusProxy()} + tabStops(root)) {
        if (candidate && candidate->isVisible() && candidate->isEnabled()) {
            candidate->setFocus();
            return true;
        }
    }
    return false;
}

bool focusNextStop(const QWidget &window, bool forward)
{
    const auto step = forward ? &QWidget::nextInFocusChain : &QWidget::previousInFocusChain;
    const QWidget *start = window.focusWidget() ? window.focusWidget() : &window;
    for (QWidget *next = (start->*step)(); next != start; next = (next->*step)()) {
        if (isTabStop(*next) && next->isVisible() && next->isEnabled() && window.isAncestorOf(next)) {
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}
