#include "controls/basic/dragwatch.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

bool isOfLeftButton(const QEvent &event, QEvent::Type type)
{
    return event.type() == type && static_cast<const QMouseEvent &>(event).button() == Qt::LeftButton;
}

bool isOfEscape(const QEvent &event, QEvent::Type type)
{
    return event.type() == type && static_cast<const QKeyEvent &>(event).key() == Qt::Key_Escape;
}

} // namespace

DragWatch::DragWatch(QWidget *widget, std::function<void()> cancel)
    : QObject(widget)
    , m_cancel(std::move(cancel))
{
    widget->installEventFilter(this);
}

/// Sees the widget's events and, while the button is held, those of the whole application.
bool DragWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_held) {
        if (isOfLeftButton(*event, QEvent::MouseButtonPress)
            || isOfLeftButton(*event, QEvent::MouseButtonDblClick))
            setHeld(true);
        return false;
    }

    const bool isEscape = isOfEscape(*event, QEvent::KeyPress);
    if (watched == parent() && isOfLeftButton(*event, QEvent::MouseButtonRelease)) {
        setHeld(false);
    } else if (isEscape || losesMouse(*watched, *event)) {
        setHeld(false);
        m_cancel();
    }
    return isEscape;
}

bool DragWatch::losesMouse(const QObject &watched, const QEvent &event) const
{
    switch (event.type()) {
    case QEvent::Show:
        return watched.isWidgetType() && static_cast<const QWidget &>(watched).windowType() == Qt::Popup;
    case QEvent::Hide:
    case QEvent::WindowBlocked:
        return &watched == parent();
    case QEvent::MouseMove: // Another program has had the release.
        return !static_cast<const QMouseEvent &>(event).buttons().testFlag(Qt::LeftButton);
    default:
        return false;
    }
}

void DragWatch::setHeld(bool held)
{
    m_held = held;
    if (held)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}
