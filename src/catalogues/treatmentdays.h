#pragma once

#include "controls/calendar/datepicker.h"

struct State;

/// How a picker of treatment days draws them: Sundays in red and, while State::blnMarTag is set, the days of
/// State::strMarTag shaded. \a state must outlive the picker.
DatePicker::DayHook treatmentDayHook(const State &state);
