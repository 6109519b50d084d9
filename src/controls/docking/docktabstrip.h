#pragma once

#include "controls/docking/dockside.h"

#include <QList>
#include <QWidget>

class DockPane;
class DockTab;
class ImageManager;

/// A row or column of tabs: those of a group, or those of the auto-hidden panes at one edge. When room is
/// short the titles are shortened and then left out, so that every tab stays in reach.
class DockTabStrip : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { Group, Edge };

    /// \a side is where the strip lies as seen from its panes.
    DockTabStrip(Kind kind, DockSide side, QWidget *parent);

    /// \a current is the pane that is in sight, if any.
    void showPanes(const QList<DockPane *> &panes, const DockPane *current, const ImageManager *images);
    void focusTab(const DockPane &pane);

signals:
    void chosen(DockPane *pane);
    void hovered(DockPane *pane);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void addTab();
    void placeTabs();

    const Kind m_kind;
    const DockSide m_side;
    QList<DockPane *> m_panes;
    QList<DockTab *> m_tabs; ///< One for each pane; those beyond are hidden and wait to be used again.
};
