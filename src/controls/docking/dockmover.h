#pragma once

#include "controls/docking/dockmodel.h"

#include <QHash>
#include <QObject>

#include <optional>

struct DockGeometry;
class PaneFrame;

/// Carries out what the user does with splitters and captions: resizes groups and moves them to another side.
class DockMover : public QObject
{
    Q_OBJECT

public:
    /// \a host is the widget in which the groups of \a model are arranged.
    DockMover(DockModel &model, QWidget &host);

    /// Follows the splitter and the caption of \a frame from now on.
    void watch(PaneFrame &frame);

private:
    DockGeometry geometryOf(const DockGroups &groups, const DockPane *favoured = nullptr) const;
    void restoreSizes();
    void resize(const DockPane &head, int extent);
    void aim(const PaneFrame &frame, QPoint position);
    void drop(const PaneFrame &frame, bool cancelled);
    DockGroups groupsAfterMove(const PaneFrame &frame, DockSide side) const;

    DockModel &m_model;
    QWidget &m_host;
    /// While a splitter is dragged: what each group wanted before, by its head.
    QHash<const DockPane *, QSize> m_wantedBeforeDrag;

    /// Where the dragged caption would take its group, and the mark that shows it.
    std::optional<DockSide> m_target;
    QWidget *m_dropMark = nullptr;
};
