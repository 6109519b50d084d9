#include "controls/calendar/calendardata.h"

#include "controls/calendar/dates.h"

#include <algorithm>

namespace {

bool showsWeekday(const CalendarData &data, QDate day)
{
    const int mask = data.options.workWeekMask & 0b1111111;
    const int bit = 1 << day.dayOfWeek() % Dates::daysPerWeek;
    return data.kind != CalendarKind::WorkWeek || mask == 0 || (mask & bit);
}

} // namespace

bool Appointment::touches(QDate day) const
{
    return day == start.date() || (day > start.date() && day.startOfDay() < end);
}

QString Appointment::timeText() const
{
    return Dates::timeText(start.time()) + " – " + Dates::timeText(end.time());
}

QList<QDate> CalendarData::days() const
{
    if (kind == CalendarKind::Day)
        return {page};

    const bool month = kind == CalendarKind::Month;
    const QDate first = Dates::weekStart(month ? Dates::monthStart(page) : page);
    const QDate end = Dates::weekStart(month ? Dates::monthEnd(page) : page).addDays(Dates::daysPerWeek);
    QList<QDate> days;
    for (QDate day = first; day < end; day = day.addDays(1)) {
        if (showsWeekday(*this, day))
            days << day;
    }
    return days;
}

QString CalendarData::title() const
{
    if (kind == CalendarKind::Month)
        return Dates::monthText(page);

    const QList<QDate> shown = days();
    const QDate first = shown.first();
    const QDate last = shown.last();
    const QString full = "d. MMMM yyyy";
    if (first == last)
        return Dates::text(last, full);
    const QString format = first.year() != last.year()     ? full
                           : first.month() != last.month() ? "d. MMMM"
                                                           : "d.";
    return Dates::text(first, format) + " – " + Dates::text(last, full);
}

QDate CalendarData::paged(QDate day, int pages) const
{
    if (kind == CalendarKind::Month)
        return day.addMonths(pages);
    return day.addDays(kind == CalendarKind::Day ? pages : pages * Dates::daysPerWeek);
}

QDate CalendarData::shownDay(QDate day, int direction) const
{
    while (!showsWeekday(*this, day))
        day = day.addDays(direction);
    return day;
}

bool CalendarData::isSelected(const CalendarSlot &slot) const
{
    if (selectedAppointment)
        return false;
    const auto [first, last] = std::minmax(anchor, current);
    return hasTimeScale() ? !(slot < first) && !(last < slot) : first.day <= slot.day && slot.day <= last.day;
}
