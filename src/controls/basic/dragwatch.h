#pragma once

#include <QObject>

#include <functional>

/// Tells a widget when a press of the left button on it will not be followed by a release: the user has
/// pressed Escape, a menu or a dialog has taken the mouse, or the widget has been hidden.
class DragWatch : public QObject
{
    Q_OBJECT

public:
    /// Calls \a cancel in these cases. The watch is a child of \a widget.
    DragWatch(QWidget *widget, std::function<void()> cancel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool losesMouse(const QObject &watched, const QEvent &event) const;
    void setHeld(bool held);

    const std::function<void()> m_cancel;
    bool m_held = false;
};
