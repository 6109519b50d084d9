#pragma once

#include "controls/calendar/dates.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

enum class CalendarKind {
    Day,
    WorkWeek, ///< The days of the work-week mask, side by side along a time scale.
    Week,     ///< Seven boxes.
    Month,
};

struct Appointment
{
    /// Whether any of it lies on \a day.
    bool touches(QDate day) const;
    /// "08:00 – 08:30".
    QString timeText() const;

    int id = 0;
    QString subject;
    QDateTime start;
    QDateTime end;
    QColor color = {}; ///< The scheme's accent if invalid.
};

/// The look of a calendar.
struct CalendarOptions
{
    /// The time column is just as wide as its labels need.
    static constexpr int AutomaticWidth = -1;

    /// The days of the work week: bit 0 is Sunday, bit 6 Saturday. A mask without a day shows all seven.
    int workWeekMask = 0b0111110;
    /// The hours outside the work day are shaded.
    QTime workDayStart{8, 0};
    QTime workDayEnd{17, 0};
    /// In pixels. The column is never narrower than its labels.
    int timeColumnWidth = AutomaticWidth;
    /// The time scale labels the half hours too.
    bool scaleShowsMinutes = false;
    /// Week and month show an appointment's times as small clocks instead of digits.
    bool timesAsClocks = false;
    /// Week and month show when an appointment ends.
    bool showEndTimes = false;

    bool operator==(const CalendarOptions &) const = default;
};

/// Half an hour of one day. Week and month select whole days and leave the index alone.
struct CalendarSlot
{
    static constexpr int minutes = 30;
    static constexpr int perDay = 24 * 60 / minutes;

    static int indexAt(QTime time) { return Dates::minuteOf(time) / minutes; }
    QTime time() const { return QTime(0, 0).addSecs(index * minutes * 60); }

    bool operator==(const CalendarSlot &) const = default;
    bool operator<(const CalendarSlot &other) const
    {
        return day != other.day ? day < other.day : index < other.index;
    }

    QDate day;
    int index = 0;
};

/// What lies at a point of a calendar. Headers and the time scale give neither member.
struct CalendarHit
{
    std::optional<CalendarSlot> slot;
    std::optional<int> appointment; ///< Its id.
};

/// Everything that a calendar shows.
struct CalendarData
{
    bool hasTimeScale() const { return kind == CalendarKind::Day || kind == CalendarKind::WorkWeek; }
    /// The days in view, ascending; never empty.
    QList<QDate> days() const;
    /// Names them: "3. – 7. März 2025".
    QString title() const;

    /// \a day moved by \a pages times what is in view: days, weeks or months.
    QDate paged(QDate day, int pages) const;
    /// \a day, or the next one in \a direction (1 or -1) if the work week leaves it out.
    QDate shownDay(QDate day, int direction) const;

    bool isSelected(const CalendarSlot &slot) const;

    CalendarKind kind = CalendarKind::Day;
    CalendarOptions options;
    QList<Appointment> appointments; ///< By start.
    std::optional<int> selectedAppointment;
    QDate page;           ///< The day, week or month of this date is in view.
    CalendarSlot anchor;  ///< The selection runs from here to the current slot.
    CalendarSlot current; ///< Where the keyboard is.
    int topSlot = 0;      ///< The slot to show at the top of the time scale, as far as the day's end allows.
    QDateTime now = Dates::now(); ///< The time that is marked as the present.
};
