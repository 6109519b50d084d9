#pragma once

#include "controls/docking/dockside.h"
#include "controls/docking/draghandle.h"

/// The bar along the inner edge of a group, which resizes it by mouse or by the arrow keys.
class DockSplitter : public DragHandle
{
    Q_OBJECT

public:
    /// \a frame is what the splitter lies in and resizes.
    explicit DockSplitter(QWidget *frame);

    /// The side at which the group is docked.
    void setSide(DockSide side);

signals:
    /// The user wants the group to have \a extent, whatever its limits.
    void extentRequested(int extent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int groupExtent() const;
    void request(int fromExtent, QPoint offset);

    DockSide m_side = DockSide::Left;
    int m_extentBeforeDrag = 0;
};
