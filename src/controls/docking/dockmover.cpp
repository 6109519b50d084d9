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
    connect(frame.splitter(), &DragHandle::dragStarted, this, [this] {
        for (const DockGroup &group : m_model.groups())
            m_wantedBeforeDrag.insert(&group.head(), group.wanted);
    });
    connect(frame.splitter(), &DragHandle::dragEnded, this, [this](bool cancelled) {
        if (cancelled)
            restoreSizes();
        m_wantedBeforeDrag.clear();
    });

    connect(frame.caption(), &DragHandle::dragMoved, this,
            [this, &frame](QPoint position) { aim(frame, m_host.mapFromGlobal(position)); });
    connect(frame.caption(), &DragHandle::dragEnded, this,
            [this, &frame](bool cancelled) { drop(frame, cancelled); });
}

DockGeometry DockMover::geometryOf(const DockGroups &groups, const DockPane *favoured) const
{
    return {m_host.rect(), groups, m_host.fontMetrics(), favoured};
}

void DockMover::restoreSizes()
{
    for (const auto &[head, wanted] : std::as_const(m_wantedBeforeDrag).asKeyValueRange())
        m_model.groupOf(*head).wanted = wanted;
    emit m_model.changed();
}

void DockMover::resize(const DockPane &head, int extent)
{
    restoreSizes(); // Groups that gave way earlier in this drag can have their room back.
    DockGroup &resized = m_model.groupOf(head);
    resized.setWantedExtent(extent);

    // What the user gets to see is what they want from now on, of this group and of all that share its room.
    // Nothing is left to squeeze then, so the layout text alone gives the same picture again.
    const DockGeometry granted = geometryOf(m_model.groups(), &head);
    const Qt::Orientation axis = axisOf(resized.side);
    for (const auto &[other, place] : granted.frames.asKeyValueRange()) {
        DockGroup &group = m_model.groupOf(*other);
        if (other == &head || (axisOf(group.side) == axis && !group.autoHidden && !resized.autoHidden))
            group.setWantedExtent(std::max(0, extentOf(place.size(), axis) - DockMetrics::splitterThickness));
    }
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
        m_dropMark->setGeometry(geometryOf(groupsAfterMove(frame, side)).frames.value(&head));
        m_dropMark->raise();
    }
    m_dropMark->setVisible(moves);
}

void DockMover::drop(const PaneFrame &frame, bool cancelled)
{
    const std::optional<DockSide> target = std::exchange(m_target, std::nullopt);
    if (!target)
        return;
    m_dropMark->hide();
    if (!cancelled)
        m_model.setGroups(groupsAfterMove(frame, *target));
}

DockGroups DockMover::groupsAfterMove(const PaneFrame &frame, DockSide side) const
{
    DockGroups groups = m_model.groups();
    const auto position = findGroup(groups, frame.head());
    std::rotate(position, position + 1, groups.end()); // It lands next to the central widget.
    DockGroup &moved = groups.back();
    moved.side = side;
    const Qt::Orientation axis = axisOf(side);
    const int usual = moved.wantedExtent() > 0 ? moved.wantedExtent() : extentOf(m_host.size(), axis) / 3;
    moved.setWantedExtent(std::max(usual, extentOf(frame.neededSize(), axis)));
    return groups;
}
