#pragma once

#include "controls/docking/dockpane.h"

#include <QList>
#include <QObject>

#include <deque>
#include <vector>

/// Panes that share one place and show one at a time.
struct DockGroup
{
    DockSide side = DockSide::Left;
    /// The width wanted at the left or right and the height wanted at the top or bottom; 0 until the group
    /// has been there. Lack of room makes a group smaller without changing this.
    QSize wanted{0, 0};
    bool autoHidden = false;
    QList<DockPane *> panes; ///< In the order of their tabs; never empty.
    DockPane *selected = nullptr;

    int wantedExtent() const { return extentOf(wanted, axisOf(side)); }
    void setWantedExtent(int extent);

    /// The pane that stands for the group.
    DockPane &head() const { return *panes.first(); }
    QList<DockPane *> openPanes() const;
    /// The selected pane if it is open, else the first open one, else null.
    DockPane *front() const;
    void remove(DockPane &pane);
};

/// Of two groups at the same side, the earlier one lies further out.
using DockGroups = std::vector<DockGroup>;

/// The group that holds \a pane, or the end.
DockGroups::iterator findGroup(DockGroups &groups, const DockPane &pane);

/// The panes of a DockingManager and their arrangement, apart from the widgets that show it.
class DockModel : public QObject
{
    Q_OBJECT

public:
    /// Adds a pane in a group of its own.
    DockPane &addPane(int id, DockSide side, int extent, QWidget *widget);
    /// Null if no pane has \a id.
    DockPane *findPane(int id) const;

    const DockGroups &groups() const { return m_groups; }
    /// \a groups must hold every pane exactly once.
    void setGroups(DockGroups groups);
    DockGroup &groupOf(const DockPane &pane);

    void attach(DockPane &pane, const DockPane &other);

signals:
    void changed();

private:
    std::deque<DockPane> m_panes;
    DockGroups m_groups;
};
