#pragma once

#include "controls/basic/focus.h"
#include "controls/docking/dockside.h"

#include <QPointer>
#include <QWidget>

class DockPane;
class DockSplitter;
class DockTabStrip;
class ImageManager;
class PaneCaption;

/// Shows one group: the caption and the widget of its front pane, its tabs, and its splitter.
class PaneFrame : public QWidget, public FocusContainer
{
    Q_OBJECT

public:
    /// The frame of the group that begins with \a head.
    PaneFrame(DockPane &head, QWidget *parent);

    DockPane &head() const { return m_head; }
    PaneCaption *caption() const { return m_caption; }
    DockTabStrip *tabs() const { return m_tabs; }
    DockSplitter *splitter() const { return m_splitter; }

    /// Catches up with the group, which must have an open pane.
    void refresh(const ImageManager *images);
    /// Moves the focus into the front pane.
    void takeFocus();
    /// From top to bottom, then the splitter.
    QWidgetList partsInTabOrder() const override;
    /// The size at which the front pane shows all that it holds, without the splitter.
    QSize neededSize() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeParts();

    DockPane &m_head;
    PaneCaption *const m_caption;
    DockTabStrip *const m_tabs;
    DockSplitter *const m_splitter;
    QPointer<QWidget> m_content;
};
