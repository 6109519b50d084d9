#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QLocale>
#include <QString>

#include <optional>

// Conversions between values and the texts that users type and the settings file holds.
// A text that does not convert gives no value.

/// The user's locale; German under the C locale. Dates and numbers below follow QLocale(), which
/// useGermanInterface() sets to this.
QLocale userLocale();

/// Makes userLocale() the default locale and Qt's own dialogs German. Call it once the application exists.
void useGermanInterface();

/// Any number (0 is false), or "True", "False", "Wahr" or "Falsch" in any letter case.
std::optional<bool> toBoolean(const QString &text);
/// "True" or "False".
QString booleanText(bool value);
/// The form of a switch in the settings file: "-1" or "0".
QString switchText(bool value);

/// A whole number of 32 bits.
std::optional<int> toLong(const QString &text);
/// A whole number of 16 bits.
std::optional<int> toInteger(const QString &text);
/// The digit that ends an option code: 6 for "B6".
std::optional<int> lastDigit(const QString &text);
/// A finite number with either decimal separator and no grouping.
std::optional<double> toDecimal(const QString &text);

/// A number as the user types it: in their own format, grouped or not, or else as for toDecimal().
std::optional<double> toUserDecimal(const QString &text);

/// An amount in the user's number format, rounded exactly to two places and grouped: "1.234.567,89".
std::optional<QString> toAmountText(const QString &text);

/// A date in the user's format with a year of two or four digits, and optionally a time of day.
std::optional<QDateTime> toDate(const QString &text);
/// Whether toDate() reads \a day as dateText() writes it: whether its year has four digits. A date that is
/// stepped or computed for a field stays within these days, or the field could read it no more.
bool isReadableDay(QDate day);
/// The short date with a four-digit year, followed by the time of day unless that is midnight.
QString dateText(const QDateTime &date);
QString dateText(QDate date);
/// A time of day such as "08:00".
std::optional<QTime> toTime(const QString &text);

/// The colour of a colour number, which has red in its lowest byte, then green, then blue.
QColor toColor(int colorNumber);
int toColorNumber(const QColor &color);

/// The font that a name and a size text describe. A family that the machine lacks gives the desktop's
/// sans-serif; an empty name or a size that is no sensible number leaves that of the application's font.
QFont toFont(const QString &name, const QString &size);

/// Logical pixels for a length in twips.
constexpr int fromTwips(int twips)
{
    return (twips + (twips < 0 ? -7 : 7)) / 15;
}
