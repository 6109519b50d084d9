#include "controls/list/columnlayout.h"

#include <QSet>
#include <QStringList>

namespace {

constexpr QStringView version = u"v1";
constexpr QStringView endMark = u"end";

template<typename Pair>
QString pairsText(const QList<Pair> &pairs)
{
    QStringList texts;
    for (const auto &[item, value] : pairs)
        texts.append(QString::number(item) + u':' + QString::number(value));
    return texts.join(u',');
}

/// Reads pairs of distinct items and values from 0 to \a maximum.
template<typename Pair, typename Value>
std::optional<QList<Pair>> readPairs(QStringView text, Value maximum)
{
    QList<Pair> pairs;
    if (text.isEmpty())
        return pairs;

    QSet<int> seen;
    for (const QStringView pair : text.split(u',')) {
        const QList<QStringView> numbers = pair.split(u':');
        bool itemRead = false;
        bool valueRead = false;
        const int item = numbers.first().toInt(&itemRead);
        const int value = numbers.last().toInt(&valueRead);
        if (numbers.size() != 2 || !itemRead || !valueRead || value < 0 || value > maximum
            || seen.contains(item))
            return std::nullopt;
        seen.insert(item);
        pairs.append({item, static_cast<Value>(value)});
    }
    return pairs;
}

} // namespace

QString ColumnLayout::toText() const
{
    const QString sortingText = sorting ? pairsText<SortKey>({*sorting}) : QString();
    return QStringLiteral("%1;%2;%3;%4;%5;%6")
        .arg(version, QString::number(fingerprint), pairsText(widths), pairsText(grouping), sortingText,
             endMark);
}

std::optional<ColumnLayout> ColumnLayout::fromText(const QString &text)
{
    const QList<QStringView> fields = QStringView(text).split(u';');
    if (fields.size() != 6 || fields.first() != version || fields.last() != endMark)
        return std::nullopt;

    bool fingerprintRead = false;
    const int fingerprint = fields[1].toInt(&fingerprintRead);
    const auto widths = readPairs<Width>(fields[2], maximumWidth);
    const auto grouping = readPairs<SortKey>(fields[3], true);
    const auto sorting = readPairs<SortKey>(fields[4], true);
    if (!fingerprintRead || !widths || !grouping || !sorting || sorting->size() > 1)
        return std::nullopt;
    return ColumnLayout{fingerprint, *widths, *grouping,
                        sorting->isEmpty() ? std::nullopt : std::optional(sorting->first())};
}
