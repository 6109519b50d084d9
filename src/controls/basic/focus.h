#pragma once

#include <QWidget>

// Where the focus goes. Widgets are made late, and move between frames and drop-downs, so Qt's focus chain
// says little about the screen. These functions read the tree of widgets instead, each time anew.

/// A widget that orders its children itself. Those of any other are visited in the order of their making.
class FocusContainer
{
public:
    /// Its children in the order of the Tab key. Hidden ones and null pointers do no harm.
    virtual QWidgetList partsInTabOrder() const = 0;
    /// The part that focusInto() tries first.
    virtual QWidget *mainPart() const { return nullptr; }

protected:
    ~FocusContainer() = default;
};

/// Whether the widget that has its window's focus, or gets it when the window is active, is in \a root.
bool holdsFocus(const QWidget &root);

/// Whether \a widget is there, on the screen and enabled.
bool canTakeFocus(const QWidget *widget);

/// Where Tab stops in \a root now, in order.
QWidgetList tabStops(QWidget &root);

/// Gives the focus to something in \a root that a click could give it to, such as a field or a list: to the
/// one that had it last, or else to the first. Returns false if there is none.
bool focusInto(QWidget &root);

/// For focusNextPrevChild(): moves the focus in \a window as Tab or Shift+Tab does. Qt also asks for that
/// when the focused widget has been hidden, and then the focus goes into what is left around it.
bool focusNextStop(QWidget &window, bool forward);
