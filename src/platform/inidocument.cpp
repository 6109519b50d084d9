#include "platform/inidocument.h"

#include "platform/codepage.h"
#include "platform/errortrap.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

/// Some editors put this before the first line.
constexpr QByteArrayView byteOrderMark = "\xef\xbb\xbf";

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

/// How \a text ends its lines. In a file that mixes them LF rules, as a lone CR may well stand within a line.
QByteArray lineEndOf(QByteArrayView text)
{
    if (const qsizetype feed = text.indexOf('\n'); feed >= 0)
        return text.first(feed).endsWith('\r') ? "\r\n" : "\n";
    return text.contains('\r') ? "\r" : "\r\n";
}

std::optional<QString> sectionName(QByteArrayView line)
{
    line = line.trimmed();
    const qsizetype end = line.startsWith('[') ? line.indexOf(']') : -1;
    return end < 0 ? std::nullopt : std::optional(fromCodePage(line.first(end).sliced(1).trimmed()));
}

std::optional<QString> keyName(QByteArrayView line)
{
    line = line.trimmed();
    const qsizetype end = line.startsWith(';') || line.startsWith('[') ? -1 : line.indexOf('=');
    return end <= 0 ? std::nullopt : std::optional(fromCodePage(line.first(end).trimmed()));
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
void check(const QByteArray &line, std::optional<QString> (*nameIn)(QByteArrayView), const QString &name)
{
    if (line.contains('\n') || line.contains('\r') || nameIn(line) != asStored(name))
        throw Error(Error::InvalidArgument,
                    QString("Der Eintrag \"%1\" enthält unzulässige Zeichen.").arg(name.simplified()));
}

} // namespace

IniDocument::IniDocument(const QByteArray &bytes)
    : m_lineEnd(lineEndOf(bytes))
{
    QByteArrayView text = bytes;
    if (text.startsWith(byteOrderMark)) {
        m_preamble = byteOrderMark.toByteArray();
        text = text.sliced(byteOrderMark.size());
    }
    while (!text.isEmpty()) {
        const QByteArrayView line = takeLine(text);
        if (const std::optional<QString> name = sectionName(line))
            append(*name, line.toByteArray());
        else
            (m_sections.empty() ? m_preamble : m_sections.back().rest).append(line);
    }
}

QByteArray IniDocument::bytes() const
{
    QByteArray bytes = m_preamble;
    const auto add = [&](const QByteArray &lines) {
        // What was the last line may lack its end.
        if (!lines.isEmpty() && !bytes.isEmpty() && endOf(bytes).isEmpty() && bytes != byteOrderMark)
            bytes += m_lineEnd;
        bytes += lines;
    };
    for (const Section &section : m_sections) {
        add(section.header);
        for (const Entry &entry : section.entries) {
            add(entry.remarks);
            add(entry.line);
        }
        add(section.rest);
    }
    return bytes;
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
    const QByteArrayView value = valueOf(entry->line);
    return fromCodePage(value.first(std::min(value.size(), longest)));
}

bool IniDocument::setValue(const QString &section, const QString &key, const QString &value)
{
    const QByteArray text = toCodePage(value);
    const QByteArray line = toCodePage(key) + '=' + text;
    check(line, keyName, key);

    Section *found = find(section);
    if (!found)
        found = &create(section);
    if (Entry *entry = found->find(key)) {
        QByteArray &old = entry->line;
        if (valueOf(old) == asRead(text))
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
    m_sections[*index].split();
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
    const QByteArray header = '[' + toCodePage(name) + ']';
    check(header, sectionName, name);
    return append(asStored(name), header + m_lineEnd);
}

void IniDocument::Section::split()
{
    if (std::exchange(isSplit, true))
        return;
    const QByteArray body = std::exchange(rest, {});
    for (QByteArrayView text = body; !text.isEmpty();) {
        const QByteArrayView line = takeLine(text);
        if (const std::optional<QString> key = keyName(line)) {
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
