#include "controls/docking/dockbutton.h"

#include "controls/docking/dockside.h"
#include "controls/theme/theme.h"

#include <QKeyEvent>
#include <QPainter>

DockButton::DockButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
}

void DockButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        click();
    else
        QAbstractButton::keyPressEvent(event);
}

std::optional<QColor> DockButton::feedbackColor() const
{
    if (!isDown() && !underMouse())
        return std::nullopt;
    return Theme::color(isDown() ? Theme::Role::Pressed : Theme::Role::Hover);
}

void DockButton::drawOutline(QPainter &painter, QRect area, const QColor &color)
{
    for (const DockSide side : dockSides)
        painter.fillRect(bandOf(area, side, 1), color);
}
