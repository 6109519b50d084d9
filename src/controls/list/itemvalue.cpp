#include "controls/list/itemvalue.h"

#include "platform/conversions.h"

#include <QCollator>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// The place of a value on a number line; a text has none.
std::optional<double> magnitude(const QVariant &value)
{
    constexpr double millisecondsPerDay = 24 * 60 * 60 * 1000;
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return std::numeric_limits<double>::lowest();
    case QMetaType::QString:
        return std::nullopt;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime: {
        const qint64 day = value.typeId() == QMetaType::QTime ? 0 : value.toDate().toJulianDay();
        return double(day) + value.toTime().msecsSinceStartOfDay() / millisecondsPerDay;
    }
    default:
        return value.toDouble();
    }
}

bool isNumber(const QVariant &value)
{
    constexpr int types[] = {QMetaType::Int, QMetaType::LongLong, QMetaType::Double};
    return std::ranges::count(types, value.typeId()) > 0;
}

} // namespace

QString itemText(const QVariant &value, const QList<ListChoice> &choices)
{
    for (const ListChoice &choice : choices) {
        if (value == choice.value)
            return choice.caption;
    }
    switch (value.typeId()) {
    case QMetaType::Double:
        return QLocale().toString(value.toDouble(), 'f', 2);
    case QMetaType::QDate:
        return dateText(value.toDate());
    case QMetaType::QDateTime:
        return dateText(value.toDateTime());
    case QMetaType::QTime:
        return QLocale().toString(value.toTime(), QLocale::ShortFormat);
    default:
        return value.toString();
    }
}

QDateTime itemDate(const QVariant &value)
{
    return value.typeId() == QMetaType::QString ? toDate(value.toString()).value_or(QDateTime())
                                                : value.toDateTime();
}

QVariant onDay(const QVariant &value, QDate day)
{
    QDateTime date = itemDate(value);
    if (date.time().msecsSinceStartOfDay() == 0)
        return day;
    date.setDate(day);
    return date;
}

std::optional<QVariant> typedValue(const QString &text, const QVariant &previous, const ListColumn &column)
{
    if (text.isEmpty())
        return QVariant();
    if (!isNumber(previous) && !column.has(ListColumn::Numeric))
        return text;

    const std::optional<double> number = toUserDecimal(text);
    // Only an item that had decimal places, or is typed with them, is shown with them.
    const bool isWhole = previous.typeId() != QMetaType::Double && !text.contains(QLocale().decimalPoint());
    if (number && isWhole && std::abs(*number) <= std::numeric_limits<int>::max() && *number == int(*number))
        return int(*number);
    return number;
}

int compareItems(const QVariant &left, const QVariant &right, const QCollator &collator)
{
    const std::optional<double> first = magnitude(left);
    const std::optional<double> second = magnitude(right);
    if (first && second)
        return (*first > *second) - (*first < *second);
    if (first || second)
        return first ? -1 : 1;
    return collator.compare(left.toString(), right.toString());
}
