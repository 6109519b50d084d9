#include "controls/list/itemvalue.h"

#include "platform/conversions.h"

#include <QCollator>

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

std::optional<QVariant> typedValue(const QString &text, const QVariant &previous)
{
    if (text.isEmpty())
        return QVariant();
    switch (previous.typeId()) {
    case QMetaType::Int:
        return toLong(text);
    case QMetaType::Double:
        if (const std::optional<double> plain = toDecimal(text))
            return *plain;
        return toDecimal(QString(text).remove(QLocale().groupSeparator()));
    default:
        return text;
    }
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
