#include "controls/docking/docktab.h"

#include "controls/docking/dockgeometry.h"
#include "controls/theme/theme.h"

#include <QPainter>
#include <QTimerEvent>

#include <cstdlib>

using Theme::Role;

namespace {

constexpr int hoverDelay = 300;
constexpr int padding = 5;
constexpr int markerThickness = 2;

/// \a title with a line break for the blank that is nearest to its middle.
QString inTwoLines(QString title)
{
    const qsizetype middle = title.size() / 2;
    qsizetype best = title.indexOf(' ');
    for (qsizetype blank = best; blank >= 0; blank = title.indexOf(' ', blank + 1)) {
        if (std::abs(blank - middle) < std::abs(best - middle))
            best = blank;
    }
    if (best >= 0)
        title[best] = '\n';
    return title;
}

} // namespace

DockTab::DockTab(DockSide side, QWidget *parent)
    : DockButton(parent)
    , m_side(side)
{
    setMouseTracking(true);
}

void DockTab::setCurrent(bool current)
{
    m_current = current;
    update();
}

int DockTab::lengthFor(Label label) const
{
    const QString shown = labelText(label);
    const int iconLength = icon().isNull() ? 0 : DockMetrics::iconSize + padding;
    const int textLength = shown.isEmpty() ? 0 : fontMetrics().size(0, shown).width() + padding + 2;
    return padding + iconLength + textLength;
}

void DockTab::setLabel(Label label)
{
    m_label = label;
    setToolTip(label == Label::IconOnly ? text() : QString());
    update();
}

bool DockTab::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
        m_awaitsHover = true;
        break;
    case QEvent::MouseMove: // A tab that merely appears under the pointer is not hovered.
        if (m_awaitsHover)
            m_hoverTimer.start(hoverDelay, this);
        break;
    case QEvent::Timer:
        if (static_cast<QTimerEvent *>(event)->timerId() != m_hoverTimer.timerId())
            break;
        emit hovered();
        [[fallthrough]];
    case QEvent::MouseButtonPress:
    case QEvent::Leave:
    case QEvent::Hide:
        m_awaitsHover = false;
        m_hoverTimer.stop();
        break;
    default:
        break;
    }
    return DockButton::event(event);
}

void DockTab::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), feedbackColor().value_or(Theme::color(m_current ? Role::Panel : Role::Window)));
    QRect area = rect();
    painter.fillRect(takeBand(area, m_side, markerThickness),
                     Theme::color(m_current ? Role::Accent : Role::Border));
    if (hasFocus())
        drawOutline(painter, rect(), Theme::color(Role::Accent));
    drawLabel(painter, area);
}

QString DockTab::labelText(Label label) const
{
    if (label == Label::IconOnly && !icon().isNull())
        return {};
    return label == Label::OneLine ? text() : inTwoLines(text());
}

void DockTab::drawLabel(QPainter &painter, QRect area) const
{
    const bool vertical = axisOf(m_side) == Qt::Horizontal;
    const DockSide start = vertical ? DockSide::Top : DockSide::Left;
    const QString shown = labelText(m_label);

    if (!icon().isNull()) {
        QRect iconArea(0, 0, DockMetrics::iconSize, DockMetrics::iconSize);
        iconArea.moveCenter(
            (shown.isEmpty() ? area : bandOf(area, start, DockMetrics::iconSize + 2 * padding)).center());
        icon().paint(&painter, iconArea);
        takeBand(area, start, DockMetrics::iconSize + padding);
    }
    takeBand(area, start, padding);

    if (vertical) {
        painter.translate(area.right() + 1, area.top());
        painter.rotate(90);
        area = QRect(QPoint(), area.size().transposed());
    }
    painter.setPen(Theme::color(m_current && !feedbackColor() ? Role::Accent : Role::Text));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, shown);
}
