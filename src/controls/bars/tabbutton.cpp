#include "controls/bars/tabbutton.h"

#include "controls/bars/barmetrics.h"
#include "controls/theme/theme.h"

#include <QPainter>

using BarMetrics::padding;
using Theme::Role;

TabButton::TabButton(const BarContext &context, QWidget *parent)
    : BarButton(context, parent)
{
    setCheckable(true);
}

QSize TabButton::minimumSizeHint() const
{
    return {fontMetrics().horizontalAdvance(text()) + 2 * padding, BarMetrics::rowHeight(fontMetrics())};
}

QSize TabButton::sizeHint() const
{
    return minimumSizeHint() + QSize((isOnChrome() ? 5 : 3) * padding, 0);
}

void TabButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    if (isChecked() || underMouse() || isDown()) {
        const QColor fill = Theme::color(isChecked()    ? Role::Panel
                                         : isOnChrome() ? Role::ChromeHover
                                                        : Role::Hover);
        painter.setPen(isChecked() && !isOnChrome() ? Theme::color(Role::Border) : fill);
        painter.setBrush(fill);
        // The lower corners lie outside, so that the selected tab opens into its page.
        painter.setClipRect(rect().adjusted(0, 0, 0, isChecked() || isOnChrome() ? 0 : -1));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, 2 * padding), 3, 3);
    }

    const QColor color = Theme::color(isChecked()    ? Role::Accent
                                      : isOnChrome() ? Role::ChromeText
                                                     : Role::Text);
    paintFocus(painter, rect().adjusted(2, 2, -2, -2 - y()), color);
    painter.setPen(color);
    // On one line with the captions of the row's other buttons.
    painter.drawText(rect().adjusted(0, 0, 0, -y()), Qt::AlignCenter,
                     fontMetrics().elidedText(text(), Qt::ElideMiddle, width() - padding / 2));
}
