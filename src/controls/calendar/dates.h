#pragma once

#include <QDateTime>
#include <QString>

/// Date arithmetic, German date texts, and the present that everything showing it reads.
namespace Dates {

constexpr int daysPerWeek = 7;

/// The present: the system's clock, unless fixNow() has stopped it.
QDateTime now();
/// The date of now().
QDate today();
/// Makes now() answer \a moment, so that what shows the present looks the same at every run; a null
/// \a moment starts the system's clock again.
void fixNow(const QDateTime &moment);

QDate monthStart(QDate day);
QDate monthEnd(QDate day);
/// The Monday of the week of \a day.
QDate weekStart(QDate day);
/// The whole minutes since midnight.
int minuteOf(QTime time);

/// \a day in German, whatever the user's number formats are.
QString text(QDate day, const QString &format);
/// "Montag, 3. März 2025".
QString longText(QDate day);
/// "März 2025".
QString monthText(QDate day);
/// "08:30".
QString timeText(QTime time);

} // namespace Dates
