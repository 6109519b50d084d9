#include "controls/docking/draghandle.h"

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
        emit dragStarted();
    }
    emit dragMoved(position, offset);
}

void DragHandle::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        endDrag(false);
}

void DragHandle::endDrag(bool cancelled)
{
    m_pressedAt.reset();
    if (!std::exchange(m_dragging, false))
        return;
    update();
    emit dragEnded(cancelled);
}
