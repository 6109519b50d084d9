#pragma once

#include <QDate>
#include <QRect>

class QFontMetrics;

/// Where the months of a date picker lie: as many as fit into an area, row by row, and at least one.
class MonthGrid
{
public:
    MonthGrid(const QRect &area, const QFontMetrics &metrics, QDate firstMonth);

    /// The room that one month needs.
    static QSize monthSize(const QFontMetrics &metrics);
    /// The same with no space to spare between the days.
    static QSize tightMonthSize(const QFontMetrics &metrics);

    int count() const { return m_columns * m_rows; }
    /// The first day of the month at \a index.
    QDate month(int index) const { return m_firstMonth.addMonths(index); }
    QDate lastDay() const { return month(count()).addDays(-1); }

    QSize cellSize() const { return cellRect(0, 0, 0).size(); }
    QRect titleRect(int index) const;
    /// The heading of a day column; 0 is Monday.
    QRect weekdayRect(int index, int column) const;
    /// Null if \a day is not in view.
    QRect dayRect(QDate day) const;
    /// Invalid if no day lies at \a position.
    QDate dayAt(const QPoint &position) const;

private:
    QRect monthRect(int index) const;
    QRect cellRect(int index, int column, int row) const;

    QRect m_area;
    QDate m_firstMonth;
    int m_columns;
    int m_rows;
    int m_titleHeight;
    int m_sideMargin;
};
