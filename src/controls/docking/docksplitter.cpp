#include "controls/docking/docksplitter.h"

#include "controls/docking/dockgeometry.h"
#include "controls/theme/theme.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int keyStep = 10;

QPoint directionOf(int key)
{
    return {(key == Qt::Key_Right) - (key == Qt::Key_Left), (key == Qt::Key_Down) - (key == Qt::Key_Up)};
}

} // namespace

DockSplitter::DockSplitter(QWidget *frame)
    : DragHandle(1, frame)
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    connect(this, &DragHandle::dragStarted, this, [this] { m_extentBeforeDrag = groupExtent(); });
    connect(this, &DragHandle::dragMoved, this,
            [this](QPoint, QPoint offset) { request(m_extentBeforeDrag, offset); });
}

void DockSplitter::setSide(DockSide side)
{
    m_side = side;
    setCursor(axisOf(side) == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
}

void DockSplitter::keyPressEvent(QKeyEvent *event)
{
    const QPoint direction = directionOf(event->key());
    if (QPoint::dotProduct(direction, inwards(m_side)) != 0)
        request(groupExtent(), direction * keyStep);
    else
        event->ignore();
}

void DockSplitter::paintEvent(QPaintEvent *)
{
    using enum Theme::Role;
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(Border));
    const QRect inside =
        axisOf(m_side) == Qt::Horizontal ? rect().adjusted(1, 0, -1, 0) : rect().adjusted(0, 1, 0, -1);
    painter.fillRect(inside, Theme::color(hasFocus() || isDragging() ? Accent
                                          : underMouse()             ? Pressed
                                                                     : Window));
}

int DockSplitter::groupExtent() const
{
    return extentOf(parentWidget()->size(), axisOf(m_side)) - DockMetrics::splitterThickness;
}

void DockSplitter::request(int fromExtent, QPoint offset)
{
    emit extentRequested(fromExtent + QPoint::dotProduct(offset, inwards(m_side)));
}
