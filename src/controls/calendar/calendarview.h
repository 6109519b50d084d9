#pragma once

#include "controls/basic/dragwatch.h"
#include "controls/calendar/calendardata.h"
#include "controls/calendar/dategrid.h"

#include <memory>

class CalendarSheet;
class QScrollBar;
class QTimer;
class QToolButton;
class TimeSheet;

/// An appointment calendar that shows a day, a work week, a week or a month. It opens on today.
///
/// The arrow keys move the selection and Shift extends it; Page Up and Page Down turn to other dates; Space
/// selects the appointments at the current slot in turn. The wheel scrolls a time scale; over the headings,
/// sideways, with a modifier key or where there is no such scale, it turns the page.
class CalendarView : public DateGrid
{
    Q_OBJECT

public:
    explicit CalendarView(QWidget *parent = nullptr);

    CalendarKind kind() const { return m_data.kind; }
    void setKind(CalendarKind kind);

    const CalendarOptions &options() const { return m_data.options; }
    void setOptions(const CalendarOptions &options);

    QList<QDate> visibleDays() const { return m_data.days(); }
    /// Turns to \a day and selects in it; to the nearest earlier day if the work week leaves it out.
    void goToDate(QDate day);
    /// Scrolls the time scale so that \a time is at its top, or as near as the day's end allows, and makes
    /// its slot current. Works while the calendar is hidden.
    void scrollToTime(QTime time);

    CalendarSlot currentSlot() const { return m_data.current; }
    bool isSelected(const CalendarSlot &slot) const { return m_data.isSelected(slot); }
    /// Null if \a slot is not in view.
    QRect slotRect(const CalendarSlot &slot) const;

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

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QRect titleBarRect() const;
    QRect titleRect() const;
    QRect sheetRect() const;
    std::unique_ptr<CalendarSheet> sheet() const;
    TimeSheet timeSheet() const;

    void refresh();
    void turnPage(int pages);
    void scrollToSlot(int index);
    void moveTo(const CalendarSlot &slot, bool extend);
    void dragTo(const std::optional<CalendarSlot> &slot);
    void selectNextAppointment();
    /// Takes the present time, and wakes when the next minute begins.
    void awaitNextMinute();

    QToolButton *const m_previousButton;
    QToolButton *const m_nextButton;
    QToolButton *const m_todayButton;
    QScrollBar *const m_scrollBar;
    QTimer *const m_minuteTimer;
    CalendarData m_data;
    /// The free slot of the last press, unless that hit none or has been cancelled.
    std::optional<CalendarSlot> m_dragStart;
    DragWatch m_dragWatch{this, [this] { dragTo(std::exchange(m_dragStart, {})); }};
};
