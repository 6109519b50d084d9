#pragma once

#include "controls/calendar/calendardata.h"
#include "controls/calendar/dategrid.h"

/// An appointment calendar that shows a day, a work week, a week or a month. It opens on today.
class CalendarView : public DateGrid
{
    Q_OBJECT

public:
    explicit CalendarView(QWidget *parent = nullptr);

    CalendarKind kind() const { return m_data.kind; }
    void setKind(CalendarKind kind);

    const CalendarOptions &options() const { return m_data.options; }
    void setOptions(const CalendarOptions &options);

    /// Scrolls the time scale so that \a time is at its top, or as near as the day's end allows, and makes
    /// its slot current. Works while the calendar is hidden.
    void scrollToTime(QTime time);

    void setAppointments(QList<Appointment> appointments);
    std::optional<int> selectedAppointment() const { return m_data.selectedAppointment; }
    /// Selects the appointment \a id alone and redraws. An unknown id changes nothing.
    void selectAppointment(int id);

    CalendarHit hitTest(const QPoint &position) const;

    QList<Item> items() const override;

signals:
    /// A mouse button went down at \a position. The calendar selects free slots by itself, and leaves it to
    /// the receiver to select an appointment there.
    void mousePressed(const QPoint &position);

private:
    CalendarData m_data;
};
