#pragma once

#include "controls/docking/dockmodel.h"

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

    /// Where \a groups would lie in the host. The one that the user resized last is squeezed last.
    DockGeometry geometryOf(const DockGroups &groups) const;

private:
    void resize(const DockPane &head, int extent);
    void aim(const PaneFrame &frame, QPoint position);
    void drop(const DockPane &head, bool cancelled);
    DockGroups groupsAfterMove(const DockPane &head, DockSide side) const;

    DockModel &m_model;
    QWidget &m_host;
    const DockPane *m_resizedLast = nullptr;
    /// What Escape goes back to while a splitter is dragged.
    const DockPane *m_resizedBeforeDrag = nullptr;
    QSize m_wantedBeforeDrag;
    /// Where the dragged caption would take its group, and the mark that shows it.
    std::optional<DockSide> m_target;
    QWidget *m_dropMark = nullptr;
};
