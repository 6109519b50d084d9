#include "controls/bars/ribbonpage.h"

#include "controls/bars/barmetrics.h"
#include "controls/bars/collapsiblegroup.h"
#include "controls/bars/ribbontab.h"
#include "controls/theme/theme.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int separatorWidth = 1;

struct Share
{
    int width;
    bool isCollapsed = false;
};

QList<Share> shareWidth(const QList<CollapsibleGroup *> &groups, int room)
{
    QList<Share> shares;
    int spare = room;
    for (const CollapsibleGroup *group : groups) {
        shares.append(Share{group->leastWidth()});
        spare -= shares.last().width;
    }
    const auto resize = [&](qsizetype i, Share share) {
        spare -= share.width - shares[i].width;
        shares[i] = share;
    };

    for (qsizetype i = groups.size() - 1; i >= 0 && spare < 0; --i) {
        if (groups[i]->collapsedWidth() < shares[i].width)
            resize(i, {groups[i]->collapsedWidth(), true});
    }
    // The last group to collapse may have freed enough for a smaller one to stay open.
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (shares[i].isCollapsed && groups[i]->leastWidth() - shares[i].width <= spare)
            resize(i, {groups[i]->leastWidth()});
    }
    if (spare < 0)
        return QList<Share>(groups.size(), {room / std::max(int(groups.size()), 1), true});

    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (!shares[i].isCollapsed)
            resize(i, {std::min(groups[i]->preferredWidth(), shares[i].width + spare)});
    }
    return shares;
}

} // namespace

RibbonPage::RibbonPage(const RibbonTab &tab, const BarContext &context, QWidget *parent)
    : QWidget(parent)
{
    setAccessibleName(tab.caption);
    for (const RibbonGroup &group : tab.groups)
        m_groups.append(new CollapsibleGroup(group, context, this));
}

void RibbonPage::resizeEvent(QResizeEvent *)
{
    const QList<Share> shares = shareWidth(m_groups, width() - int(m_groups.size()) * separatorWidth);
    int left = 0;
    for (qsizetype i = 0; i < m_groups.size(); ++i) {
        m_groups[i]->setCollapsed(shares[i].isCollapsed);
        m_groups[i]->setGeometry(left, 0, shares[i].width, height());
        left += shares[i].width + separatorWidth;
    }
}

void RibbonPage::paintEvent(QPaintEvent *)
{
    constexpr int inset = BarMetrics::padding + 1;
    QPainter painter(this);
    painter.setOpacity(0.7);
    for (const CollapsibleGroup *group : std::as_const(m_groups)) {
        painter.fillRect(group->geometry().right() + 1, inset, separatorWidth, height() - 2 * inset,
                         Theme::color(Theme::Role::Border));
    }
}
