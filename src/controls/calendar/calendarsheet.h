#pragma once

#include "controls/calendar/calendardata.h"

#include <QFont>
#include <QFontMetrics>
#include <QRect>

class QPainter;

/// One kind of calendar view, laid out in an area: where its parts lie, and how they are drawn. A sheet is
/// made for one paint or one question and must not outlive its data.
class CalendarSheet
{
public:
    struct Heading
    {
        QString text;
        QRect rect;
        bool today = false;
    };

    /// The piece of an appointment that lies on one day.
    struct Entry
    {
        const Appointment *appointment;
        QDate day;
        QRect rect;
    };

    virtual ~CalendarSheet() = default;

    virtual QList<Heading> headings() const = 0;
    /// Those in view.
    virtual QList<Entry> entries() const = 0;
    /// Null if \a slot is not in view.
    virtual QRect slotRect(const CalendarSlot &slot) const = 0;
    virtual std::optional<CalendarSlot> slotAt(const QPoint &position) const = 0;
    /// Where an arrow key, Home or End leads from the current slot; nowhere for any other \a key.
    virtual std::optional<CalendarSlot> slotAfterKey(int key) const = 0;

    /// Paints over a background in the Base colour.
    void paint(QPainter &painter, bool hasFocus) const;

protected:
    CalendarSheet(const CalendarData &data, const QRect &area, const QFont &font);

    /// Paints what lies beneath the headings and the appointments.
    virtual void paintGrid(QPainter &painter) const = 0;
    virtual void paintEntryText(QPainter &painter, const Entry &entry, const QRect &rect) const = 0;
    /// Paints what lies above them.
    virtual void paintMarks(QPainter &) const {}

    int headingHeight() const { return m_metrics.height() + 14; }
    /// The fullest of the \a formats in which a heading of \a width can show each day in view.
    QString fittingFormat(const QStringList &formats, int width) const;
    /// The headings that name the days in view, given their places.
    QList<Heading> dayHeadings(const QList<QRect> &rects) const;
    void paintHeading(QPainter &painter, const Heading &heading) const;

    const CalendarData &m_data;
    const QList<QDate> m_days;
    const QDateTime m_now = m_data.now;
    const QRect m_area;
    const QFont m_font;
    const QFontMetrics m_metrics;

private:
    Q_DISABLE_COPY_MOVE(CalendarSheet)

    void paintEntry(QPainter &painter, const Entry &entry) const;
};
