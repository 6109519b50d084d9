#pragma once

#include "controls/calendar/boxsheet.h"

/// The weeks that a month touches, one to a row.
class MonthSheet : public BoxSheet
{
public:
    MonthSheet(const CalendarData &data, const QRect &area, const QFont &font);

    QList<Heading> headings() const override;

protected:
    QRect box(int index) const override;
    QRect listRect(int index) const override;
    int daysTowards(int key, QDate day) const override;
    bool isShaded(QDate day) const override;
    void paintMarks(QPainter &painter) const override;
};
