#pragma once

#include <QWidgetList>

/// Whether the widget that has its window's focus, or gets it when the window is active, is in \a root.
bool holdsFocus(const QWidget &root);

/// \a root and its descendants as far as Tab would stop at them if they were visible, in tab order.
QWidgetList tabStops(const QWidget &root);

/// Gives the focus to the widget in \a root that had it last, or else to the first that takes it.
/// Returns false if none does.
bool focusInto(const QWidget &root);

/// Moves the focus in \a window as Tab or Shift+Tab does; for the focusNextPrevChild() of a window that holds
/// docking panes. Qt's own walk also stops at a widget that merely passes the focus on. Such a widget cannot
/// be reordered with its pane, and would send the focus round in a small circle.
bool focusNextStop(const QWidget &window, bool forward);
