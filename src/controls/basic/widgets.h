#pragma once

#include "controls/basic/dragwatch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QFontInfo>
#include <QLineEdit>
#include <QWidget>

/// Creates a control under its name; for the initialiser lists of forms.
template<typename Control, typename... Arguments>
Control *make(const char *name, Arguments &&...arguments)
{
    auto *control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

/// The same for a control that stays hidden when its form is shown.
template<typename Control, typename... Arguments>
Control *makeHidden(const char *name, Arguments &&...arguments)
{
    auto *control = make<Control>(name, std::forward<Arguments>(arguments)...);
    control->hide();
    return control;
}

/// Gives \a field a text that is seen from its beginning, even if it is too long.
inline void setTextFromStart(QLineEdit &field, const QString &text)
{
    field.setText(text);
    field.setCursorPosition(0);
}

/// Lets \a button click again and again while it is held, but not once it has lost the mouse.
inline void repeatWhileHeld(QAbstractButton *button)
{
    button->setAutoRepeat(true);
    new DragWatch(button, [button] { button->setDown(false); });
}

/// Whether \a event takes the focus from one control to another, rather than lending it to a menu, a
/// drop-down list or another window and taking it back.
inline bool movesBetweenControls(const QFocusEvent &event)
{
    return event.reason() != Qt::PopupFocusReason && event.reason() != Qt::ActiveWindowFocusReason
           && !QApplication::activePopupWidget();
}

/// \a font at \a factor times the size in which \a model shows. A model that shows in no size, as on a
/// machine without fonts, leaves \a font as it is: a size derived from none comes out at zero or below.
inline QFont sizedAfter(QFont font, const QFont &model, qreal factor)
{
    if (const qreal points = QFontInfo(model).pointSizeF() * factor; points > 0)
        font.setPointSizeF(points);
    return font;
}
