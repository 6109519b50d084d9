#include "controls/calendar/drawing.h"

#include "controls/basic/widgets.h"

#include <QPainter>
#include <QToolButton>

namespace {

constexpr qreal cornerRadius = 3;

void drawRounded(QPainter &painter, const QRectF &rect, const QPen &pen, const QBrush &brush)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.drawRoundedRect(rect, cornerRadius, cornerRadius);
    painter.restore();
}

} // namespace

QRect Drawing::cell(const QRect &area, int column, int columns, int row, int rows)
{
    const auto corner = [&](int x, int y) {
        return area.topLeft() + QPoint(area.width() * x / columns, area.height() * y / rows);
    };
    return {corner(column, row), corner(column + 1, row + 1) - QPoint(1, 1)};
}

QFont Drawing::bold(QFont font)
{
    font.setBold(true);
    return font;
}

QFont Drawing::fitted(QFont font, const QString &text, QSize room)
{
    constexpr qreal smallestPointSize = 6;
    const auto fits = [&] {
        const QFontMetrics metrics(font);
        return metrics.horizontalAdvance(text) <= room.width() && metrics.ascent() <= room.height();
    };
    for (qreal size = QFontInfo(font).pointSizeF() - 0.5; size >= smallestPointSize && !fits(); size -= 0.5)
        font.setPointSizeF(size);
    return font;
}

QColor Drawing::faded(QColor color, float opacity)
{
    color.setAlphaF(opacity);
    return color;
}

void Drawing::elidedText(QPainter &painter, const QRect &rect, const QString &text)
{
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width()));
}

void Drawing::fillRounded(QPainter &painter, const QRectF &rect, const QColor &color)
{
    drawRounded(painter, rect, Qt::NoPen, color);
}

void Drawing::frameRounded(QPainter &painter, const QRectF &rect, const QColor &color, qreal width)
{
    const qreal inset = width / 2;
    drawRounded(painter, rect.adjusted(inset, inset, -inset, -inset), QPen(color, width), Qt::NoBrush);
}

QToolButton *Drawing::flatButton(const QString &caption, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(caption);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QToolButton *Drawing::arrowButton(Qt::ArrowType arrow, const QString &caption, QWidget *parent)
{
    QToolButton *button = flatButton(caption, parent);
    button->setArrowType(arrow);
    button->setToolTip(caption);
    repeatWhileHeld(button);
    return button;
}
