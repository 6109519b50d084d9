#include "controls/docking/dockmodel.h"

#include <algorithm>

void DockGroup::setWantedExtent(int extent)
{
    (axisOf(side) == Qt::Horizontal ? wanted.rwidth() : wanted.rheight()) = extent;
}

QList<DockPane *> DockGroup::openPanes() const
{
    QList<DockPane *> open = panes;
    open.removeIf([](const DockPane *pane) { return pane->isClosed(); });
    return open;
}

DockPane *DockGroup::front() const
{
    return selected && !selected->isClosed() ? selected : openPanes().value(0);
}

void DockGroup::remove(DockPane &pane)
{
    panes.removeOne(&pane);
    if (selected == &pane)
        selected = nullptr;
}

DockGroups::iterator findGroup(DockGroups &groups, const DockPane &pane)
{
    return std::ranges::find_if(groups, [&](const DockGroup &group) { return group.panes.contains(&pane); });
}

DockPane &DockModel::addPane(int id, DockSide side, int extent, QWidget *widget)
{
    DockPane &pane = m_panes.emplace_back(*this, id, widget);
    m_groups.push_back({.side = side, .panes = {&pane}});
    m_groups.back().setWantedExtent(extent);
    emit changed();
    return pane;
}

DockPane *DockModel::findPane(int id) const
{
    for (const DockGroup &group : m_groups) {
        if (const auto pane = std::ranges::find(group.panes, id, &DockPane::id); pane != group.panes.end())
            return *pane;
    }
    return nullptr;
}

void DockModel::setGroups(DockGroups groups)
{
    m_groups = std::move(groups);
    emit changed();
}

DockGroup &DockModel::groupOf(const DockPane &pane)
{
    return *findGroup(m_groups, pane);
}

void DockModel::attach(DockPane &pane, const DockPane &other)
{
    if (&pane == &other)
        return;
    groupOf(pane).remove(pane);
    groupOf(other).panes.append(&pane);
    std::erase_if(m_groups, [](const DockGroup &group) { return group.panes.isEmpty(); });
    emit changed();
}
