#include "controls/calendar/weeksheet.h"

#include "controls/calendar/dates.h"
#include "controls/calendar/drawing.h"

namespace {

constexpr int rows = 3;
constexpr int saturdayIndex = Qt::Saturday - Qt::Monday;

} // namespace

WeekSheet::WeekSheet(const CalendarData &data, const QRect &area, const QFont &font)
    : BoxSheet(data, area, font)
{}

QList<CalendarSheet::Heading> WeekSheet::headings() const
{
    QList<QRect> rects;
    for (int i = 0; i < m_days.size(); ++i)
        rects << QRect(boxWithHeading(i).topLeft(), QSize(box(i).width(), headingHeight()));
    return dayHeadings(rects);
}

QRect WeekSheet::box(int index) const
{
    return boxWithHeading(index).adjusted(0, headingHeight(), 0, 0);
}

QRect WeekSheet::listRect(int index) const
{
    return box(index).adjusted(4, 4, -5, -2);
}

int WeekSheet::daysTowards(int key, QDate day) const
{
    if (key == Qt::Key_Up || key == Qt::Key_Down)
        return key == Qt::Key_Up ? -1 : 1;

    // Sideways lies the same row of the other column: in this week, or in the one beside it.
    const int index = day.dayOfWeek() - Qt::Monday;
    const bool leftColumn = index < rows;
    const int across = (leftColumn ? index + rows : qMin(index, saturdayIndex) - rows) - index;
    if (key == Qt::Key_Left)
        return leftColumn ? across - Dates::daysPerWeek : across;
    return leftColumn ? across : across + Dates::daysPerWeek;
}

bool WeekSheet::isShaded(QDate day) const
{
    return day.dayOfWeek() >= Qt::Saturday;
}

QRect WeekSheet::boxWithHeading(int index) const
{
    const int place = qMin(index, saturdayIndex);
    const QRect cell = Drawing::cell(m_area, place / rows, 2, place % rows, rows);
    return index < saturdayIndex ? cell : Drawing::cell(cell, 0, 1, index - saturdayIndex, 2);
}
