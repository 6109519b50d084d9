#pragma once

#include "controls/list/headergeometry.h"

#include <QPointer>
#include <QWidget>

class ColumnSet;
class QPixmap;

/// What the user does in the head of a list between pressing the mouse button and letting it go.
class HeaderDrag
{
public:
    enum class Outcome { Nothing, Reordered, Resized };

    virtual ~HeaderDrag() = default;

    /// The column that the drag works on.
    virtual int item() const = 0;
    virtual void moveTo(QPoint point) = 0;
    virtual Outcome finish(QPoint point) = 0;
    /// Takes back what moveTo() has changed.
    virtual void cancel() {}
};

/// Drags the edge of a column, which follows at once.
class EdgeDrag : public HeaderDrag
{
public:
    EdgeDrag(ColumnSet &columns, const HeaderGeometry::Grip &grip, QPoint start);

    int item() const override { return m_grip.item; }
    void moveTo(QPoint point) override;
    Outcome finish(QPoint point) override;
    void cancel() override;

private:
    ColumnSet &m_columns;
    const HeaderGeometry::Grip m_grip;
    const QPoint m_start;
    const int m_startWidth;
};

/// Clicks a caption to sort, or drags it to another place: along the header row, into the group-by box or
/// out of it. Nothing changes before it is dropped.
class CaptionDrag : public HeaderDrag
{
public:
    /// The caption's \a picture follows the pointer from its place in \a list, as far as the screen reaches.
    CaptionDrag(ColumnSet &columns, const HeaderGeometry &geometry, const HeaderGeometry::Caption &caption,
                QPoint start, QWidget &list, const QPixmap &picture);
    ~CaptionDrag() override;

    int item() const override { return m_caption.item; }
    void moveTo(QPoint point) override;
    Outcome finish(QPoint point) override;

private:
    class Overlay;

    std::optional<HeaderGeometry::Gap> gapAt(QPoint point) const;
    QList<int> arrangement() const;

    ColumnSet &m_columns;
    const HeaderGeometry &m_geometry;
    const HeaderGeometry::Caption m_caption;
    const QPoint m_start;
    const QPointer<Overlay> m_overlay;
};
