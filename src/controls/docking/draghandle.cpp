#include "controls/docking/draghandle.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

DragHandle::DragHandle(int threshold, QWidget *parent)
    : QWidget(parent)
    , m_threshold(threshold)
{}

void DragHandle::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressedAt = event->globalPosition().toPoint();
}

void DragHandle::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressedAt)
        return;
    const QPoint position = event->globalPosition().toPoint();
    const QPoint offset = position - *m_pressedAt;
    if (!m_dragging) {
        if (offset.manhattanLength() < m_threshold)
            return;
        m_dragging = true;
        qApp->installEventFilter(this); // Escape goes to whichever widget has the focus.
        emit dragStarted();
    }
    emit dragMoved(position, offset);
}

void DragHandle::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        endDrag(false);
}

void DragHandle::hideEvent(QHideEvent *)
{
    endDrag(true);
}

bool DragHandle::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
        return false;
    endDrag(true);
    return true;
}

void DragHandle::endDrag(bool cancelled)
{
    m_pressedAt.reset();
    if (!std::exchange(m_dragging, false))
        return;
    qApp->removeEventFilter(this);
    update();
    emit dragEnded(cancelled);
}
