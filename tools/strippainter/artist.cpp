#include "tools/strippainter/artist.h"

#include "tools/strippainter/glyphfont.h"
#include "tools/strippainter/gridfit.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

QImage blank(int side)
{
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

void fill(QImage &picture, const QPainterPath &shape, const QColor &color,
          QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver)
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(mode);
    painter.fillPath(shape, color);
}

QPainterPath rounded(const QRectF &box, qreal radius)
{
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    return shape;
}

QRectF shrunk(const QRectF &box, qreal margin)
{
    return box.adjusted(margin, margin, -margin, -margin);
}

/// Centres \a glyph in the square \a box. Squarish glyphs stay short of its sides, so that they look no
/// larger than slim ones.
QPainterPath placed(const QPainterPath &glyph, const QRectF &box)
{
    const QRectF bounds = glyph.boundingRect();
    const qreal extent =
        std::max({bounds.width(), bounds.height(), 1.12 * std::sqrt(bounds.width() * bounds.height())});
    QTransform transform;
    transform.translate(box.center().x(), box.center().y());
    transform.scale(box.width() / extent, box.width() / extent);
    transform.translate(-bounds.center().x(), -bounds.center().y());
    return fittedToGrid(transform.map(glyph));
}

} // namespace

Artist::Artist(const GlyphFont &iconFont, const GlyphFont &letterFont)
    : m_iconFont(iconFont)
    , m_letterFont(letterFont)
{}

QImage Artist::icon(const Icons::Icon &icon, int side) const
{
    QImage picture = blank(side);
    // In small pictures the box has an odd width, so that a stroke of one pixel can lie in its middle.
    QRect box(side / 32, side / 32, side - side / 16, side - side / 16);
    if (icon.badge.glyph)
        box.adjust(0, 0, -side / 16, -side / 16);

    fill(picture, placed(m_iconFont.outline(icon.glyph), box), icon.color);
    if (icon.badge.glyph)
        addBadge(picture, icon.badge);
    return picture;
}

void Artist::addBadge(QImage &picture, const Icons::Badge &badge) const
{
    const int side = picture.width();
    const int diameter = side <= 16 ? 9 : side * 15 / 32;
    const QRectF disc(side - diameter, side - diameter, diameter, diameter);
    const QPainterPath glyph = m_iconFont.outline(badge.glyph);
    const QPainterPath shape = badge.isOnDisc ? rounded(disc, diameter / 2.0)
                                              : placed(glyph, disc.adjusted(-side / 8, -side / 8, 0, 0));

    QPainterPathStroker gap;
    gap.setWidth(2 * std::max(1.0, side / 24.0));
    gap.setJoinStyle(Qt::RoundJoin);
    gap.setCurveThreshold(0.01);
    for (const QPainterPath &area : {shape, gap.createStroke(shape)})
        fill(picture, area, Qt::black, QPainter::CompositionMode_DestinationOut);

    fill(picture, shape, badge.color);
    if (badge.isOnDisc)
        fill(picture, placed(glyph, shrunk(disc, diameter * 0.175)), Qt::white);
}

QImage Artist::letter(QChar letter, int side) const
{
    const qreal fontSize = side * 0.77;
    const qreal baseline = side * 13 / 16;
    const QPainterPath glyph = QTransform::fromScale(fontSize, fontSize).map(m_letterFont.outline(letter));
    const qreal left = side / 2.0 - glyph.boundingRect().center().x();

    QImage picture = blank(side);
    fill(picture, fittedToGrid(glyph.translated(left, baseline)), Icons::letterColor);
    return picture;
}

QImage Artist::swatch(QRgb color, int side) const
{
    const qreal unit = side / 16.0;
    QImage picture = blank(side);
    // A bar under a palette: on its own, a white square would pass for a check box.
    const QRectF bar(0, 11 * unit, side, 5 * unit);
    fill(picture, placed(m_iconFont.outline("palette"), {3 * unit, 0, 10 * unit, 10 * unit}), Icons::slate);
    fill(picture, rounded(bar, unit), Icons::slate);
    fill(picture, rounded(shrunk(bar, unit), 0), color);
    return picture;
}

QImage Artist::closeButton(int side) const
{
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(Qt::white);
    fill(picture, placed(m_iconFont.outline("close"), shrunk(picture.rect(), side * 0.11)), Icons::slate);
    return picture;
}

QImage Artist::applicationIcon(int side) const
{
    QImage picture = blank(side);
    fill(picture, rounded(shrunk(picture.rect(), side / 16), side * 0.2), Icons::applicationColor);
    fill(picture, placed(m_iconFont.outline(Icons::applicationGlyph), shrunk(picture.rect(), side * 0.2)),
         Qt::white);
    return picture;
}
