#pragma once

#include "controls/calendar/calendarsheet.h"

/// Days side by side along a time scale: the day and the work week. It scrolls by whole slots, which stretch
/// to fill its height.
class TimeSheet : public CalendarSheet
{
public:
    TimeSheet(const CalendarData &data, const QRect &area, const QFont &font);

    int firstSlot() const { return m_firstSlot; }
    /// The number of slots in view.
    int slotCount() const { return m_slotCount; }
    /// The slots of all days, without the headings and the time scale.
    QRect body() const { return m_body; }

    QList<Heading> headings() const override;
    QList<Entry> entries() const override;
    QRect slotRect(const CalendarSlot &slot) const override;
    std::optional<CalendarSlot> slotAt(const QPoint &position) const override;
    std::optional<CalendarSlot> slotAfterKey(int key) const override;

protected:
    void paintGrid(QPainter &painter) const override;
    void paintEntryText(QPainter &painter, const Entry &entry, const QRect &rect) const override;
    void paintMarks(QPainter &painter) const override;

private:
    int scaleWidth() const;
    QRect column(QDate day) const;
    /// What is in view of \a day between two of its minutes.
    QRect span(QDate day, int fromMinute, int toMinute) const;
    int yAt(int minute) const;
    /// The label of the current time in the scale; null unless that time is in view.
    QRect nowLabel() const;

    QList<Entry> entriesOf(QDate day) const;
    void paintScale(QPainter &painter) const;
    void paintDay(QPainter &painter, QDate day) const;

    const QRect m_body;
    const int m_slotCount;
    const int m_firstSlot;
};
