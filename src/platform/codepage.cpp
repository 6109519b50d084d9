#include "platform/codepage.h"

#include <QList>

#include <string_view>

namespace {

/// The characters of the bytes 0x80 to 0x9f, the only ones in which the code page differs from Latin-1.
constexpr std::u16string_view specials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8dŽ\x8f\x90‘’“”•–—˜™š›œ\x9džŸ";
constexpr char32_t firstSpecial = 0x80;
static_assert(specials.size() == 0x20);

constexpr bool isSpecial(char32_t code)
{
    return code >= firstSpecial && code < firstSpecial + specials.size();
}

char byteOf(char32_t code)
{
    if (code <= 0xff && !isSpecial(code))
        return char(code);
    const size_t index = code <= 0xffff ? specials.find(char16_t(code)) : specials.npos;
    return index == specials.npos ? '?' : char(firstSpecial + index);
}

} // namespace

QString fromCodePage(QByteArrayView bytes)
{
    QString text = QString::fromLatin1(bytes);
    for (QChar &character : text) {
        if (isSpecial(character.unicode()))
            character = specials[character.unicode() - firstSpecial];
    }
    return text;
}

QByteArray toCodePage(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const char32_t code : text.toUcs4())
        bytes += byteOf(code);
    return bytes;
}

QString withinCodePage(const QString &text)
{
    return fromCodePage(toCodePage(text));
}
