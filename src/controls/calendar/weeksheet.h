#pragma once

#include "controls/calendar/boxsheet.h"

/// The week in two columns; Saturday and Sunday share the last place.
class WeekSheet : public BoxSheet
{
public:
    WeekSheet(const CalendarData &data, const QRect &area, const QFont &font);

    QList<Heading> headings() const override;

protected:
    QRect box(int index) const override;
    QRect listRect(int index) const override;
    int daysTowards(int key, QDate day) const override;
    bool isShaded(QDate day) const override;

private:
    QRect boxWithHeading(int index) const;
};
