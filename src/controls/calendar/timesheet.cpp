#include "controls/calendar/timesheet.h"

#include "controls/calendar/dates.h"
#include "controls/calendar/drawing.h"
#include "controls/theme/edges.h"
#include "controls/theme/theme.h"

#include <QPainter>

#include <algorithm>

using Dates::minuteOf;
using Theme::Role;

namespace {

constexpr int minutesPerDay = CalendarSlot::perDay * CalendarSlot::minutes;
constexpr int scalePadding = 7;
constexpr int freeMargin = 10; ///< Stays clear beside appointments, so that their slots can be clicked.

int labelWidth(const QFont &font)
{
    return QFontMetrics(Drawing::bold(font)).horizontalAdvance("00:00");
}

bool startsHour(int slot)
{
    return slot * CalendarSlot::minutes % 60 == 0;
}

} // namespace

TimeSheet::TimeSheet(const CalendarData &data, const QRect &area, const QFont &font)
    : CalendarSheet(data, area, font)
    , m_body(area.adjusted(scaleWidth(), headingHeight(), 0, 0))
    , m_slotCount(std::clamp(m_body.height() / (m_metrics.height() + 10), 1, CalendarSlot::perDay))
    , m_firstSlot(std::clamp(data.topSlot, 0, CalendarSlot::perDay - m_slotCount))
{}

QList<CalendarSheet::Heading> TimeSheet::headings() const
{
    QList<QRect> rects;
    for (const QDate day : m_days)
        rects << QRect(column(day).left(), m_area.top(), column(day).width(), headingHeight());
    return dayHeadings(rects);
}

QList<CalendarSheet::Entry> TimeSheet::entries() const
{
    QList<Entry> entries;
    for (const QDate day : m_days)
        entries << entriesOf(day);
    return entries;
}

/// Appointments that overlap, directly or through others, share the day's width in equal lanes.
QList<CalendarSheet::Entry> TimeSheet::entriesOf(QDate day) const
{
    struct Piece
    {
        const Appointment *appointment;
        int from, to, lane;
    };
    QList<Piece> cluster;
    QList<int> laneEnds;
    QList<Entry> entries;

    const auto closeCluster = [&] {
        for (const Piece &piece : cluster) {
            const QRect room = span(day, piece.from, piece.to).adjusted(1, 0, -freeMargin, 0);
            const QRect rect = Drawing::cell(room, piece.lane, int(laneEnds.size())).adjusted(1, 1, -1, -2);
            if (!rect.isEmpty())
                entries << Entry{piece.appointment, day, rect};
        }
        cluster.clear();
        laneEnds.clear();
    };

    for (const Appointment &appointment : m_data.appointments) {
        if (!appointment.touches(day))
            continue;
        // A short one is drawn a slot high, so that its subject can be read.
        const int start = appointment.start.date() < day ? 0 : minuteOf(appointment.start.time());
        const int end = appointment.end.date() > day ? minutesPerDay : minuteOf(appointment.end.time());
        const int from = std::min(start, minutesPerDay - CalendarSlot::minutes);
        const int to = std::max(end, from + CalendarSlot::minutes);

        const auto isFree = [from](int laneEnd) { return laneEnd <= from; };
        if (std::ranges::all_of(laneEnds, isFree))
            closeCluster();
        const int lane = int(std::ranges::find_if(laneEnds, isFree) - laneEnds.begin());
        laneEnds.resize(std::max<qsizetype>(laneEnds.size(), lane + 1));
        laneEnds[lane] = to;
        cluster << Piece{&appointment, from, to, lane};
    }
    closeCluster();
    return entries;
}

QRect TimeSheet::slotRect(const CalendarSlot &slot) const
{
    return span(slot.day, slot.index * CalendarSlot::minutes, (slot.index + 1) * CalendarSlot::minutes);
}

std::optional<CalendarSlot> TimeSheet::slotAt(const QPoint &position) const
{
    for (const QDate day : m_days) {
        for (CalendarSlot slot{day, m_firstSlot}; slot.index < m_firstSlot + m_slotCount; ++slot.index) {
            if (slotRect(slot).contains(position))
                return slot;
        }
    }
    return {};
}

std::optional<CalendarSlot> TimeSheet::slotAfterKey(int key) const
{
    const auto [day, index] = m_data.current;
    switch (key) {
    case Qt::Key_Left:
        return CalendarSlot{m_data.shownDay(day.addDays(-1), -1), index};
    case Qt::Key_Right:
        return CalendarSlot{m_data.shownDay(day.addDays(1), 1), index};
    case Qt::Key_Up:
        return CalendarSlot{day, std::max(index - 1, 0)};
    case Qt::Key_Down:
        return CalendarSlot{day, std::min(index + 1, CalendarSlot::perDay - 1)};
    case Qt::Key_Home:
        return CalendarSlot{day, CalendarSlot::indexAt(m_data.options.workDayStart)};
    case Qt::Key_End:
        return CalendarSlot{day, CalendarSlot::indexAt(m_data.options.workDayEnd.addSecs(-1))};
    default:
        return {};
    }
}

void TimeSheet::paintGrid(QPainter &painter) const
{
    paintScale(painter);
    for (const QDate day : m_days)
        paintDay(painter, day);
}

void TimeSheet::paintScale(QPainter &painter) const
{
    const QRect scale(m_area.topLeft(), QSize(scaleWidth(), m_area.height()));
    painter.fillRect(scale, Theme::color(Role::Panel));
    drawEdges(painter, scale, Qt::RightEdge, Theme::color(Role::Border));
    paintHeading(painter, {{}, QRect(scale.topLeft(), QSize(scale.width(), headingHeight()))});

    const QRect now = nowLabel();
    for (CalendarSlot slot{m_days.first(), m_firstSlot}; slot.index < m_firstSlot + m_slotCount;
         ++slot.index) {
        const QRect row(scale.left(), slotRect(slot).top(), scale.width() - 1, slotRect(slot).height());
        if (startsHour(slot.index + 1))
            drawEdges(painter, row, Qt::BottomEdge, Theme::color(Role::Grid));

        const bool hour = startsHour(slot.index);
        const QRect label(row.left(), row.top() + 4, row.width() - scalePadding, m_metrics.height());
        if ((!hour && !m_data.options.scaleShowsMinutes) || label.intersects(now))
            continue;
        painter.setFont(hour ? Drawing::bold(m_font) : m_font);
        painter.setPen(Theme::color(hour ? Role::Text : Role::MutedText));
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, Dates::timeText(slot.time()));
    }
}

void TimeSheet::paintDay(QPainter &painter, QDate day) const
{
    // A work day that ends before it starts runs through midnight.
    const int start = minuteOf(m_data.options.workDayStart);
    const int end = minuteOf(m_data.options.workDayEnd);
    painter.fillRect(span(day, end < start ? end : 0, start), Theme::color(Role::Shade));
    if (start <= end)
        painter.fillRect(span(day, end, minutesPerDay), Theme::color(Role::Shade));

    const QColor hourLine = Drawing::faded(Theme::color(Role::Border), 0.75);
    const QColor halfHourLine = Drawing::faded(Theme::color(Role::Border), 0.25);
    for (CalendarSlot slot{day, m_firstSlot}; slot.index < m_firstSlot + m_slotCount; ++slot.index) {
        const QRect rect = slotRect(slot);
        if (m_data.isSelected(slot))
            painter.fillRect(rect, Theme::color(Role::Checked));
        drawEdges(painter, rect, Qt::BottomEdge, startsHour(slot.index + 1) ? hourLine : halfHourLine);
    }
    drawEdges(painter, column(day), Qt::RightEdge, Theme::color(Role::Border));
}

void TimeSheet::paintEntryText(QPainter &painter, const Entry &entry, const QRect &rect) const
{
    const Appointment &appointment = *entry.appointment;
    QRect line(rect.left(), rect.top() + 3, rect.width(), m_metrics.height());
    painter.setFont(Drawing::bold(m_font));
    painter.setPen(Theme::color(Role::Text));
    Drawing::elidedText(painter, line, appointment.subject);

    line.translate(0, m_metrics.height() + 2);
    if (line.bottom() > rect.bottom())
        return;
    painter.setFont(m_font);
    Drawing::elidedText(painter, line, appointment.timeText());
}

void TimeSheet::paintMarks(QPainter &painter) const
{
    const QRect label = nowLabel();
    if (label.isNull())
        return;
    const QColor color = Theme::color(Role::Alert);
    const int y = yAt(minuteOf(m_now.time()));
    const QRect today = column(m_now.date());
    painter.fillRect(QRect(QPoint(label.right(), y), QPoint(m_body.right(), y)), Drawing::faded(color, 0.35));
    painter.fillRect(QRect(today.left(), y - 1, today.width(), 2), color);

    Drawing::fillRounded(painter, label, color);
    painter.setFont(Drawing::bold(m_font));
    painter.setPen(Theme::color(Role::Base));
    painter.drawText(label, Qt::AlignCenter, Dates::timeText(m_now.time()));
}

int TimeSheet::scaleWidth() const
{
    const int needed = labelWidth(m_font) + 2 * scalePadding + 1;
    return std::max(needed, std::min(m_data.options.timeColumnWidth, m_area.width() / 3));
}

QRect TimeSheet::column(QDate day) const
{
    const int index = int(m_days.indexOf(day));
    return index < 0 ? QRect() : Drawing::cell(m_body, index, int(m_days.size()));
}

QRect TimeSheet::span(QDate day, int fromMinute, int toMinute) const
{
    const QRect whole = column(day);
    const int top = std::max(yAt(fromMinute), whole.top());
    const int end = std::min(yAt(toMinute), whole.bottom() + 1);
    return top < end ? QRect(whole.left(), top, whole.width(), end - top) : QRect();
}

int TimeSheet::yAt(int minute) const
{
    const int sinceTop = minute - m_firstSlot * CalendarSlot::minutes;
    return m_body.top() + sinceTop * m_body.height() / (m_slotCount * CalendarSlot::minutes);
}

QRect TimeSheet::nowLabel() const
{
    const int y = yAt(minuteOf(m_now.time()));
    if (!m_days.contains(m_now.date()) || y < m_body.top() || y > m_body.bottom())
        return {};
    const int height = m_metrics.height() + 4;
    const int width = labelWidth(m_font) + 8;
    const int top = std::max(m_body.top(), std::min(y - height / 2, m_body.bottom() + 1 - height));
    return {m_body.left() - 4 - width, top, width, height};
}
