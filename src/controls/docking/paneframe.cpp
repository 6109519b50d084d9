#include "controls/docking/paneframe.h"

#include "controls/docking/dockgeometry.h"
#include "controls/docking/docksplitter.h"
#include "controls/docking/docktabstrip.h"
#include "controls/docking/panecaption.h"

#include <utility>

PaneFrame::PaneFrame(DockPane &head, QWidget *parent)
    : QWidget(parent)
    , m_head(head)
    , m_caption(new PaneCaption(this))
    , m_tabs(new DockTabStrip(DockTabStrip::Kind::Group, DockSide::Bottom, this))
    , m_splitter(new DockSplitter(this))
{
    setAutoFillBackground(true);
}

void PaneFrame::refresh(const ImageManager *images)
{
    const DockGroup &group = m_head.group();
    const DockPane &front = *group.front();
    setAccessibleName(front.name());
    m_caption->showPane(front);
    m_caption->setVisible(!front.hasOption(DockPane::NoCaption));
    m_splitter->setSide(group.side);
    m_splitter->setAccessibleName("Größe von " + front.name());

    const QList<DockPane *> open = group.openPanes();
    const bool hasTabs = open.size() > 1 && !group.autoHidden; // Otherwise the edge tabs serve.
    if (hasTabs)
        m_tabs->showPanes(open, &front, images);
    m_tabs->setVisible(hasTabs);

    QWidget *const previous = std::exchange(m_content, front.widget());
    if (m_content && m_content->parentWidget() != this)
        m_content->setParent(this);
    placeParts();
    if (m_content)
        m_content->show();
    if (previous && previous != m_content && previous->parentWidget() == this) {
        if (holdsFocus(*previous))
            takeFocus();
        previous->hide();
    }
}

void PaneFrame::takeFocus()
{
    if (m_content && focusInto(*m_content))
        return;
    if (QWidget *first = tabStops(*this).value(0))
        first->setFocus();
}

QWidgetList PaneFrame::partsInTabOrder() const
{
    return {m_caption, m_content, m_tabs, m_splitter};
}

QSize PaneFrame::neededSize() const
{
    QSize size = m_content ? m_content->minimumSizeHint().expandedTo({0, 0}) : QSize(0, 0);
    for (const QWidget *band : QWidgetList{m_caption, m_tabs})
        size.rheight() += band->isHidden() ? 0 : band->height();
    return size;
}

void PaneFrame::resizeEvent(QResizeEvent *)
{
    placeParts();
}

void PaneFrame::placeParts()
{
    QRect area = rect();
    m_splitter->setGeometry(takeBand(area, opposite(m_head.group().side), DockMetrics::splitterThickness));
    if (!m_caption->isHidden())
        m_caption->setGeometry(takeBand(area, DockSide::Top, DockMetrics::captionHeight(fontMetrics())));
    if (!m_tabs->isHidden())
        m_tabs->setGeometry(takeBand(area, DockSide::Bottom, DockMetrics::tabStripThickness(fontMetrics())));
    if (m_content && m_content->parentWidget() == this)
        m_content->setGeometry(area);
}
