#include "controls/docking/docktab.h"

#include "controls/docking/dockgeometry.h"
#include "controls/theme/theme.h"

#include <QPainter>
#include <QTimerEvent>

using Theme::Role;

namespace {

constexpr int hoverDelay = 300;
constexpr int padding = 5;
constexpr int markerThickness = 2;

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
    const int titleWidth = fontMetrics().horizontalAdvance(text()) / (label == Label::Shortened ? 2 : 1);
    const int iconLength = icon().isNull() ? 0 : DockMetrics::iconSize + padding;
    const int titleLength = showsTitle(label) && !text().isEmpty() ? titleWidth + padding + 2 : 0;
    return padding + iconLength + titleLength;
}

void DockTab::setLabel(Label label)
{
    m_label = label;
    setToolTip(label == Label::Whole ? QString() : text());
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

bool DockTab::showsTitle(Label label) const
{
    return label != Label::IconOnly || icon().isNull();
}

void DockTab::drawLabel(QPainter &painter, QRect area) const
{
    const bool vertical = axisOf(m_side) == Qt::Horizontal;
    const DockSide start = vertical ? DockSide::Top : DockSide::Left;

    if (!icon().isNull()) {
        QRect iconArea(0, 0, DockMetrics::iconSize, DockMetrics::iconSize);
        iconArea.moveCenter(
            (showsTitle(m_label) ? bandOf(area, start, DockMetrics::iconSize + 2 * padding) : area).center());
        icon().paint(&painter, iconArea);
        takeBand(area, start, DockMetrics::iconSize + padding);
    }
    if (!showsTitle(m_label))
        return;
    takeBand(area, start, padding);

    if (vertical) {
        painter.translate(area.right() + 1, area.top());
        painter.rotate(90);
        area = QRect(QPoint(), area.size().transposed());
    }
    painter.setPen(Theme::color(m_current && !feedbackColor() ? Role::Accent : Role::Text));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width() - padding));
}
