#include "controls/docking/docktabstrip.h"

#include "controls/docking/dockpane.h"
#include "controls/docking/docktab.h"
#include "controls/images/imagemanager.h"
#include "controls/theme/theme.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int spacing = 2;

/// The labels of the current tab and of the others.
struct Fit
{
    DockTab::Label current;
    DockTab::Label others;

    DockTab::Label labelOf(const DockTab &tab) const { return tab.isCurrent() ? current : others; }
};

using enum DockTab::Label;
constexpr Fit fits[] = {
    {Whole, Whole}, {Shortened, Shortened}, {Whole, IconOnly}, {Shortened, IconOnly}, {IconOnly, IconOnly},
};

} // namespace

DockTabStrip::DockTabStrip(Kind kind, DockSide side, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_side(side)
{
    setObjectName(kind == Kind::Edge ? "edgeTabs" : "groupTabs");
    setAccessibleName(kind == Kind::Edge ? "Ausgeblendete Bereiche" : "Bereiche");
}

void DockTabStrip::showPanes(const QList<DockPane *> &panes, const DockPane *current,
                             const ImageManager *images)
{
    m_panes = panes;
    while (m_tabs.size() < panes.size())
        addTab();
    for (qsizetype index = 0; DockTab * tab : std::as_const(m_tabs)) {
        const DockPane *pane = panes.value(index++);
        if (pane) {
            tab->setText(pane->name());
            tab->setIcon(images ? images->icon(pane->iconId()) : QIcon());
            tab->setCurrent(pane == current);
        }
        tab->setVisible(pane != nullptr);
    }
    placeTabs();
}

void DockTabStrip::focusTab(const DockPane &pane)
{
    if (DockTab *tab = m_tabs.value(m_panes.indexOf(&pane)))
        tab->setFocus();
}

void DockTabStrip::resizeEvent(QResizeEvent *)
{
    placeTabs();
}

void DockTabStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(Theme::Role::Window));
    painter.fillRect(bandOf(rect(), opposite(m_side), 1), Theme::color(Theme::Role::Border));
}

void DockTabStrip::addTab()
{
    const qsizetype index = m_tabs.size();
    auto *tab = new DockTab(m_side, this);
    connect(tab, &DockTab::clicked, this, [this, index] {
        if (index < m_panes.size()) // A screen reader can press a hidden tab.
            emit chosen(m_panes[index]);
    });
    connect(tab, &DockTab::hovered, this, [this, index] { emit hovered(m_panes[index]); });
    m_tabs.append(tab);
}

void DockTabStrip::placeTabs()
{
    const QList<DockTab *> tabs = m_tabs.first(m_panes.size());
    const DockSide start = axisOf(m_side) == Qt::Horizontal ? DockSide::Top : DockSide::Left;
    const int room = extentOf(size(), axisOf(start));

    const auto isSuitable = [&](Fit fit) {
        // Edge tabs become current by hovering, and must not shift under the pointer when they do.
        if (m_kind == Kind::Edge && fit.current != fit.others)
            return false;
        int length = 0;
        for (const DockTab *tab : tabs)
            length += tab->lengthFor(fit.labelOf(*tab)) + spacing;
        return length <= room;
    };
    const Fit *fit = std::ranges::find_if(fits, isSuitable);
    const bool cramped = fit == std::end(fits);
    const auto labelOf = [&](const DockTab &tab) { return cramped ? IconOnly : fit->labelOf(tab); };

    // Shortened titles share what is left, each up to its whole length.
    int spare = room;
    int shortened = 0;
    for (const DockTab *tab : tabs) {
        spare -= tab->lengthFor(labelOf(*tab)) + spacing;
        shortened += labelOf(*tab) == Shortened;
    }

    QRect area = rect();
    takeBand(area, opposite(m_side), 1);
    for (DockTab *tab : tabs) {
        const DockTab::Label label = labelOf(*tab);
        int length = cramped ? room / int(tabs.size()) - spacing : tab->lengthFor(label);
        if (label == Shortened)
            length = std::min(length + spare / shortened, tab->lengthFor(Whole));
        tab->setLabel(label);
        tab->setGeometry(takeBand(area, start, length));
        takeBand(area, start, spacing);
    }
}
