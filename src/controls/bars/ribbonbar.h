#pragma once

#include "controls/bars/bar.h"
#include "controls/bars/ribbontab.h"

#include <QHash>

#include <optional>

class RibbonPage;
class TabRow;

/// A row of tabs above the groups of the selected tab. The row also carries the application button, the
/// quick-access buttons and, at its right end, the ribbon's own controls. Add all of these before the ribbon
/// is first shown. Whatever takes a tab's id throws Error for an unknown one.
class RibbonBar : public Bar
{
    Q_OBJECT

public:
    /// What is reported when the user selects another tab.
    static constexpr int TabChanged = 9604;

    /// Every CommandBars has one.
    RibbonBar(BarContext &context, QWidget *parent);

    /// \a button is a popup; \a footer is a button that stands apart below its entries.
    void setApplicationButton(const Bars::Control &button, const Bars::Control &footer);
    const BarControl *applicationButton() const { return m_applicationButton; }
    const BarControl *applicationMenuFooter() const { return m_applicationMenuFooter; }

    void addQuickAccessControls(std::span<const Bars::Control> rows);
    const QList<BarControl *> &quickAccessControls() const { return m_quickAccessControls; }

    void addRightSideControls(std::span<const Bars::Control> rows);
    const QList<BarControl *> &rightSideControls() const { return m_rightSideControls; }

    /// Appends a visible tab. It is not selected.
    void addTab(int id, const QString &caption, std::span<const Bars::Group> groups,
                const QString &toolTip = {});
    const QList<RibbonTab> &tabs() const { return m_tabs; }
    const RibbonTab &tab(int id) const;
    /// False also for an id that is no tab's.
    bool isTabVisible(int id) const;
    /// Hiding the selected tab leaves none selected.
    void setTabVisible(int id, bool visible);

    std::optional<int> selectedTab() const { return m_selectedTab; }
    /// Silent.
    void selectTab(int id);
    /// Selects the tab as the user does: a change is reported.
    void chooseTab(int id);
    void clearSelection();

    /// A minimized ribbon is its tab row alone.
    bool isMinimized() const { return m_minimized; }
    void setMinimized(bool minimized);

    /// Puts the keyboard focus on the selected tab, or else on the first button of the tab row.
    void focusTabRow();

    QSize sizeHint() const override;

protected:
    /// Left and Right choose the tab that they move to, as a click does; Down from a tab leads to the first
    /// control of its page, and Up from the page back to its tab.
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    qsizetype indexOf(int id) const;
    void setSelection(std::optional<int> id);
    void createTabRow();
    RibbonPage *page(int id);
    void updateWidgets();
    void placeWidgets();

    BarContext &m_context;
    BarControl *m_applicationButton = nullptr;
    BarControl *m_applicationMenuFooter = nullptr;
    QList<BarControl *> m_quickAccessControls;
    QList<BarControl *> m_rightSideControls;
    QList<RibbonTab> m_tabs;
    std::optional<int> m_selectedTab;
    bool m_minimized = false;
    TabRow *m_tabRow = nullptr;
    QHash<int, RibbonPage *> m_pages;
    RibbonPage *m_shownPage = nullptr;
};
