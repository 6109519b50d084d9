#include "tools/strippainter/glyphfont.h"

#include <QFile>
#include <QRegularExpression>
#include <QTransform>

#include <stdexcept>

namespace {

constexpr qreal loadedSize = 1024;

[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

} // namespace

GlyphFont::GlyphFont(const QString &fontFile)
    : m_font(fontFile, loadedSize, QFont::PreferNoHinting)
{
    if (!m_font.isValid())
        fail("Cannot read the font " + fontFile);
}

void GlyphFont::readNames(const QString &styleSheetFile)
{
    QFile file(styleSheetFile);
    if (!file.open(QIODevice::ReadOnly))
        fail("Cannot read " + styleSheetFile);

    const QRegularExpression rule(R"re(\.mdi-([\w-]+):+before\s*\{\s*content:\s*"\\(\w{4})")re");
    for (const QRegularExpressionMatch &match : rule.globalMatch(QString::fromUtf8(file.readAll())))
        m_characters.insert(match.captured(1), QChar(match.captured(2).toUShort(nullptr, 16)));
}

QPainterPath GlyphFont::outline(QChar character) const
{
    const quint32 glyph = m_font.glyphIndexesForString(character).value(0);
    if (glyph == 0)
        fail(QString("%1 lacks the character %2").arg(m_font.familyName(), character));
    return QTransform::fromScale(1 / loadedSize, 1 / loadedSize).map(m_font.pathForGlyph(glyph));
}

QPainterPath GlyphFont::outline(const QString &name) const
{
    if (!m_characters.contains(name))
        fail(QString("%1 has no glyph named %2").arg(m_font.familyName(), name));
    return outline(m_characters.value(name));
}
