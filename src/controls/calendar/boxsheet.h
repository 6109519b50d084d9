#pragma once

#include "controls/calendar/calendarsheet.h"

/// A sheet with one box for each day, which lists the day's appointments.
class BoxSheet : public CalendarSheet
{
public:
    QList<Entry> entries() const override;
    QRect slotRect(const CalendarSlot &slot) const override;
    std::optional<CalendarSlot> slotAt(const QPoint &position) const override;
    std::optional<CalendarSlot> slotAfterKey(int key) const override;

protected:
    using CalendarSheet::CalendarSheet;

    /// The box of the day at \a index among those in view.
    virtual QRect box(int index) const = 0;
    /// The part of that box that appointments may fill.
    virtual QRect listRect(int index) const = 0;
    /// By how many days the box that lies in the direction of an arrow \a key differs from that of \a day.
    virtual int daysTowards(int key, QDate day) const = 0;
    virtual bool isShaded(QDate day) const = 0;

    void paintGrid(QPainter &painter) const override;
    void paintEntryText(QPainter &painter, const Entry &entry, const QRect &rect) const override;

private:
    struct Listing
    {
        QList<Entry> entries;
        int leftOut = 0; ///< The appointments that found no room.
        QRect noteRect;  ///< The line that tells of them.
    };

    Listing listing(int index) const;
};
