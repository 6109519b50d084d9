#include "controls/calendar/boxsheet.h"

#include "controls/calendar/dates.h"
#include "controls/calendar/drawing.h"
#include "controls/theme/edges.h"
#include "controls/theme/theme.h"

#include <QPainter>

#include <algorithm>

using Theme::Role;

namespace {

/// A clock face that fills \a rect; a dark one for the afternoon and evening.
void paintClock(QPainter &painter, const QRectF &rect, QTime time)
{
    const QColor dark = Theme::color(Role::Text);
    const QColor light = Theme::color(Role::Base);
    const bool afternoon = time.hour() >= 12;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(dark);
    painter.setBrush(afternoon ? dark : light);
    painter.drawEllipse(rect);

    painter.setPen(afternoon ? light : dark);
    const auto hand = [&](qreal turns, qreal length) {
        painter.drawLine(
            QLineF::fromPolar(length * rect.width(), 90 - 360 * turns).translated(rect.center()));
    };
    hand((time.hour() + time.minute() / 60.0) / 12, 0.25);
    hand(time.minute() / 60.0, 0.4);
}

} // namespace

QList<CalendarSheet::Entry> BoxSheet::entries() const
{
    QList<Entry> entries;
    for (int i = 0; i < m_days.size(); ++i)
        entries << listing(i).entries;
    return entries;
}

QRect BoxSheet::slotRect(const CalendarSlot &slot) const
{
    const int index = int(m_days.indexOf(slot.day));
    return index < 0 ? QRect() : box(index);
}

std::optional<CalendarSlot> BoxSheet::slotAt(const QPoint &position) const
{
    for (int i = 0; i < m_days.size(); ++i) {
        if (box(i).contains(position))
            return CalendarSlot{m_days[i], m_data.current.index};
    }
    return {};
}

std::optional<CalendarSlot> BoxSheet::slotAfterKey(int key) const
{
    const auto [day, index] = m_data.current;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return CalendarSlot{day.addDays(daysTowards(key, day)), index};
    case Qt::Key_Home:
        return CalendarSlot{Dates::weekStart(day), index};
    case Qt::Key_End:
        return CalendarSlot{Dates::weekStart(day).addDays(Dates::daysPerWeek - 1), index};
    default:
        return {};
    }
}

void BoxSheet::paintGrid(QPainter &painter) const
{
    for (int i = 0; i < m_days.size(); ++i) {
        const QRect rect = box(i);
        if (m_data.isSelected({m_days[i]}))
            painter.fillRect(rect, Theme::color(Role::Hover));
        else if (isShaded(m_days[i]))
            painter.fillRect(rect, Theme::color(Role::Shade));
        drawEdges(painter, rect, Qt::RightEdge, Theme::color(Role::Border));
        drawEdges(painter, rect, Qt::BottomEdge, Theme::color(Role::Border));

        if (const Listing list = listing(i); list.leftOut > 0) {
            painter.setFont(m_font);
            painter.setPen(Theme::color(Role::MutedText));
            Drawing::elidedText(painter, list.noteRect & rect, QString("+%1 weitere").arg(list.leftOut));
        }
    }
}

void BoxSheet::paintEntryText(QPainter &painter, const Entry &entry, const QRect &rect) const
{
    const Appointment &appointment = *entry.appointment;
    const CalendarOptions &options = m_data.options;
    QRect rest = rect;
    QString text = appointment.subject;
    if (options.timesAsClocks) {
        const int size = m_metrics.height() - 2;
        const auto clock = [&](QTime time) {
            paintClock(painter, QRectF(rest.left(), QRectF(rest).center().y() - size / 2.0, size, size),
                       time);
            rest.setLeft(rest.left() + size + 4);
        };
        clock(appointment.start.time());
        if (options.showEndTimes)
            clock(appointment.end.time());
    } else {
        text.prepend(' ').prepend(options.showEndTimes ? appointment.timeText()
                                                       : Dates::timeText(appointment.start.time()));
    }
    painter.setPen(Theme::color(Role::Text));
    Drawing::elidedText(painter, rest, text);
}

BoxSheet::Listing BoxSheet::listing(int index) const
{
    const QRect room = listRect(index);
    const int lineHeight = m_metrics.height() + 6;
    const auto line = [&](qsizetype row) {
        return QRect(room.left(), room.top() + int(row) * lineHeight, room.width(), lineHeight - 2);
    };

    Listing list;
    for (const Appointment &appointment : m_data.appointments) {
        if (appointment.touches(m_days[index]))
            list.entries << Entry{&appointment, m_days[index], line(list.entries.size())};
    }
    if (const int lines = room.height() / lineHeight; list.entries.size() > lines) {
        const int kept = std::max(0, lines - 1);
        list.leftOut = int(list.entries.size()) - kept;
        list.entries.remove(kept, list.leftOut);
        list.noteRect = line(kept).adjusted(4, 0, 0, 0);
    }
    return list;
}
