#include "controls/basic/focus.h"

#include <QScrollArea>

#include <algorithm>
#include <functional>

namespace {

/// Adds \a widget and all that shows in it to \a widgets, in the order of the Tab key.
void collect(QWidget &widget, QWidgetList &widgets)
{
    widgets.append(&widget);
    const auto *container = dynamic_cast<const FocusContainer *>(&widget);
    const QWidgetList parts =
        container ? container->partsInTabOrder() : widget.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *part : parts) {
        if (part && part->isVisible() && !part->isWindow())
            collect(*part, widgets);
    }
}

bool isTabStop(const QWidget *widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() && canTakeFocus(widget);
}

bool takesClicks(const QWidget *widget)
{
    return widget->focusPolicy() & Qt::ClickFocus;
}

void giveFocus(QWidget &widget, Qt::FocusReason reason)
{
    widget.setFocus(reason);
    for (QWidget *ancestor = &widget; ancestor; ancestor = ancestor->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(ancestor))
            area->ensureWidgetVisible(&widget, 0, 0);
    }
}

} // namespace

bool holdsFocus(const QWidget &root)
{
    return root.isAncestorOf(root.window()->focusWidget());
}

bool canTakeFocus(const QWidget *widget)
{
    return widget && widget->isVisible() && widget->isEnabled() && !widget->size().isEmpty();
}

QWidgetList tabStops(QWidget &root)
{
    QWidgetList widgets;
    collect(root, widgets);
    widgets.removeIf(std::not_fn(isTabStop));
    return widgets;
}

bool focusInto(QWidget &root)
{
    QWidget *target = root.focusWidget();
    if (!canTakeFocus(target) || !takesClicks(target)) {
        const auto *container = dynamic_cast<const FocusContainer *>(&root);
        if (container && container->mainPart() && focusInto(*container->mainPart()))
            return true;
        const QWidgetList stops = tabStops(root);
        const auto first = std::ranges::find_if(stops, takesClicks);
        if (first == stops.end())
            return false;
        target = *first;
    }
    giveFocus(*target, Qt::OtherFocusReason);
    return true;
}

bool focusNextStop(QWidget &window, bool forward)
{
    QWidget *const current = window.focusWidget();
    for (QWidget *around = current && !current->isVisible() ? current : nullptr; around;
         around = around->parentWidget()) {
        if (focusInto(*around))
            return true;
    }

    QWidgetList widgets;
    collect(window, widgets);
    if (!forward)
        std::ranges::reverse(widgets);
    std::ranges::rotate(widgets, widgets.begin() + widgets.indexOf(current) + 1);
    const auto next = std::ranges::find_if(widgets, isTabStop);
    if (next != widgets.end())
        giveFocus(**next, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return next != widgets.end();
}
