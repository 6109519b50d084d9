#pragma once

#include "controls/basic/dragwatch.h"
#include "controls/list/headergeometry.h"

#include <QWidget>

#include <memory>

class ColumnCaption;
class ColumnSet;
class HeaderDrag;

/// The head of a list: the group-by box and the row of column headers. Escape cancels a drag in it.
class ListHeader : public QWidget
{
    Q_OBJECT

public:
    /// Stands at the top left of \a list.
    ListHeader(ColumnSet &columns, QWidget *list);
    ~ListHeader() override;

    bool isRowVisible() const { return m_rowVisible; }
    void setRowVisible(bool visible);
    bool isGroupBoxVisible() const { return m_groupBoxVisible; }
    void setGroupBoxVisible(bool visible);
    /// How far the columns are scrolled to the left.
    void setOffset(int offset);
    QRect headerRect(int item) const { return m_geometry.headerRect(item); }

signals:
    void columnOrderChanged();
    void columnWidthChanged(int item);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void relayout();
    void placeCaptions();
    ColumnCaption *captionAt(QPoint point) const;
    void hover(QPoint point);
    std::unique_ptr<HeaderDrag> takeDrag();
    void cancelDrag();

    ColumnSet &m_columns;
    HeaderGeometry m_geometry;
    QList<ColumnCaption *> m_captions; ///< In the order of the geometry's; spare ones are kept, hidden.
    std::unique_ptr<HeaderDrag> m_drag;
    DragWatch m_dragWatch{this, [this] { cancelDrag(); }};
    int m_offset = 0;
    bool m_rowVisible = true;
    bool m_groupBoxVisible = false;
};
