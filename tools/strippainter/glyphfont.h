#pragma once

#include <QHash>
#include <QPainterPath>
#include <QRawFont>
#include <QString>

/// The outlines of a font file's glyphs. Whatever is missing throws std::runtime_error.
class GlyphFont
{
public:
    explicit GlyphFont(const QString &fontFile);

    /// Learns the names of the glyphs from the style sheet that comes with an icon font.
    void readNames(const QString &styleSheetFile);

    /// The outline in a font of size 1, with its origin on the baseline.
    QPainterPath outline(QChar character) const;
    QPainterPath outline(const QString &name) const;

private:
    QRawFont m_font;
    QHash<QString, QChar> m_characters;
};
