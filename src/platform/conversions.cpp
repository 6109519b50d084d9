#include "platform/conversions.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

#include <cmath>
#include <limits>

namespace {

constexpr double smallestFontSize = 5;
constexpr double largestFontSize = 36;
/// A year of two digits lies in the hundred years that begin here.
constexpr int firstTwoDigitYear = 1950;

/// The locale's short date format, with four digits for the year.
QString dateFormat()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    return format.contains("yyyy") ? format : format.replace("yy", "yyyy");
}

/// The day that three numbers name: in the locale's order, or year, month, day if the year comes first.
QDate toDay(const QString &text)
{
    static const QRegularExpression numbers(R"(^(\d{1,4})[./-] ?(\d\d?)[./-] ?(\d{1,4})\.?$)");
    const QRegularExpressionMatch match = numbers.match(text);
    if (!match.hasMatch())
        return QLocale().toDate(text, dateFormat());

    const QString format = match.capturedLength(1) == 4 ? "yMd" : dateFormat();
    const auto field = [&](char letter) {
        const auto precedes = [&](char other) { return format.indexOf(other) < format.indexOf(letter); };
        return match.captured(1 + precedes('d') + precedes('M') + precedes('y'));
    };
    int year = field('y').toInt();
    if (field('y').size() <= 2)
        year = firstTwoDigitYear + (year + 100 - firstTwoDigitYear % 100) % 100;
    return {year, field('M').toInt(), field('d').toInt()};
}

} // namespace

QLocale userLocale()
{
    const QLocale system = QLocale::system();
    return system.language() == QLocale::C ? QLocale(QLocale::German, QLocale::Germany) : system;
}

void useGermanInterface()
{
    QLocale::setDefault(userLocale());
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

std::optional<bool> toBoolean(const QString &text)
{
    if (const std::optional<double> number = toDecimal(text))
        return *number != 0;
    const QString word = text.trimmed().toLower();
    if (word == u"true" || word == u"wahr")
        return true;
    if (word == u"false" || word == u"falsch")
        return false;
    return std::nullopt;
}

QString booleanText(bool value)
{
    return value ? "True" : "False";
}

QString switchText(bool value)
{
    return value ? "-1" : "0";
}

std::optional<int> toLong(const QString &text)
{
    bool converts = false;
    const int number = text.toInt(&converts);
    return converts ? std::optional(number) : std::nullopt;
}

std::optional<int> toInteger(const QString &text)
{
    bool converts = false;
    const int number = text.toShort(&converts);
    return converts ? std::optional(number) : std::nullopt;
}

std::optional<int> lastDigit(const QString &text)
{
    return toLong(text.right(1));
}

std::optional<double> toDecimal(const QString &text)
{
    bool converts = false;
    const double number = QString(text).replace(',', '.').toDouble(&converts);
    return converts && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<double> toUserDecimal(const QString &text)
{
    // "1.500" is grouped in German, but "1.5", "0.500" and "1234.567" are not.
    const QLocale locale;
    const QRegularExpression grouped(QString(R"(^\D*[1-9]\d{0,2}(%1\d{2,3})*%1\d{3}(?!\d|%1))")
                                         .arg(QRegularExpression::escape(locale.groupSeparator())));
    QString plain = text.contains(grouped) ? QString(text).remove(locale.groupSeparator()) : text;
    return toDecimal(plain.replace(locale.negativeSign(), "-"));
}

std::optional<QString> toAmountText(const QString &text)
{
    // Whole numbers all the way: a binary fraction would misplace cents.
    const QLocale locale;
    const QRegularExpression amount(QString(R"(^\s*([-+\x{2212}]?)(?=%1?\d)(\d.*?)??(?:%1([0-9]*))?\s*$)")
                                        .arg(QRegularExpression::escape(locale.decimalPoint())));
    const QRegularExpressionMatch match = amount.match(text);
    if (!match.hasMatch())
        return std::nullopt;

    bool converts = true;
    const qulonglong whole = match.capturedLength(2) ? locale.toULongLong(match.captured(2), &converts) : 0;
    if (!converts || whole >= std::numeric_limits<qulonglong>::max() / 100)
        return std::nullopt;
    const uint thousandths = match.captured(3).leftJustified(3, '0', true).toUInt();
    const qulonglong cents = whole * 100 + (thousandths + 5) / 10;

    const bool negative = cents != 0 && match.capturedLength(1) && match.captured(1) != u"+";
    return (negative ? locale.negativeSign() : QString()) + locale.toString(cents / 100)
           + locale.decimalPoint() + QString::number(cents % 100).rightJustified(2, '0');
}

std::optional<QDateTime> toDate(const QString &text)
{
    static const QRegularExpression dayAndTime(R"(^(.*?)(?: (\d\d?:.*))?$)");
    const QRegularExpressionMatch match = dayAndTime.match(text.simplified());
    const QDate day = toDay(match.captured(1));
    const std::optional<QTime> time = match.capturedLength(2) ? toTime(match.captured(2)) : QTime(0, 0);
    if (!isReadableDay(day) || !time)
        return std::nullopt;
    const QDateTime date(day, *time);
    return date.isValid() ? date : day.startOfDay();
}

bool isReadableDay(QDate day)
{
    return day.isValid() && day.year() >= 1000 && day.year() <= 9999;
}

QString dateText(const QDateTime &date)
{
    const QString day = dateText(date.date());
    return date.time() == QTime(0, 0) ? day : day + date.time().toString(" HH:mm:ss");
}

QString dateText(QDate date)
{
    return QLocale().toString(date, dateFormat());
}

std::optional<QTime> toTime(const QString &text)
{
    for (const char *format : {"H:mm", "H:mm:ss", "h:mm AP"}) {
        if (const QTime time = QTime::fromString(text.trimmed(), format); time.isValid())
            return time;
    }
    return std::nullopt;
}

QColor toColor(int colorNumber)
{
    return {colorNumber & 0xff, (colorNumber >> 8) & 0xff, (colorNumber >> 16) & 0xff};
}

int toColorNumber(const QColor &color)
{
    return color.red() | color.green() << 8 | color.blue() << 16;
}

QFont toFont(const QString &name, const QString &size)
{
    // Asking for a family that is not there would start the font system's slow search for a substitute.
    QFont font = QGuiApplication::font();
    if (QFontDatabase::families().contains(name, Qt::CaseInsensitive))
        font.setFamily(name);
    if (const double points = toDecimal(size).value_or(0);
        points >= smallestFontSize && points <= largestFontSize)
        font.setPointSizeF(points);
    return font;
}
