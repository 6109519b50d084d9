#include "controls/theme/flatstyle.h"

#include "controls/theme/edges.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

using Theme::Role;

namespace {

constexpr qreal cornerRadius = 2;
constexpr int scrollBarExtent = 14;
constexpr int scrollHandleInset = 3;
constexpr int menuItemPadding = 10;
constexpr int comboItemPadding = 6;

/// A rounded box within \a rect. An invalid colour leaves the fill or the outline out.
void drawBox(QPainter &painter, const QRect &rect, const QColor &fill, const QColor &outline = {})
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush());
    painter.setPen(outline.isValid() ? QPen(outline) : QPen(Qt::NoPen));
    const qreal inset = outline.isValid() ? 0.5 : 0;
    painter.drawRoundedRect(QRectF(rect).adjusted(inset, inset, -inset, -inset), cornerRadius, cornerRadius);
    painter.restore();
}

/// A stroke through three points that are given relative to the centre of \a rect.
void drawStroke(QPainter &painter, const QRect &rect, const QPen &pen, qreal angle,
                const std::array<QPointF, 3> &points)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(QRectF(rect).center());
    painter.rotate(angle);
    painter.setPen(pen);
    painter.drawPolyline(points.data(), points.size());
    painter.restore();
}

void drawChevron(QPainter &painter, const QRect &rect, Qt::ArrowType direction, const QColor &color)
{
    const qreal half = std::min(3.5, std::min(rect.width(), rect.height()) / 2.0);
    const qreal angle = direction == Qt::LeftArrow    ? 90
                        : direction == Qt::UpArrow    ? 180
                        : direction == Qt::RightArrow ? 270
                                                      : 0;
    drawStroke(painter, rect, QPen(color, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin), angle,
               {{{-half, -half / 2}, {0, half / 2}, {half, -half / 2}}});
}

bool isHovered(const QStyleOption &option)
{
    return option.state.testFlags(QStyle::State_Enabled | QStyle::State_MouseOver);
}

} // namespace

FlatStyle::FlatStyle()
    : QProxyStyle("Fusion")
{}

QColor FlatStyle::glyphColor(const QStyleOption &option) const
{
    return color(option.state & State_Enabled ? Role::MutedText : Role::DisabledText);
}

QColor FlatStyle::fieldOutline(const QStyleOption &option) const
{
    if (option.state & State_HasFocus)
        return color(Role::Accent);
    return color(isHovered(option) ? Role::MutedText : Role::Border);
}

QColor FlatStyle::fieldFill(const QStyleOption &option) const
{
    return color(option.state & State_Enabled ? Role::Base : Role::Panel);
}

QColor FlatStyle::buttonFill(const QStyleOption &option, const QColor &atRest) const
{
    if (option.state & State_Sunken)
        return color(Role::Pressed);
    if (option.state & State_On)
        return color(Role::Checked);
    return isHovered(option) ? color(Role::Hover) : atRest;
}

void FlatStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    const QRect &rect = option->rect;
    switch (element) {
    case PE_PanelButtonTool:
        if (option->state & State_AutoRaise) {
            drawBox(*painter, rect, buttonFill(*option, {}));
            break;
        }
        [[fallthrough]];
    case PE_PanelButtonCommand:
        drawBox(*painter, rect, buttonFill(*option, color(Role::Panel)), fieldOutline(*option));
        break;
    case PE_PanelLineEdit:
        // Without a frame it is an editor in a cell, or lies in a combo box that has drawn the panel.
        if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
            frame && frame->lineWidth)
            drawBox(*painter, rect, fieldFill(*option), fieldOutline(*option));
        else
            painter->fillRect(rect, option->palette.base());
        break;
    case PE_FrameLineEdit:
        drawBox(*painter, rect, {}, fieldOutline(*option));
        break;
    case PE_Frame:
        drawEdges(*painter, rect, allEdges,
                  color(option->state & State_HasFocus ? Role::Accent : Role::Border));
        break;
    case PE_PanelMenu:
        painter->fillRect(rect, color(Role::Base));
        [[fallthrough]];
    case PE_FrameMenu:
    case PE_FrameGroupBox:
        drawEdges(*painter, rect, allEdges, color(Role::Border));
        break;
    case PE_FrameFocusRect:
        if (option->state & State_KeyboardFocusChange)
            drawBox(*painter, rect, {}, color(Role::Accent));
        break;
    case PE_IndicatorCheckBox:
    case PE_IndicatorItemViewItemCheck:
        drawCheckBox(*option, *painter);
        break;
    case PE_IndicatorBranch:
        if (option->state & State_Children)
            drawChevron(*painter, rect, option->state & State_Open ? Qt::DownArrow : Qt::RightArrow,
                        glyphColor(*option));
        break;
    case PE_IndicatorArrowUp:
        drawChevron(*painter, rect, Qt::UpArrow, glyphColor(*option));
        break;
    case PE_IndicatorArrowDown:
        drawChevron(*painter, rect, Qt::DownArrow, glyphColor(*option));
        break;
    case PE_IndicatorArrowLeft:
        drawChevron(*painter, rect, Qt::LeftArrow, glyphColor(*option));
        break;
    case PE_IndicatorArrowRight:
        drawChevron(*painter, rect, Qt::RightArrow, glyphColor(*option));
        break;
    case PE_PanelScrollAreaCorner:
        painter->fillRect(rect, color(Role::Shade));
        break;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void FlatStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    const QRect &rect = option->rect;
    if (element == CE_HeaderSection || element == CE_HeaderEmptyArea) {
        const bool isSection = element == CE_HeaderSection;
        painter->fillRect(rect, color(isSection && isHovered(*option) ? Role::Hover : Role::Header));
        painter->fillRect(rect.x(), rect.bottom(), rect.width(), 1, color(Role::Border));
        if (isSection)
            painter->fillRect(rect.right(), rect.y(), 1, rect.height(), color(Role::Border));
    } else if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
               item && element == CE_MenuItem) {
        drawMenuItem(*item, *painter, widget);
    } else {
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void FlatStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                   QPainter *painter, const QWidget *widget) const
{
    const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option);
    const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (combo && control == CC_ComboBox)
        drawComboBox(*combo, *painter, widget);
    else if (slider && control == CC_ScrollBar)
        drawScrollBar(*slider, *painter, widget);
    else
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void FlatStyle::drawCheckBox(const QStyleOption &option, QPainter &painter) const
{
    if (!(option.state & State_On)) {
        drawBox(painter, option.rect, buttonFill(option, fieldFill(option)), glyphColor(option));
        return;
    }
    drawBox(painter, option.rect, color(option.state & State_Enabled ? Role::Accent : Role::DisabledText));
    const qreal unit = option.rect.width() / 14.0;
    drawStroke(painter, option.rect,
               QPen(color(Role::AccentText), 1.6 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin), 0,
               {QPointF(-3.5, 0.2) * unit, QPointF(-1, 2.7) * unit, QPointF(3.6, -2.6) * unit});
}

void FlatStyle::drawComboBox(const QStyleOptionComboBox &option, QPainter &painter,
                             const QWidget *widget) const
{
    drawBox(painter, option.rect, fieldFill(option), option.frame ? fieldOutline(option) : QColor());
    const QRect arrow = subControlRect(CC_ComboBox, &option, SC_ComboBoxArrow, widget) & option.rect;
    if (const QColor fill = buttonFill(option, {}); fill.isValid())
        painter.fillRect(arrow.adjusted(2, 1, -1, -1), fill);
    drawChevron(painter, arrow, Qt::DownArrow, glyphColor(option));
}

void FlatStyle::drawScrollBar(const QStyleOptionSlider &option, QPainter &painter,
                              const QWidget *widget) const
{
    const auto rectOf = [&](SubControl part) { return subControlRect(CC_ScrollBar, &option, part, widget); };
    const bool horizontal = option.orientation == Qt::Horizontal;

    painter.fillRect(option.rect, color(Role::Shade));
    drawChevron(painter, rectOf(SC_ScrollBarSubLine), horizontal ? Qt::LeftArrow : Qt::UpArrow,
                glyphColor(option));
    drawChevron(painter, rectOf(SC_ScrollBarAddLine), horizontal ? Qt::RightArrow : Qt::DownArrow,
                glyphColor(option));
    if (option.minimum == option.maximum)
        return;

    const bool active = option.activeSubControls & SC_ScrollBarSlider;
    const Role handle = active && option.state & State_Sunken ? Role::Accent
                        : active && isHovered(option)         ? Role::MutedText
                                                              : Role::Border;
    const int inset = scrollHandleInset;
    const QMargins margins = horizontal ? QMargins(0, inset, 0, inset) : QMargins(inset, 0, inset, 0);
    drawBox(painter, rectOf(SC_ScrollBarSlider) - margins, color(handle));
}

void FlatStyle::drawMenuItem(const QStyleOptionMenuItem &option, QPainter &painter,
                             const QWidget *widget) const
{
    const QRect &rect = option.rect;
    if (option.menuItemType == QStyleOptionMenuItem::Separator && option.text.isEmpty()) {
        painter.fillRect(rect.x() + 6, rect.center().y(), rect.width() - 12, 1, color(Role::Grid));
        return;
    }
    if (option.state & State_Selected)
        drawBox(painter, rect.adjusted(2, 0, -2, 0), color(Role::Checked));

    QStyleOptionMenuItem content = option;
    content.state &= ~State_Selected;
    QProxyStyle::drawControl(CE_MenuItem, &content, &painter, widget);
}

QSize FlatStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                                  const QWidget *widget) const
{
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (type == CT_MenuItem && item && item->menuItemType != QStyleOptionMenuItem::Separator)
        size.setHeight(std::max(size.height(), item->fontMetrics.height() + menuItemPadding));
    if (type == CT_ItemViewItem && widget && qobject_cast<QComboBox *>(widget->window()->parentWidget()))
        size.setHeight(std::max(size.height(), option->fontMetrics.height() + comboItemPadding));
    return size;
}

int FlatStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent:
        return scrollBarExtent;
    case PM_MenuPanelWidth:
        return 1;
    case PM_MenuVMargin:
        return 2;
    case PM_ToolTipLabelFrameWidth:
        return 4;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void FlatStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    if (auto *label = qobject_cast<QLabel *>(widget); label && label->windowType() == Qt::ToolTip)
        label->setTextFormat(Qt::PlainText);
}

int FlatStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                         QStyleHintReturn *returnData) const
{
    switch (hint) {
    case SH_ComboBox_Popup: // A list that drops down and honours its number of visible lines.
    case SH_EtchDisabledText:
    case SH_DialogButtonBox_ButtonsHaveIcons:
        return false;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}
