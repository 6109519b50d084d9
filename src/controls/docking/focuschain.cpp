#include "controls/docking/focuschain.h"

#include <QWidget>

bool holdsFocus(const QWidget &root)
{
    return root.isAncestorOf(root.window()->focusWidget());
}

QWidgetList tabStops(const QWidget &root)
{
    QWidgetList stops;
    const QWidget *window = root.window();
    for (QWidget *next = window->nextInFocusChain(); next != window; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && !next->focusProxy() && root.isAncestorOf(next))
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
