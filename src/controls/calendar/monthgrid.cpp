#include "controls/calendar/monthgrid.h"

#include "controls/calendar/dates.h"
#include "controls/calendar/drawing.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

constexpr int cellRows = 7; ///< The weekdays, then up to six weeks.
constexpr int sideMargin = 6;

/// A second row of months is worth setting the lines tight; further ones come only at their full height.
int rowsIn(int height, const QFontMetrics &metrics)
{
    const int tight = MonthGrid::tightMonthSize(metrics).height();
    return std::max(height >= 2 * tight ? 2 : 1, height / MonthGrid::monthSize(metrics).height());
}

} // namespace

MonthGrid::MonthGrid(const QRect &area, const QFontMetrics &metrics, QDate firstMonth)
    : m_area(area)
    , m_firstMonth(firstMonth)
    , m_columns(std::max(1, area.width() / monthSize(metrics).width()))
    , m_rows(rowsIn(area.height(), metrics))
    , m_titleHeight(std::min(area.height() / m_rows * 3 / 20, metrics.height() + 12))
    , m_sideMargin(area.width() < monthSize(metrics).width() ? 0 : sideMargin)
{}

QSize MonthGrid::monthSize(const QFontMetrics &metrics)
{
    const QSize cell(metrics.horizontalAdvance("00") + 7, metrics.height() + 3);
    return {Dates::daysPerWeek * cell.width() + 2 * sideMargin, (cellRows + 1) * cell.height() + 4};
}

QSize MonthGrid::tightMonthSize(const QFontMetrics &metrics)
{
    return {Dates::daysPerWeek * (metrics.horizontalAdvance("00") + 3),
            (cellRows + 1) * metrics.height() + 2};
}

QRect MonthGrid::titleRect(int index) const
{
    QRect title = monthRect(index);
    title.setHeight(m_titleHeight);
    return title;
}

QRect MonthGrid::weekdayRect(int index, int column) const
{
    return cellRect(index, column, 0);
}

QRect MonthGrid::dayRect(QDate day) const
{
    if (day < m_firstMonth || day > lastDay())
        return {};
    int index = 0;
    while (month(index + 1) <= day)
        ++index;
    const int place = int(Dates::weekStart(month(index)).daysTo(day));
    return cellRect(index, place % Dates::daysPerWeek, 1 + place / Dates::daysPerWeek);
}

QDate MonthGrid::dayAt(const QPoint &position) const
{
    for (int index = 0; index < count(); ++index) {
        if (!monthRect(index).contains(position))
            continue;
        for (QDate day = month(index); day < month(index + 1); day = day.addDays(1)) {
            if (dayRect(day).contains(position))
                return day;
        }
    }
    return {};
}

QRect MonthGrid::monthRect(int index) const
{
    return Drawing::cell(m_area, index % m_columns, m_columns, index / m_columns, m_rows);
}

QRect MonthGrid::cellRect(int index, int column, int row) const
{
    const QRect cells = monthRect(index).adjusted(m_sideMargin, m_titleHeight, -m_sideMargin, 0);
    return Drawing::cell(cells, column, Dates::daysPerWeek, row, cellRows);
}
