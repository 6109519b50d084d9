#include "controls/calendar/dates.h"

#include <QLocale>

namespace {

QDateTime fixedNow; ///< Null while the system's clock runs.

} // namespace

QDateTime Dates::now()
{
    return fixedNow.isNull() ? QDateTime::currentDateTime() : fixedNow;
}

QDate Dates::today()
{
    return now().date();
}

void Dates::fixNow(const QDateTime &moment)
{
    fixedNow = moment;
}

QDate Dates::monthStart(QDate day)
{
    return day.addDays(1 - day.day());
}

QDate Dates::monthEnd(QDate day)
{
    return day.addDays(day.daysInMonth() - day.day());
}

QDate Dates::weekStart(QDate day)
{
    return day.addDays(Qt::Monday - day.dayOfWeek());
}

int Dates::minuteOf(QTime time)
{
    return time.hour() * 60 + time.minute();
}

QString Dates::text(QDate day, const QString &format)
{
    return QLocale(QLocale::German, QLocale::Germany).toString(day, format);
}

QString Dates::longText(QDate day)
{
    return text(day, "dddd, d. MMMM yyyy");
}

QString Dates::monthText(QDate day)
{
    return text(day, "MMMM yyyy");
}

QString Dates::timeText(QTime time)
{
    return time.toString(u"HH:mm");
}
