#include "catalogues/treatmentdays.h"

#include "platform/conversions.h"
#include "state/state.h"

DatePicker::DayHook treatmentDayHook(const State &state)
{
    return [&state](QDate day, DayLook &look) {
        drawSundaysRed(day, look);
        if (!state.blnMarTag)
            return;
        for (int row = 1; row < state.strMarTag.size(); ++row) {
            const QStringList &fields = state.strMarTag[row];
            if (toDate(fields.value(0)).value_or(QDateTime()).date() != day)
                continue;
            look.backColor = toColor(state.lngMarFar);
            if (toBoolean(fields.value(1)) == false)
                look.bold = true;
        }
    };
}
