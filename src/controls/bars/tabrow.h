#pragma once

#include "controls/bars/control.h"
#include "controls/basic/focus.h"

#include <QList>
#include <QWidget>

class BarButton;
class BarContext;
class BarControl;
class ControlButton;
class RibbonBar;
class TabButton;

/// The top row of a ribbon: application button, quick-access buttons, tabs and right-side buttons. As it
/// narrows, the tabs lose their padding, then the right-side buttons their captions, then the tabs letters.
class TabRow : public QWidget, public FocusContainer
{
    Q_OBJECT

public:
    TabRow(RibbonBar &ribbon, const BarContext &context);

    static int heightFor(Bars::Host host, const QFontMetrics &metrics);

    /// \a footer stands apart at the bottom of the button's menu.
    void addApplicationButton(BarControl &control, BarControl *footer);
    void addQuickAccessButton(BarControl &control);
    void addRightSideButton(BarControl &control);

    /// Shows the ribbon's visible tabs and its selection.
    void updateTabs();
    /// From left to right.
    QWidgetList partsInTabOrder() const override;
    /// The selected tab, else the first button that shows, else null.
    QWidget *entryPoint();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool isOnChrome() const;
    ControlButton *createButton(BarControl &control);
    void placeButtons();
    void placeTabs(const QList<TabButton *> &tabs, int left, int room);

    RibbonBar &m_ribbon;
    const BarContext &m_context;
    QList<BarButton *> m_leftButtons;
    QList<TabButton *> m_tabs; ///< As the ribbon's tabs; null for one that has never been visible.
    QList<BarButton *> m_rightButtons;
};
