#include "controls/list/headerdrag.h"

#include "controls/list/columnset.h"
#include "controls/theme/edges.h"
#include "controls/theme/theme.h"

#include <QApplication>
#include <QPainter>

EdgeDrag::EdgeDrag(ColumnSet &columns, const HeaderGeometry::Grip &grip, QPoint start)
    : m_columns(columns)
    , m_grip(grip)
    , m_start(start)
    , m_startWidth(columns.column(grip.item).width)
{
    // Otherwise the column would grow to the left, and its edge stay behind the pointer.
    m_columns.holdAutoSize(grip.afterAutoSize);
}

void EdgeDrag::moveTo(QPoint point)
{
    const int width = m_startWidth + m_grip.direction * (point.x() - m_start.x());
    m_columns.setWidth(item(), m_columns.draggedWidth(item(), width));
}

HeaderDrag::Outcome EdgeDrag::finish(QPoint point)
{
    moveTo(point);
    m_columns.holdAutoSize(false);
    return m_columns.column(item()).width == m_startWidth ? Outcome::Nothing : Outcome::Resized;
}

void EdgeDrag::cancel()
{
    finish(m_start);
}

/// Shows the dragged caption and where it would land. It is a window of its own, so that the caption can
/// follow the pointer beyond the list and its frames, and it shows only those two parts.
class CaptionDrag::Overlay : public QWidget
{
public:
    Overlay(QWidget &list, const QPixmap &picture)
        : QWidget(&list, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput)
        , m_list(list)
        , m_picture(picture)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_ShowWithoutActivating);
    }

    /// Both in the list's coordinates.
    void present(const QRect &caption, const QRect &marker)
    {
        const QPoint origin = m_list.mapToGlobal(QPoint());
        const QRect area = caption.translated(origin) | marker.translated(origin);
        const QPoint offset = origin - area.topLeft();
        m_caption = caption.translated(offset);
        m_marker = marker.translated(offset);
        setGeometry(area);
        setMask(QRegion(m_caption) + m_marker);
        update();
        show();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QColor accent = Theme::color(Theme::Role::Accent);
        painter.drawPixmap(m_caption.topLeft(), m_picture);
        drawEdges(painter, m_caption, allEdges, accent);
        painter.fillRect(m_marker, accent);
    }

private:
    const QWidget &m_list;
    const QPixmap m_picture;
    QRect m_caption;
    QRect m_marker;
};

CaptionDrag::CaptionDrag(ColumnSet &columns, const HeaderGeometry &geometry,
                         const HeaderGeometry::Caption &caption, QPoint start, QWidget &list,
                         const QPixmap &picture)
    : m_columns(columns)
    , m_geometry(geometry)
    , m_caption(caption)
    , m_start(start)
    , m_overlay(new Overlay(list, picture))
{}

CaptionDrag::~CaptionDrag()
{
    // A drag also ends when its list is hidden, and then Qt is walking through the list's children.
    if (m_overlay) {
        m_overlay->hide();
        m_overlay->deleteLater();
    }
}

void CaptionDrag::moveTo(QPoint point)
{
    if (m_overlay->isHidden() && (point - m_start).manhattanLength() < QApplication::startDragDistance())
        return;
    const std::optional<HeaderGeometry::Gap> gap = gapAt(point);
    m_overlay->present(m_caption.rect.translated(point - m_start), gap ? gap->marker : QRect());
}

HeaderDrag::Outcome CaptionDrag::finish(QPoint point)
{
    moveTo(point);
    if (m_overlay->isHidden()) {
        if (m_caption.inGroupBox || !m_columns.column(item()).has(ListColumn::NotSortable))
            m_columns.toggleSorting(item());
        return Outcome::Nothing;
    }

    const QList<int> before = arrangement();
    const std::optional<HeaderGeometry::Gap> gap = gapAt(point);
    if (gap && gap->inGroupBox) {
        m_columns.group(item(), gap->index);
    } else {
        if (gap && !gap->marker.intersects(m_geometry.headerRect(item()).adjusted(-1, 0, 1, 0)))
            m_columns.move(item(), gap->index);
        if (m_caption.inGroupBox)
            m_columns.ungroup(item());
    }
    return arrangement() == before ? Outcome::Nothing : Outcome::Reordered;
}

std::optional<HeaderGeometry::Gap> CaptionDrag::gapAt(QPoint point) const
{
    const std::optional<HeaderGeometry::Gap> gap = m_geometry.gapAt(point, m_columns);
    const bool refused = gap && gap->inGroupBox && m_columns.column(item()).has(ListColumn::NotGroupable);
    return refused ? std::nullopt : gap;
}

/// The items of the columns, followed by those of the grouping.
QList<int> CaptionDrag::arrangement() const
{
    QList<int> items;
    for (const ListColumn &column : m_columns.all())
        items.append(column.item);
    return items + m_columns.groupItems();
}
