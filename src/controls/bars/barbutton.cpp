#include "controls/bars/barbutton.h"

#include "controls/bars/barcontext.h"
#include "controls/bars/barmetrics.h"
#include "controls/bars/caption.h"
#include "controls/theme/theme.h"

#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

using namespace BarMetrics;
using Theme::Role;

namespace {

constexpr int applicationIcon = 24;
constexpr qreal cornerRadius = 2;

void paintRounded(QPainter &painter, const QRect &area, const QColor &fill, const QColor &outline)
{
    painter.setPen(outline);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
}

void paintArrow(QPainter &painter, const QRect &area)
{
    const QPointF centre = QRectF(area).center();
    const QPointF chevron[] = {centre + QPointF(-3, -1), centre + QPointF(0, 2), centre + QPointF(3, -1)};
    painter.setPen(QPen(painter.pen().color(), 1.2));
    painter.drawPolyline(chevron, std::size(chevron));
}

} // namespace

BarButton::BarButton(const BarContext &context, QWidget *parent)
    : QAbstractButton(parent)
    , m_context(context)
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&context, &BarContext::showsAccessKeysChanged, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_arrow == Arrow::Menu)
            emit menuRequested();
    });
}

void BarButton::setCaption(const QString &caption)
{
    setText(Caption::marked(caption));
    setShortcut({});
}

void BarButton::setCaptionShown(bool shown)
{
    m_captionShown = shown;
    update();
}

QChar BarButton::accessKey() const
{
    return m_captionShown ? Caption::accessKey(text()) : QChar();
}

void BarButton::setShape(Shape shape, int leastWidth)
{
    m_shape = shape;
    m_leastWidth = leastWidth;
    updateGeometry();
}

void BarButton::setArrow(Arrow arrow)
{
    m_arrow = arrow;
    updateGeometry();
}

void BarButton::setDropDown(QWidget *dropDown)
{
    m_dropDown = dropDown;
    // While a popup has the mouse, nobody is told that the pointer has left.
    for (QWidget *widget = this; widget && !dropDown; widget = widget->parentWidget()) {
        if (!widget->rect().contains(widget->mapFromGlobal(QCursor::pos())))
            widget->setAttribute(Qt::WA_UnderMouse, false);
    }
    update();
}

QPoint BarButton::dropDownPosition(QSize size) const
{
    const QRect button(mapToGlobal(QPoint()), this->size());
    const QRect room = screen()->availableGeometry() & window()->geometry().adjusted(0, 0, 0, size.height());
    const int left =
        button.left() + size.width() > room.right() ? button.right() + 1 - size.width() : button.left();
    return {std::max(left, screen()->availableGeometry().left()), button.bottom() + 1};
}

int BarButton::smallWidth(bool withCaption) const
{
    int content = icon().isNull() ? 0 : iconExtent();
    if (!text().isEmpty() && (withCaption || icon().isNull()))
        content += (content ? padding : 0) + Caption::width(text(), fontMetrics());
    // Buttons of one letter are all of one width, so that they wrap into columns.
    return std::max(content + arrowWidth(), fontMetrics().horizontalAdvance(u'W')) + 2 * padding;
}

QSize BarButton::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    if (m_shape != Shape::Large)
        return {smallWidth(m_captionShown), rowHeight(metrics)};
    const auto [first, second] = Caption::twoLines(text(), metrics, arrowWidth());
    const int content =
        std::max({largeIcon, Caption::width(first, metrics), Caption::width(second, metrics) + arrowWidth()});
    return {std::max(m_leastWidth, content + 2 * padding), largeHeight(metrics)};
}

void BarButton::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Down && m_arrow != Arrow::None)
        emit menuRequested();
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        click();
    else if (key == Qt::Key_Space)
        QAbstractButton::keyPressEvent(event);
    else
        event->ignore();
}

void BarButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && menuArea().contains(event->position().toPoint()))
        emit menuRequested();
    else
        QAbstractButton::mousePressEvent(event);
}

void BarButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintBackground(painter);
    paintFocus(painter, rect(), Theme::color(m_onChrome ? Role::ChromeText : Role::Accent));
    painter.setPen(textColor());
    if (m_shape == Shape::Large)
        paintLarge(painter);
    else
        paintSmall(painter);
}

void BarButton::paintFocus(QPainter &painter, const QRect &area, const QColor &color) const
{
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange))
        paintRounded(painter, area, Qt::transparent, color);
}

int BarButton::arrowWidth() const
{
    return m_arrow == Arrow::None ? 0 : 12;
}

int BarButton::iconExtent() const
{
    return m_shape == Shape::Large ? largeIcon : m_shape == Shape::Application ? applicationIcon : smallIcon;
}

QRect BarButton::menuArea() const
{
    if (m_arrow != Arrow::Split)
        return m_arrow == Arrow::Menu ? rect() : QRect();
    return m_shape == Shape::Large ? rect().adjusted(0, padding + largeIcon + 1, 0, 0)
                                   : rect().adjusted(width() - arrowWidth() - padding, 0, 0, 0);
}

QColor BarButton::textColor() const
{
    return Theme::color(!isEnabled() ? Role::DisabledText : m_onChrome ? Role::ChromeText : Role::Text);
}

void BarButton::paintBackground(QPainter &painter) const
{
    const bool isPressed = isDown() || m_dropDown;
    const bool isHot = isEnabled() && (underMouse() || isPressed);
    if (!isHot && !isChecked())
        return;
    if (m_onChrome) {
        const QColor fill = Theme::color(Role::ChromeHover).darker(isPressed ? 150 : 100);
        paintRounded(painter, rect(), fill, fill);
        return;
    }
    const QColor fill = Theme::color(isPressed || (isHot && isChecked()) ? Role::Pressed
                                     : isHot                             ? Role::Hover
                                                                         : Role::Checked);
    const bool showsHalves = isHot && m_arrow == Arrow::Split;
    const QColor border = Theme::color(Role::Border);
    paintRounded(painter, rect(), fill, isChecked() || showsHalves ? border : fill);
    if (showsHalves)
        paintRounded(painter, menuArea(), Qt::transparent, border);
}

void BarButton::paintSmall(QPainter &painter) const
{
    QRect area = rect().adjusted(padding, 0, -padding - arrowWidth(), 0);
    const bool hasText = !text().isEmpty() && (m_captionShown || icon().isNull());
    if (!icon().isNull()) {
        const int left = area.left() + (hasText ? 0 : (area.width() - iconExtent()) / 2);
        paintIcon(painter, {left, (height() - iconExtent()) / 2});
        area.setLeft(left + iconExtent() + padding);
    }
    if (hasText)
        paintText(painter, area, icon().isNull() ? Qt::AlignHCenter : Qt::AlignLeft, text());
    if (m_arrow != Arrow::None)
        paintArrow(painter, {area.right() + 3, 0, arrowWidth(), height()});
}

void BarButton::paintLarge(QPainter &painter) const
{
    paintIcon(painter, {(width() - largeIcon) / 2, padding});

    const QFontMetrics metrics = fontMetrics();
    const auto [first, second] = Caption::twoLines(text(), metrics, arrowWidth());
    QRect line(0, padding + largeIcon + 2, width(), metrics.height());
    paintText(painter, line, Qt::AlignHCenter, first);
    line.translate(0, metrics.height());
    paintText(painter, line.adjusted(0, 0, -arrowWidth(), 0), Qt::AlignHCenter, second);
    if (m_arrow != Arrow::None) {
        const int left = (width() + Caption::width(second, metrics) - arrowWidth()) / 2;
        paintArrow(painter, {left + !second.isEmpty(), line.top(), arrowWidth(), line.height()});
    }
}

void BarButton::paintIcon(QPainter &painter, const QPoint &topLeft) const
{
    const QSize size(iconExtent(), iconExtent());
    QPixmap pixmap = icon().pixmap(size, devicePixelRatio(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    if (m_onChrome && !pixmap.isNull()) {
        // The pictures' colours are chosen for light panels.
        QPainter tint(&pixmap);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(pixmap.rect(), textColor());
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(topLeft, size), pixmap);
}

void BarButton::paintText(QPainter &painter, const QRect &area, Qt::Alignment alignment,
                          const QString &line) const
{
    const int mnemonic = m_context.showsAccessKeys() ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
    // Only the button of a collapsed group in a very narrow window gets less than it asks for. What fits is
    // drawn whole, with the letters that reach a little beyond their advance.
    const bool fits = Caption::width(line, fontMetrics()) <= area.width();
    painter.drawText(area, int(alignment | Qt::AlignVCenter) | mnemonic | Qt::TextDontClip,
                     fits ? line : fontMetrics().elidedText(line, Qt::ElideRight, area.width()));
}
