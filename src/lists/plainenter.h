#pragma once

#include <QKeyEvent>

/// Whether \a event is Enter without Shift, Control or Alt, which some lists do not act on.
inline bool isPlainEnter(const QKeyEvent &event)
{
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
           && !(event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}
