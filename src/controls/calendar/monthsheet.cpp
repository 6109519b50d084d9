#include "controls/calendar/monthsheet.h"

#include "controls/calendar/dates.h"
#include "controls/calendar/drawing.h"
#include "controls/theme/theme.h"

#include <QPainter>

using Dates::daysPerWeek;
using Theme::Role;

MonthSheet::MonthSheet(const CalendarData &data, const QRect &area, const QFont &font)
    : BoxSheet(data, area, font)
{}

QList<CalendarSheet::Heading> MonthSheet::headings() const
{
    const QString format = fittingFormat({"dddd", "ddd"}, box(0).width());
    const bool showsToday = m_days.contains(m_now.date());
    QList<Heading> headings;
    for (int i = 0; i < daysPerWeek; ++i) {
        headings << Heading{Dates::text(m_days[i], format),
                            QRect(box(i).left(), m_area.top(), box(i).width(), headingHeight()),
                            showsToday && m_days[i].dayOfWeek() == m_now.date().dayOfWeek()};
    }
    return headings;
}

QRect MonthSheet::box(int index) const
{
    return Drawing::cell(m_area.adjusted(0, headingHeight(), 0, 0), index % daysPerWeek, daysPerWeek,
                         index / daysPerWeek, int(m_days.size()) / daysPerWeek);
}

QRect MonthSheet::listRect(int index) const
{
    return box(index).adjusted(4, m_metrics.height() + 13, -5, -2);
}

int MonthSheet::daysTowards(int key, QDate) const
{
    const int days = key == Qt::Key_Up || key == Qt::Key_Down ? daysPerWeek : 1;
    return key == Qt::Key_Up || key == Qt::Key_Left ? -days : days;
}

bool MonthSheet::isShaded(QDate day) const
{
    return day.month() != m_data.page.month();
}

/// The days' numbers.
void MonthSheet::paintMarks(QPainter &painter) const
{
    constexpr int padding = 5;
    for (int i = 0; i < m_days.size(); ++i) {
        const QDate day = m_days[i];
        const bool today = day == m_now.date();
        painter.setFont(today || day.day() == 1 ? Drawing::bold(m_font) : m_font);
        const auto widthOf = [&](const QString &text) {
            return painter.fontMetrics().horizontalAdvance(text) + 2 * padding;
        };

        const QRect room = box(i).adjusted(4, 4, -4, 0);
        QString text = QString::number(day.day());
        if (const QString withMonth = Dates::text(day, "d. MMM");
            day.day() == 1 && widthOf(withMonth) <= room.width())
            text = withMonth;

        const QRect label(room.topLeft(), QSize(widthOf(text), m_metrics.height() + 6));
        if (today)
            Drawing::fillRounded(painter, label, Theme::color(Role::Accent));
        painter.setPen(Theme::color(today ? Role::AccentText : isShaded(day) ? Role::MutedText : Role::Text));
        painter.drawText(label, Qt::AlignCenter, text);
    }
}
