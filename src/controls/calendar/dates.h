#pragma once

#include <QDate>
#include <QString>
#include <QTime>

/// Date arithmetic and German date texts.
namespace Dates {

constexpr int daysPerWeek = 7;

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
