#include "controls/bars/ribbonbar.h"

#include "controls/bars/barcontext.h"
#include "controls/bars/barmetrics.h"
#include "controls/bars/ribbonpage.h"
#include "controls/bars/tabbutton.h"
#include "controls/bars/tabrow.h"
#include "controls/basic/focus.h"
#include "platform/errortrap.h"

#include <QKeyEvent>

#include <algorithm>

RibbonBar::RibbonBar(BarContext &context, QWidget *parent)
    : Bar(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("ToolBar"));
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("Menüband"));
}

void RibbonBar::setApplicationButton(const Bars::Control &button, const Bars::Control &footer)
{
    m_applicationButton = &m_context.create(button);
    m_applicationMenuFooter = &m_context.create(footer);
}

void RibbonBar::addQuickAccessControls(std::span<const Bars::Control> rows)
{
    m_quickAccessControls += m_context.create(rows);
}

void RibbonBar::addRightSideControls(std::span<const Bars::Control> rows)
{
    m_rightSideControls += m_context.create(rows);
}

void RibbonBar::addTab(int id, const QString &caption, std::span<const Bars::Group> groups,
                       const QString &toolTip)
{
    RibbonTab tab{id, caption, toolTip, {}};
    for (const Bars::Group &group : groups)
        tab.groups.append({group.id, QString::fromUtf8(group.caption), group.flow, group.image,
                           m_context.create(group.controls)});
    m_tabs.append(tab);
    updateWidgets();
}

const RibbonTab &RibbonBar::tab(int id) const
{
    return m_tabs[indexOf(id)];
}

bool RibbonBar::isTabVisible(int id) const
{
    return std::ranges::any_of(m_tabs, [id](const RibbonTab &tab) { return tab.id == id && tab.isVisible; });
}

void RibbonBar::setTabVisible(int id, bool visible)
{
    RibbonTab &tab = m_tabs[indexOf(id)];
    if (tab.isVisible == visible)
        return;
    tab.isVisible = visible;
    if (!visible && m_selectedTab == id)
        m_selectedTab.reset();
    updateWidgets();
}

void RibbonBar::selectTab(int id)
{
    setSelection(tab(id).id);
}

void RibbonBar::chooseTab(int id)
{
    if (m_selectedTab == id)
        return;
    selectTab(id);
    m_context.execute(TabChanged);
}

void RibbonBar::clearSelection()
{
    setSelection(std::nullopt);
}

void RibbonBar::setMinimized(bool minimized)
{
    if (m_minimized == minimized)
        return;
    m_minimized = minimized;
    updateGeometry();
    updateWidgets();
}

void RibbonBar::focusTabRow()
{
    if (QWidget *button = m_tabRow ? m_tabRow->entryPoint() : nullptr)
        focusByKeyboard(*button);
}

QSize RibbonBar::sizeHint() const
{
    const int page = m_minimized ? 0 : BarMetrics::groupHeight(fontMetrics()) + 1;
    return {0, TabRow::heightFor(m_context.host, fontMetrics()) + page};
}

void RibbonBar::keyPressEvent(QKeyEvent *event)
{
    // Down from a tab enters its page at the start, whatever stands below the tab.
    if (event->key() == Qt::Key_Down && m_shownPage && qobject_cast<TabButton *>(focusWidget())) {
        if (QWidget *first = tabStops(*m_shownPage).value(0))
            focusByKeyboard(*first);
        return;
    }
    const bool wasOnPage = m_shownPage && m_shownPage->isAncestorOf(focusWidget());
    Bar::keyPressEvent(event);
    // The tab that the focus frame marks is always the one whose page Down leads into.
    if (!m_tabRow || !m_tabRow->isAncestorOf(focusWidget()))
        return;
    if (event->key() == Qt::Key_Up && wasOnPage)
        focusTabRow();
    else if (auto *tab = qobject_cast<TabButton *>(focusWidget());
             tab && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right))
        tab->click();
}

void RibbonBar::showEvent(QShowEvent *)
{
    if (!m_tabRow)
        createTabRow();
    updateWidgets();
}

void RibbonBar::resizeEvent(QResizeEvent *)
{
    placeWidgets();
}

qsizetype RibbonBar::indexOf(int id) const
{
    const auto found = std::ranges::find(m_tabs, id, &RibbonTab::id);
    if (found == m_tabs.end())
        throw Error(Error::NotFound, QStringLiteral("Die Registerkarte %1 wurde nicht gefunden.").arg(id));
    return found - m_tabs.begin();
}

void RibbonBar::setSelection(std::optional<int> id)
{
    if (m_selectedTab == id)
        return;
    m_selectedTab = id;
    updateWidgets();
}

void RibbonBar::createTabRow()
{
    m_tabRow = new TabRow(*this, m_context);
    if (m_applicationButton)
        m_tabRow->addApplicationButton(*m_applicationButton, m_applicationMenuFooter);
    for (BarControl *control : std::as_const(m_quickAccessControls))
        m_tabRow->addQuickAccessButton(*control);
    for (BarControl *control : std::as_const(m_rightSideControls))
        m_tabRow->addRightSideButton(*control);
    placeWidgets();
    m_tabRow->show();
}

RibbonPage *RibbonBar::page(int id)
{
    RibbonPage *&page = m_pages[id];
    if (!page)
        page = new RibbonPage(tab(id), m_context, this);
    return page;
}

void RibbonBar::updateWidgets()
{
    if (!m_tabRow || !isVisible())
        return;
    m_tabRow->updateTabs();

    RibbonPage *const previous = m_shownPage;
    m_shownPage = m_selectedTab && !m_minimized ? page(*m_selectedTab) : nullptr;
    if (previous && previous != m_shownPage) {
        // Only someone who is working the ribbon by keyboard stays in it.
        if (holdsFocus(*previous) && m_context.showsAccessKeys())
            focusTabRow();
        previous->hide();
    }
    placeWidgets();
    if (m_shownPage)
        m_shownPage->show();
}

void RibbonBar::placeWidgets()
{
    const int rowHeight = TabRow::heightFor(m_context.host, fontMetrics());
    if (m_tabRow)
        m_tabRow->setGeometry(0, 0, width(), rowHeight);
    if (m_shownPage)
        m_shownPage->setGeometry(0, rowHeight, width(), BarMetrics::groupHeight(fontMetrics()));
}
