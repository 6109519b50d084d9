#include "platform/inidocument.h"

#include "platform/codepage.h"
#include "platform/errortrap.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

using Decode = QString (*)(QByteArrayView);

// Text in Unicode reaches the program as the code page holds it, so that every file gives the same.

QString fromUnicode(QByteArrayView bytes)
{
    return withinCodePage(QString::fromUtf8(bytes));
}

QByteArray toUnicode(const QString &text)
{
    return withinCodePage(text).toUtf8();
}

/// Takes the first line, with its end, off \a text. A line ends in CR LF, in LF or in CR alone.
QByteArrayView takeLine(QByteArrayView &text)
{
    const auto end = std::ranges::find_if(text, [](char byte) { return byte == '\n' || byte == '\r'; });
    qsizetype length = end - text.begin();
    if (end != text.end())
        length += text.sliced(length).startsWith("\r\n") ? 2 : 1;
    const QByteArrayView line = text.first(length);
    text = text.sliced(length);
    return line;
}

/// The end of \a line, empty if it has none.
QByteArrayView endOf(QByteArrayView line)
{
    return line.last(line.endsWith("\r\n") ? 2 : qsizetype(line.endsWith('\n') || line.endsWith('\r')));
}

/// How \a text ends the lines that are added: as its first LF does, with or without a CR before it, or else
/// in CR alone if it has one. A line that is read ends in any of the three.
QByteArray lineEndOf(QByteArrayView text)
{
    if (const qsizetype feed = text.indexOf('\n'); feed >= 0)
        return text.first(feed).endsWith('\r') ? "\r\n" : "\n";
    return text.contains('\r') ? "\r" : "\r\n";
}

std::optional<QString> sectionName(QByteArrayView line, Decode decode)
{
    line = line.trimmed();
    const qsizetype end = line.startsWith('[') ? line.indexOf(']') : -1;
    return end < 0 ? std::nullopt : std::optional(decode(line.first(end).sliced(1).trimmed()));
}

std::optional<QString> keyName(QByteArrayView line, Decode decode)
{
    line = line.trimmed();
    const qsizetype end = line.startsWith(';') || line.startsWith('[') ? -1 : line.indexOf('=');
    return end <= 0 ? std::nullopt : std::optional(decode(line.first(end).trimmed()));
}

/// What a read gives of \a value: it without the blanks around it, and without one pair of quotes
/// that encloses it.
QByteArrayView asRead(QByteArrayView value)
{
    value = value.trimmed();
    const bool isQuoted =
        value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    return isQuoted ? value.sliced(1, value.size() - 2) : value;
}

QByteArrayView valueOf(QByteArrayView line)
{
    return asRead(line.sliced(line.indexOf('=') + 1));
}

/// \a text as the file would give it back.
QString asStored(const QString &text)
{
    return fromCodePage(toCodePage(text).trimmed());
}

QString lookupName(const QString &name)
{
    return asStored(name).toCaseFolded();
}

/// Refuses \a line if it is more than one, or if \a nameIn would not find \a name in it.
void check(const QByteArray &line, std::optional<QString> (*nameIn)(QByteArrayView, Decode), Decode decode,
           const QString &name)
{
    if (line.contains('\n') || line.contains('\r') || nameIn(line, decode) != asStored(name))
        throw Error(Error::InvalidArgument,
                    QString("Der Eintrag \"%1\" enthält unzulässige Zeichen.").arg(name.simplified()));
}

} // namespace

/// How a file holds its text: in the code page, or in Unicode after a byte-order mark. The document holds
/// Unicode text as UTF-8, so that the lines of every file are taken apart alike.
struct IniDocument::Encoding
{
    QByteArrayView mark;
    std::optional<QStringConverter::Encoding> transfer; ///< How the file holds Unicode other than UTF-8.
    Decode decode;
    QByteArray (*encode)(const QString &);

    static const Encoding &of(QByteArrayView file);

    /// The text of \a file, past the mark, as the document holds it.
    QByteArray toHeld(QByteArrayView file) const
    {
        file = file.sliced(mark.size());
        if (!transfer)
            return file.toByteArray();
        QStringDecoder decoder(*transfer, QStringConverter::Flag::ConvertInitialBom);
        return QString(decoder(file)).toUtf8();
    }

    QByteArray toFile(const QByteArray &held) const
    {
        if (!transfer)
            return mark.toByteArray() + held;
        QStringEncoder encoder(*transfer);
        return mark.toByteArray() + QByteArray(encoder(QString::fromUtf8(held)));
    }
};

const IniDocument::Encoding &IniDocument::Encoding::of(QByteArrayView file)
{
    static constexpr Encoding encodings[]{
        {"\xef\xbb\xbf", {}, fromUnicode, toUnicode},
        {"\xff\xfe", QStringConverter::Utf16LE, fromUnicode, toUnicode},
        {"\xfe\xff", QStringConverter::Utf16BE, fromUnicode, toUnicode},
        {"", {}, fromCodePage, toCodePage},
    };
    return *std::ranges::find_if(encodings,
                                 [&](const Encoding &encoding) { return file.startsWith(encoding.mark); });
}

IniDocument::IniDocument(const QByteArray &bytes)
    : m_encoding(&Encoding::of(bytes))
{
    const QByteArray held = m_encoding->toHeld(bytes);
    m_lineEnd = lineEndOf(held);
    for (QByteArrayView text = held; !text.isEmpty();) {
        const QByteArrayView line = takeLine(text);
        if (const std::optional<QString> name = sectionName(line, m_encoding->decode))
            append(*name, line.toByteArray());
        else
            (m_sections.empty() ? m_preamble : m_sections.back().rest).append(line);
    }
}

QByteArray IniDocument::bytes() const
{
    QByteArray text = m_preamble;
    const auto add = [&](const QByteArray &lines) {
        // What was the last line may lack its end.
        if (!lines.isEmpty() && !text.isEmpty() && endOf(text).isEmpty())
            text += m_lineEnd;
        text += lines;
    };
    for (const Section &section : m_sections) {
        add(section.header);
        for (const Entry &entry : section.entries) {
            add(entry.remarks);
            add(entry.line);
        }
        add(section.rest);
    }
    return m_encoding->toFile(text);
}

bool IniDocument::hasSection(const QString &section, Qt::CaseSensitivity sensitivity) const
{
    if (!m_sectionOfName.contains(lookupName(section)))
        return false;
    return sensitivity == Qt::CaseInsensitive
           || std::ranges::find(m_sections, section, &Section::name) != m_sections.end();
}

QString IniDocument::value(const QString &section, const QString &key, qsizetype longest) const
{
    Section *found = find(section);
    const Entry *entry = found ? found->find(key) : nullptr;
    if (!entry)
        return {};
    return m_encoding->decode(valueOf(entry->line)).left(longest);
}

bool IniDocument::setValue(const QString &section, const QString &key, const QString &value)
{
    const QByteArray text = m_encoding->encode(value);
    const QByteArray line = m_encoding->encode(key) + '=' + text;
    check(line, keyName, m_encoding->decode, key);

    Section *found = find(section);
    if (!found)
        found = &create(section);
    if (Entry *entry = found->find(key)) {
        QByteArray &old = entry->line;
        if (m_encoding->decode(valueOf(old)) == m_encoding->decode(asRead(text)))
            return false;
        const qsizetype start = old.indexOf('=') + 1;
        old.replace(start, old.size() - endOf(old).size() - start, text);
    } else {
        found->entryOfKey.insert(lookupName(key), found->entries.size());
        found->entries.push_back({{}, line + m_lineEnd});
    }
    return true;
}

bool IniDocument::clearSection(const QString &section)
{
    Section *found = find(section);
    if (!found) {
        create(section);
        return true;
    }
    if (found->name != asStored(section) || found->entries.empty())
        return false;

    QByteArray remarks;
    for (const Entry &entry : found->entries)
        remarks += entry.remarks;
    found->rest.prepend(remarks);
    found->entries.clear();
    found->entryOfKey.clear();
    return true;
}

IniDocument::Section *IniDocument::find(const QString &section) const
{
    const auto index = m_sectionOfName.constFind(lookupName(section));
    if (index == m_sectionOfName.cend())
        return nullptr;
    m_sections[*index].split(m_encoding->decode);
    return &m_sections[*index];
}

IniDocument::Section &IniDocument::append(const QString &name, const QByteArray &header)
{
    if (const QString folded = name.toCaseFolded(); !m_sectionOfName.contains(folded))
        m_sectionOfName.insert(folded, m_sections.size());
    Section &section = m_sections.emplace_back();
    section.name = name;
    section.header = header;
    return section;
}

IniDocument::Section &IniDocument::create(const QString &name)
{
    const QByteArray header = '[' + m_encoding->encode(name) + ']';
    check(header, sectionName, m_encoding->decode, name);
    return append(asStored(name), header + m_lineEnd);
}

void IniDocument::Section::split(Decode decode)
{
    if (std::exchange(isSplit, true))
        return;
    const QByteArray body = std::exchange(rest, {});
    for (QByteArrayView text = body; !text.isEmpty();) {
        const QByteArrayView line = takeLine(text);
        if (const std::optional<QString> key = keyName(line, decode)) {
            if (const QString folded = key->toCaseFolded(); !entryOfKey.contains(folded))
                entryOfKey.insert(folded, entries.size());
            entries.push_back({std::exchange(rest, {}), line.toByteArray()});
        } else {
            rest.append(line);
        }
    }
}

IniDocument::Entry *IniDocument::Section::find(const QString &key)
{
    const auto index = entryOfKey.constFind(lookupName(key));
    return index == entryOfKey.cend() ? nullptr : &entries[*index];
}
