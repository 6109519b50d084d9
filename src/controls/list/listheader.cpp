#include "controls/list/listheader.h"

#include "controls/basic/widgets.h"
#include "controls/list/columncaption.h"
#include "controls/list/columnset.h"
#include "controls/list/headerdrag.h"
#include "controls/list/listdrawing.h"
#include "controls/theme/edges.h"
#include "controls/theme/theme.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

using Role = Theme::Role;

namespace {

constexpr QPoint nowhere(-1, -1);

/// Columns have widths in pixels, so their captions keep a small font however large that of the items is.
QFont captionFont()
{
    return sizedAfter(QFont(QApplication::font().families()), QApplication::font(), 0.9);
}

Qt::ArrowType sortingArrow(const QList<SortKey> &keys, int item)
{
    const auto key = std::ranges::find(keys, item, &SortKey::item);
    return key == keys.end() ? Qt::NoArrow : key->descending ? Qt::DownArrow : Qt::UpArrow;
}

} // namespace

ListHeader::ListHeader(ColumnSet &columns, QWidget *list)
    : QWidget(list)
    , m_columns(columns)
{
    setFont(captionFont());
    setMouseTracking(true);
    connect(&columns, &ColumnSet::aboutToBeReplaced, this, &ListHeader::takeDrag);
    connect(&columns, &ColumnSet::changed, this, &ListHeader::relayout);
    relayout();
}

ListHeader::~ListHeader() = default;

void ListHeader::setRowVisible(bool visible)
{
    if (std::exchange(m_rowVisible, visible) != visible)
        relayout();
}

void ListHeader::setGroupBoxVisible(bool visible)
{
    if (std::exchange(m_groupBoxVisible, visible) != visible)
        relayout();
}

void ListHeader::setOffset(int offset)
{
    if (std::exchange(m_offset, offset) != offset)
        relayout();
}

bool ListHeader::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Resize:
    case QEvent::FontChange:
        relayout();
        break;
    case QEvent::Leave:
        hover(nowhere);
        break;
    case QEvent::ToolTip: {
        const auto *help = static_cast<QHelpEvent *>(event);
        const ColumnCaption *caption = captionAt(help->pos());
        if (caption)
            QToolTip::showText(help->globalPos(), caption->elidedCaption(), this, caption->geometry());
        return true;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

void ListHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const auto paintStrip = [&painter](const QRect &strip, Role role) {
        if (strip.isEmpty())
            return;
        painter.fillRect(strip, Theme::color(role));
        drawEdges(painter, strip, Qt::BottomEdge, Theme::color(Role::Border));
    };
    paintStrip(m_geometry.groupBox, Role::Shade);
    paintStrip(m_geometry.row, Role::Header);

    if (m_groupBoxVisible && m_columns.grouping().isEmpty()) {
        painter.setPen(Theme::color(Role::MutedText));
        painter.drawText(ListDrawing::paddedRect(m_geometry.groupBox), Qt::AlignVCenter | Qt::TextWordWrap,
                         tr("Ziehen Sie Spaltenköpfe in dieses Feld, um nach diesen Spalten zu gruppieren"));
    }
}

void ListHeader::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_drag)
        return;
    parentWidget()->setFocus(Qt::MouseFocusReason); // Also ends an edit before its column moves.

    const QPoint point = event->position().toPoint();
    if (const auto grip = m_geometry.gripAt(point)) {
        m_drag = std::make_unique<EdgeDrag>(m_columns, *grip, point);
    } else if (ColumnCaption *caption = captionAt(point)) {
        m_drag = std::make_unique<CaptionDrag>(m_columns, m_geometry, *m_geometry.captionAt(point), point,
                                               *parentWidget(), caption->grab());
        caption->setEmphasis(ColumnCaption::Emphasis::Pressed);
    }
}

void ListHeader::mouseMoveEvent(QMouseEvent *event)
{
    if (m_drag)
        m_drag->moveTo(event->position().toPoint());
    else
        hover(event->position().toPoint());
}

void ListHeader::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_drag)
        return;
    const QPoint point = event->position().toPoint();
    const int item = m_drag->item();
    const HeaderDrag::Outcome outcome = takeDrag()->finish(point);
    hover(point);
    if (outcome == HeaderDrag::Outcome::Reordered)
        emit columnOrderChanged();
    else if (outcome == HeaderDrag::Outcome::Resized)
        emit columnWidthChanged(item);
}

void ListHeader::relayout()
{
    m_geometry = HeaderGeometry(m_columns, fontMetrics(), width(), m_offset, m_groupBoxVisible, m_rowVisible);
    setFixedHeight(m_geometry.groupBox.height() + m_geometry.row.height());
    if (isVisible())
        placeCaptions();
    update();
}

void ListHeader::placeCaptions()
{
    while (m_captions.size() < m_geometry.captions.size())
        m_captions.append(new ColumnCaption(this));

    const QList<SortKey> keys = m_columns.sortKeys();
    for (int index = 0; index < m_captions.size(); ++index) {
        ColumnCaption *widget = m_captions[index];
        const HeaderGeometry::Caption caption = m_geometry.captions.value(index);
        const ListColumn column = caption.rect.isEmpty() ? ListColumn() : m_columns.column(caption.item);
        widget->present(column, m_columns.icon(column), sortingArrow(keys, caption.item), caption.inGroupBox);
        widget->setGeometry(caption.rect);
        widget->setVisible(caption.rect.intersects(rect()));
    }
}

ColumnCaption *ListHeader::captionAt(QPoint point) const
{
    const auto caption = m_geometry.captionAt(point);
    return caption ? m_captions.value(m_geometry.captions.indexOf(*caption)) : nullptr;
}

void ListHeader::hover(QPoint point)
{
    const auto grip = m_geometry.gripAt(point);
    if (grip)
        setCursor(grip->opens ? Qt::SizeHorCursor : Qt::SplitHCursor);
    else
        unsetCursor();

    const ColumnCaption *hovered = grip ? nullptr : captionAt(point);
    for (ColumnCaption *caption : std::as_const(m_captions))
        caption->setEmphasis(caption == hovered ? ColumnCaption::Emphasis::Hovered
                                                : ColumnCaption::Emphasis::None);
}

std::unique_ptr<HeaderDrag> ListHeader::takeDrag()
{
    hover(nowhere);
    return std::move(m_drag);
}

void ListHeader::cancelDrag()
{
    if (m_drag)
        takeDrag()->cancel();
}
