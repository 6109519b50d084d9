#include "platform/drawinglock.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace {

/// Holds back the requests to repaint one window for as long as it lives. QWidget::setUpdatesEnabled()
/// would visit every child twice and end in a repaint of the whole window.
class Freeze : public QObject
{
    Q_OBJECT

public:
    explicit Freeze(QWidget &window)
        : QObject(&window)
    {
        window.installEventFilter(this);
    }

    static Freeze *of(const QWidget *window)
    {
        return window->findChild<Freeze *>({}, Qt::FindDirectChildrenOnly);
    }

    void end()
    {
        if (m_isRepaintDue)
            QCoreApplication::postEvent(parent(), new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
        delete this;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const bool isRequest = event->type() == QEvent::UpdateRequest;
        m_isRepaintDue |= isRequest;
        return isRequest;
    }

private:
    bool m_isRepaintDue = false;
};

} // namespace

void DrawingLock::lockWindow(QWidget &window)
{
    if (!isHeld())
        new Freeze(*window.window());
}

void DrawingLock::lockAll(QWidget *window)
{
    if (isHeld())
        return;
    for (QWidget *candidate : QApplication::topLevelWidgets()) {
        if (candidate->isVisible() || (window && candidate == window->window()))
            new Freeze(*candidate);
    }
}

void DrawingLock::release()
{
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (Freeze *freeze = Freeze::of(window))
            freeze->end();
    }
}

bool DrawingLock::isHeld()
{
    return std::ranges::any_of(QApplication::topLevelWidgets(), &Freeze::of);
}

#include "drawinglock.moc"
