#include "controls/docking/dockmover.h"

#include "controls/docking/dockgeometry.h"
#include "controls/docking/docksplitter.h"
#include "controls/docking/panecaption.h"
#include "controls/docking/paneframe.h"
#include "controls/theme/theme.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

/// The tinted rectangle that shows where a dragged group will land.
class DropMark : public QWidget
{
public:
    explicit DropMark(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName("dropMark");
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QColor tint = Theme::color(Theme::Role::Accent);
        QPainter painter(this);
        painter.setPen(QPen(tint, 4));
        tint.setAlpha(70);
        painter.setBrush(tint);
        painter.drawRect(rect());
    }
};

/// The side of \a area that \a position is nearest to or furthest beyond, relative to the area's size.
DockSide nearestSide(QRect area, QPoint position)
{
    return std::ranges::min(dockSides, {}, [&](DockSide side) {
        const double extent = std::max(1, extentOf(area.size(), axisOf(side)));
        return QPoint::dotProduct(position - area.center(), inwards(side)) / extent;
    });
}

} // namespace

DockMover::DockMover(DockModel &model, QWidget &host)
    : m_model(model)
    , m_host(host)
{}

void DockMover::watch(PaneFrame &frame)
{
    const DockPane &head = frame.head();
    connect(frame.splitter(), &DockSplitter::extentRequested, this,
            [this, &head](int extent) { resize(head, extent); });
    connect(frame.splitter(), &DragHandle::dragStarted, this, [this, &head] {
        m_wantedBeforeDrag = head.group().wanted;
        m_resizedBeforeDrag = m_resizedLast;
    });
    connect(frame.splitter(), &DragHandle::dragEnded, this, [this, &head](bool cancelled) {
        if (!cancelled)
            return;
        m_model.groupOf(head).wanted = m_wantedBeforeDrag;
        m_resizedLast = m_resizedBeforeDrag;
        emit m_model.changed();
    });
    connect(frame.caption(), &DragHandle::dragMoved, this,
            [this, &frame](QPoint position) { aim(frame, m_host.mapFromGlobal(position)); });
    connect(frame.caption(), &DragHandle::dragEnded, this,
            [this, &head](bool cancelled) { drop(head, cancelled); });
}

DockGeometry DockMover::geometryOf(const DockGroups &groups) const
{
    return {m_host.rect(), groups, m_host.fontMetrics(), m_resizedLast};
}

void DockMover::resize(const DockPane &head, int extent)
{
    DockGroup &group = m_model.groupOf(head);
    m_resizedLast = &head;
    group.setWantedExtent(extent);
    // What the user gets to see is what they want from now on, not how far they pulled beyond it.
    const QSize granted = geometryOf(m_model.groups()).frames.value(&head).size();
    group.setWantedExtent(
        std::max(0, extentOf(granted, axisOf(group.side)) - DockMetrics::splitterThickness));
    emit m_model.changed();
}

void DockMover::aim(const PaneFrame &frame, QPoint position)
{
    const DockPane &head = frame.head();
    const DockSide side = nearestSide(geometryOf(m_model.groups()).central, position);
    const bool moves =
        side != head.group().side && m_host.rect().contains(position) && !frame.geometry().contains(position);
    m_target = moves ? std::optional(side) : std::nullopt;

    if (!m_dropMark)
        m_dropMark = new DropMark(&m_host);
    if (moves) {
        m_dropMark->setGeometry(geometryOf(groupsAfterMove(head, side)).frames.value(&head));
        m_dropMark->raise();
    }
    m_dropMark->setVisible(moves);
}

void DockMover::drop(const DockPane &head, bool cancelled)
{
    const std::optional<DockSide> target = std::exchange(m_target, std::nullopt);
    if (!target)
        return;
    m_dropMark->hide();
    if (!cancelled)
        m_model.setGroups(groupsAfterMove(head, *target));
}

DockGroups DockMover::groupsAfterMove(const DockPane &head, DockSide side) const
{
    DockGroups groups = m_model.groups();
    const auto position = findGroup(groups, head);
    std::rotate(position, position + 1, groups.end()); // It lands next to the central widget.
    DockGroup &moved = groups.back();
    moved.side = side;
    if (moved.wantedExtent() == 0)
        moved.setWantedExtent(extentOf(m_host.size(), axisOf(side)) / 3);
    return groups;
}
