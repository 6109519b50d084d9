#include "controls/list/columncaption.h"

#include "controls/list/listcolumn.h"
#include "controls/list/listdrawing.h"
#include "controls/theme/edges.h"
#include "controls/theme/theme.h"

#include <QAccessibleWidget>
#include <QPainter>

using namespace ListDrawing;
using Role = Theme::Role;

namespace {

QAccessibleInterface *accessibleCaption(const QString &, QObject *object)
{
    auto *caption = qobject_cast<ColumnCaption *>(object);
    return caption ? new QAccessibleWidget(caption, QAccessible::ColumnHeader) : nullptr;
}

} // namespace

ColumnCaption::ColumnCaption(QWidget *parent)
    : QWidget(parent)
{
    QAccessible::installFactory(accessibleCaption); // Ignored from the second time on.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ColumnCaption::present(const ListColumn &column, const QIcon &icon, Qt::ArrowType sorting, bool framed)
{
    if (const QString caption = QString::fromUtf8(column.caption); caption != accessibleName())
        setAccessibleName(caption);
    m_icon = icon;
    m_sorting = sorting;
    m_centered = framed || column.has(ListColumn::CenterHeader);
    m_framed = framed;
    update();
}

void ColumnCaption::setEmphasis(Emphasis emphasis)
{
    if (std::exchange(m_emphasis, emphasis) != emphasis)
        update();
}

QString ColumnCaption::elidedCaption() const
{
    return fits(accessibleName(), font(), textCell()) ? QString() : accessibleName();
}

void ColumnCaption::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const Role back = m_emphasis == Emphasis::Pressed   ? Role::Pressed
                      : m_emphasis == Emphasis::Hovered ? Role::Hover
                                                        : Role::Header;
    painter.fillRect(rect(), Theme::color(back));
    drawEdges(painter, rect(), m_framed ? allEdges : Qt::RightEdge | Qt::BottomEdge,
              Theme::color(Role::Border));

    const QString caption = accessibleName();
    m_icon.paint(&painter, iconRect(caption.isEmpty() ? rect() : QRect(0, 0, iconSize + padding, height())));
    painter.setPen(Theme::color(Role::Text));
    drawLine(painter, textCell(), m_centered ? Qt::AlignHCenter : Qt::AlignLeft, caption);

    // In the row the arrow stands above the caption, where it takes none of a narrow column's width. A
    // caption that stands free has too little room above its text inside its frame, and has it at its end.
    if (m_sorting != Qt::NoArrow) {
        painter.setPen(Theme::color(Role::Accent));
        drawArrow(painter,
                  m_framed ? QPointF(width() - padding - arrowWidth / 2.0, height() / 2.0)
                           : QPointF(width() / 2.0, 3.5),
                  m_sorting);
    }
}

QRect ColumnCaption::textCell() const
{
    return rect().adjusted(m_icon.isNull() ? 0 : iconSize, 0, m_framed ? -padding - arrowWidth : 0, 0);
}
