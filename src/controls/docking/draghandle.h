#pragma once

#include "controls/basic/dragwatch.h"

#include <QWidget>

#include <optional>

/// A widget that can be dragged with the left mouse button. A DragWatch cancels the drag.
class DragHandle : public QWidget
{
    Q_OBJECT

public:
    /// A drag starts once the pointer has moved \a threshold pixels.
    DragHandle(int threshold, QWidget *parent);

    bool isDragging() const { return m_dragging; }

signals:
    void dragStarted();
    /// The pointer is at \a globalPosition, \a offset away from where the button went down.
    void dragMoved(QPoint globalPosition, QPoint offset);
    void dragEnded(bool cancelled);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void endDrag(bool cancelled);

    const int m_threshold;
    std::optional<QPoint> m_pressedAt;
    bool m_dragging = false;
    DragWatch m_watch{this, [this] { endDrag(true); }};
};
