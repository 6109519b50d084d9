#pragma once

#include "controls/basic/focus.h"
#include "controls/docking/dockmodel.h"
#include "controls/docking/dockmover.h"
#include "controls/docking/dockpane.h"
#include "controls/docking/slideout.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class DockTabStrip;
class ImageManager;
class PaneFrame;

/// Arranges docking panes around a central widget. Panes stand at one of four sides, alone or in tab groups;
/// the user resizes them, drags them to another side, closes them, or hides them behind tabs at the edge.
///
/// The manager owns the widgets that it is given, though they may be deleted before it. It shows none before
/// it comes into sight, and asks its window for no room: panes are squeezed instead.
class DockingManager : public QWidget, public FocusContainer
{
    Q_OBJECT

public:
    /// What the user did to a pane. Changes made by code are not reported.
    enum class Action { Pinned, Unpinned, Expanded };
    Q_ENUM(Action)

    explicit DockingManager(QWidget *parent = nullptr);
    ~DockingManager() override;

    void setCentralWidget(QWidget *widget);
    void setImageManager(const ImageManager *images);

    /// Docks \a widget at \a side, \a extent pixels wide or high. Throws Error if \a id is taken.
    DockPane &createPane(int id, DockSide side, int extent, QWidget *widget);
    /// Throws Error if no pane has \a id.
    DockPane &pane(int id);

    /// The whole arrangement as one line of text.
    QString layoutText() const;
    /// Takes over such a text. Throws Error, and changes nothing, if it is damaged.
    void loadLayout(const QString &text);

    /// Applies pending changes of the panes now. Without this call that happens before the next paint.
    void arrange();

    /// In reading order, with a group that has slid out right after its edge tabs.
    QWidgetList partsInTabOrder() const override;
    QWidget *mainPart() const override { return m_central; }

signals:
    void paneAction(DockingManager::Action action, int paneId);

protected:
    bool event(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void invalidate();
    void hideUnneeded(const DockGeometry &geometry);
    void showEdgeStrip(DockSide side, QRect place);
    void showGroup(const DockGroup &group, QRect place);
    PaneFrame &frameOf(const DockGroup &group);
    DockTabStrip &edgeStrip(DockSide side);

    void expand(DockPane &pane);
    void edgeTabChosen(DockPane *pane);
    void edgeTabHovered(DockPane *pane);
    void togglePin(PaneFrame &frame);

    DockModel m_model;
    DockMover m_mover;
    SlideOut m_slideOut;
    const ImageManager *m_images = nullptr;
    QPointer<QWidget> m_central;
    /// Made when first needed; the frames by the head of their group.
    QHash<const DockPane *, PaneFrame *> m_frames;
    QHash<DockSide, DockTabStrip *> m_edgeStrips;
    bool m_arranged = true;
};
