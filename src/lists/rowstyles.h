#pragma once

#include "controls/list/listrecord.h"

struct State;

/// The stripes of the lists, and the colours that show the state of a record. Each styler reads \a state
/// when a row is drawn, so the state must outlive the list. A rule does not apply to a record that lacks
/// the item which it tests, or holds something unreadable there; an empty item counts as 0.
namespace RowStyles {

/// Shades every second row, and no more.
ItemStyler stripes(const State &state);
/// Open items, bookings or appointments, by the current view.
ItemStyler sharedList(const State &state);
ItemStyler addresses(const State &state);
/// The two invoice lists keep "Selekt" and "T" in different items.
ItemStyler invoices(const State &state, int selektItem, int typeItem);
/// Record entries, invoice positions or laboratory results, by the current view.
ItemStyler recordList(const State &state);

} // namespace RowStyles
