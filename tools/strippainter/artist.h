#pragma once

#include "data/icons.h"

#include <QImage>

class GlyphFont;

/// Paints single square pictures, each \a side pixels wide.
class Artist
{
public:
    Artist(const GlyphFont &iconFont, const GlyphFont &letterFont);

    QImage icon(const Icons::Icon &icon, int side) const;
    QImage letter(QChar letter, int side) const;
    QImage swatch(QRgb color, int side) const;
    /// Opaque, for a file format without transparency.
    QImage closeButton(int side) const;
    QImage applicationIcon(int side) const;

private:
    void addBadge(QImage &picture, const Icons::Badge &badge) const;

    const GlyphFont &m_iconFont;
    const GlyphFont &m_letterFont;
};
