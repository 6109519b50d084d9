#pragma once

#include <QWidgetList>

/// Whether the widget that has its window's focus, or gets it when the window is active, is in \a root.
bool holdsFocus(const QWidget &root);

/// \a root and its descendants as far as Tab would stop at them if they were visible, in tab order.
QWidgetList tabStops(const QWidget &root);

/// Gives the focus to the widget in \a root that had it last, or else to the first that takes it.
/// Returns false if none does.
bool focusInto(const QWidget &root);
