#include "controls/calendar/calendarsheet.h"

#include "controls/calendar/dates.h"
#include "controls/calendar/drawing.h"
#include "controls/theme/edges.h"
#include "controls/theme/theme.h"

#include <QPainter>

#include <algorithm>

using Theme::Role;

namespace {

constexpr int headingPadding = 4;
constexpr int stripeWidth = 3;

} // namespace

CalendarSheet::CalendarSheet(const CalendarData &data, const QRect &area, const QFont &font)
    : m_data(data)
    , m_days(data.days())
    , m_area(area)
    , m_font(font)
    , m_metrics(font)
{}

void CalendarSheet::paint(QPainter &painter, bool hasFocus) const
{
    paintGrid(painter);
    for (const Heading &heading : headings())
        paintHeading(painter, heading);
    for (const Entry &entry : entries())
        paintEntry(painter, entry);
    paintMarks(painter);

    const QRect current = slotRect(m_data.current);
    if (hasFocus && !m_data.selectedAppointment && !current.isNull())
        Drawing::frameRounded(painter, current, Theme::color(Role::Accent), 2);
}

QString CalendarSheet::fittingFormat(const QStringList &formats, int width) const
{
    const QFontMetrics metrics(Drawing::bold(m_font));
    for (const QString &format : formats) {
        const auto fits = [&](QDate day) {
            return metrics.horizontalAdvance(Dates::text(day, format)) <= width - 2 * headingPadding;
        };
        if (std::ranges::all_of(m_days, fits))
            return format;
    }
    return formats.last();
}

QList<CalendarSheet::Heading> CalendarSheet::dayHeadings(const QList<QRect> &rects) const
{
    const QString format =
        fittingFormat({"dddd, d. MMMM", "dddd, d. MMM", "ddd d. MMM", "ddd d.", "d."}, rects.first().width());
    QList<Heading> headings;
    for (int i = 0; i < m_days.size(); ++i)
        headings << Heading{Dates::text(m_days[i], format), rects[i], m_days[i] == m_now.date()};
    return headings;
}

void CalendarSheet::paintHeading(QPainter &painter, const Heading &heading) const
{
    painter.fillRect(heading.rect, Theme::color(Role::Header));
    drawEdges(painter, heading.rect, Qt::RightEdge, Theme::color(Role::Border));
    drawEdges(painter, heading.rect, Qt::BottomEdge,
              Theme::color(heading.today ? Role::Accent : Role::Border), heading.today ? 3 : 1);
    painter.setFont(heading.today ? Drawing::bold(m_font) : m_font);
    painter.setPen(Theme::color(heading.today ? Role::Accent : Role::Text));
    painter.drawText(heading.rect, Qt::AlignCenter, heading.text);
}

void CalendarSheet::paintEntry(QPainter &painter, const Entry &entry) const
{
    const Appointment &appointment = *entry.appointment;
    const QColor color = appointment.color.isValid() ? appointment.color : Theme::color(Role::Accent);

    painter.save();
    painter.setClipRect(entry.rect, Qt::IntersectClip);
    Drawing::fillRounded(painter, entry.rect, Theme::color(Role::Base));
    Drawing::fillRounded(painter, entry.rect, Drawing::faded(color, 0.2));
    drawEdges(painter, entry.rect, Qt::LeftEdge, color, stripeWidth);
    if (m_data.selectedAppointment == appointment.id)
        Drawing::frameRounded(painter, entry.rect, Theme::color(Role::Text), 2);
    painter.setFont(m_font);
    paintEntryText(painter, entry, entry.rect.adjusted(stripeWidth + 5, 0, -4, 0));
    painter.restore();
}
