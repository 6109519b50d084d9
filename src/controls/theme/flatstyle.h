#pragma once

#include "controls/theme/colorscheme.h"

#include <QProxyStyle>

class QStyleOptionComboBox;
class QStyleOptionMenuItem;
class QStyleOptionSlider;

/// Draws Qt's own widgets flat and in the colours of the scheme that it holds.
class FlatStyle : public QProxyStyle
{
    Q_OBJECT

public:
    FlatStyle();

    const ColorScheme &scheme() const { return m_scheme; }
    void setScheme(const ColorScheme &scheme) { m_scheme = scheme; }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                           const QWidget *widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;
    using QProxyStyle::polish;
    /// Has every tooltip shown as it is written. Some come from files, and Qt would take those for markup.
    void polish(QWidget *widget) override;
    QPalette standardPalette() const override { return m_scheme.palette(); }

private:
    QColor color(Theme::Role role) const { return m_scheme.color(role); }
    QColor glyphColor(const QStyleOption &option) const;
    QColor fieldOutline(const QStyleOption &option) const;
    QColor fieldFill(const QStyleOption &option) const;
    QColor buttonFill(const QStyleOption &option, const QColor &atRest) const;

    void drawCheckBox(const QStyleOption &option, QPainter &painter) const;
    void drawComboBox(const QStyleOptionComboBox &option, QPainter &painter, const QWidget *widget) const;
    void drawScrollBar(const QStyleOptionSlider &option, QPainter &painter, const QWidget *widget) const;
    void drawMenuItem(const QStyleOptionMenuItem &option, QPainter &painter, const QWidget *widget) const;

    ColorScheme m_scheme;
};
