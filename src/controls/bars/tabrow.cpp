#include "controls/bars/tabrow.h"

#include "controls/bars/barcontext.h"
#include "controls/bars/barmetrics.h"
#include "controls/bars/caption.h"
#include "controls/bars/controlbutton.h"
#include "controls/bars/ribbonbar.h"
#include "controls/bars/tabbutton.h"
#include "controls/theme/theme.h"

#include <QPainter>

#include <algorithm>

using BarMetrics::padding;

namespace {

/// Between the row's edges and its buttons.
constexpr int margin = 3;

template<typename Widget, typename Measure>
int totalWidth(const QList<Widget *> &widgets, Measure widthOf)
{
    int total = 0;
    for (const Widget *widget : widgets)
        total += widthOf(*widget);
    return total;
}

int leastWidth(const TabButton &tab)
{
    return tab.minimumSizeHint().width();
}

} // namespace

TabRow::TabRow(RibbonBar &ribbon, const BarContext &context)
    : QWidget(&ribbon)
    , m_ribbon(ribbon)
    , m_context(context)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int TabRow::heightFor(Bars::Host host, const QFontMetrics &metrics)
{
    return BarMetrics::rowHeight(metrics) + 2 * margin + (host == Bars::Host::Window ? padding : 0);
}

void TabRow::addApplicationButton(BarControl &control, BarControl *footer)
{
    if (control.spokenName().isEmpty())
        control.setSpokenName(QStringLiteral("Anwendungsmenü"));
    ControlButton *button = createButton(control);
    button->setShape(BarButton::Shape::Application);
    button->setMenuFooter(footer);
    m_leftButtons.append(button);
}

void TabRow::addQuickAccessButton(BarControl &control)
{
    m_leftButtons.append(createButton(control));
    m_leftButtons.last()->setCaptionShown(false);
}

void TabRow::addRightSideButton(BarControl &control)
{
    m_rightButtons.append(createButton(control));
}

void TabRow::updateTabs()
{
    m_tabs.resize(m_ribbon.tabs().size());
    for (qsizetype i = 0; i < m_tabs.size(); ++i) {
        const RibbonTab &tab = m_ribbon.tabs()[i];
        TabButton *&button = m_tabs[i];
        if (!button && tab.isVisible) {
            button = new TabButton(m_context, this);
            button->setObjectName(QString::number(tab.id));
            button->setOnChrome(isOnChrome());
            button->setCaption(Caption::plain(tab.caption));
            button->setToolTip(tab.toolTip);
            connect(button, &TabButton::clicked, this, [this, id = tab.id] { m_ribbon.chooseTab(id); });
        }
        if (button) {
            button->setVisible(tab.isVisible);
            button->setChecked(m_ribbon.selectedTab() == tab.id);
        }
    }
    placeButtons();
}

QWidgetList TabRow::partsInTabOrder() const
{
    QWidgetList all(m_leftButtons.begin(), m_leftButtons.end());
    std::ranges::copy(m_tabs, std::back_inserter(all));
    std::ranges::copy(m_rightButtons, std::back_inserter(all));
    return all;
}

QWidget *TabRow::entryPoint()
{
    const auto selected =
        std::ranges::find_if(m_tabs, [](TabButton *tab) { return tab && tab->isChecked(); });
    return selected != m_tabs.end() ? *selected : tabStops(*this).value(0);
}

void TabRow::resizeEvent(QResizeEvent *)
{
    placeButtons();
}

void TabRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(isOnChrome() ? Theme::Role::Chrome : Theme::Role::Window));
    if (!isOnChrome())
        painter.fillRect(0, height() - 1, width(), 1, Theme::color(Theme::Role::Border));
}

bool TabRow::isOnChrome() const
{
    return m_context.host == Bars::Host::Window;
}

ControlButton *TabRow::createButton(BarControl &control)
{
    auto *button = new ControlButton(control, this);
    button->setOnChrome(isOnChrome());
    return button;
}

void TabRow::placeButtons()
{
    // Pointer targets are more generous where there is the room of a whole window.
    const int extra = isOnChrome() ? padding : 0;
    int left = margin;
    const auto place = [&](BarButton &button) {
        button.setGeometry(left, margin, button.sizeHint().width(), height() - 2 * margin);
        left += button.width() + extra;
    };

    for (BarButton *button : std::as_const(m_leftButtons))
        place(*button);
    const int tabsLeft = left + extra;

    QList<TabButton *> tabs = m_tabs;
    tabs.removeIf([](const TabButton *tab) { return !tab || tab->isHidden(); });
    const auto rightStart = [&](bool withCaptions) {
        const auto widthOf = [&](const BarButton &button) { return button.smallWidth(withCaptions) + extra; };
        return width() - margin - totalWidth(m_rightButtons, widthOf);
    };
    const bool withCaptions = tabsLeft + totalWidth(tabs, leastWidth) <= rightStart(true);

    left = rightStart(withCaptions);
    placeTabs(tabs, tabsLeft, std::max(left - tabsLeft, 0));
    for (BarButton *button : std::as_const(m_rightButtons)) {
        button->setCaptionShown(withCaptions);
        place(*button);
    }
}

void TabRow::placeTabs(const QList<TabButton *> &tabs, int left, int room)
{
    const int least = totalWidth(tabs, leastWidth);
    for (TabButton *tab : tabs) {
        const int padded = leastWidth(*tab) + (room - least) / int(tabs.size());
        const int width =
            room < least ? leastWidth(*tab) * room / least : std::min(padded, tab->sizeHint().width());
        tab->setGeometry(left, margin, width, height() - margin);
        left += width;
    }
}
