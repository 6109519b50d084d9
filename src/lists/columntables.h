#pragma once

#include "controls/list/listcolumn.h"
#include "lists/lists.h"

#include <optional>
#include <span>

/// A column set with its default widths, the list that carries it, and where the user's layout of it is kept.
struct ColumnTable
{
    ListId list;
    std::span<const ListColumn> columns;
    ListColumn::Options commonOptions; ///< What every column gets beside its own options.
    std::optional<int> wrapItem = {};  ///< The column that breaks its text while the list's rows may grow.
    bool wrapsWhenBuilt = true;        ///< If not, only turning line wrap on breaks it.
    const char *section = nullptr;     ///< In the settings file; none if the layout is not kept.
    const char *key = nullptr;
};

namespace ColumnTables {

constexpr ListColumn::Options amount = ListColumn::AlignRight | ListColumn::CenterHeader;
constexpr ListColumn::Options centered = ListColumn::AlignCenter | ListColumn::CenterHeader;

// officecolumns.cpp
extern const ColumnTable addresses, appointments, catalogueGroups;
// patientcolumns.cpp
extern const ColumnTable recordEntries, paneInvoices, forms;
// financecolumns.cpp
extern const ColumnTable invoices, openItems, bookings;
// laboratorycolumns.cpp
extern const ColumnTable labReports, labResults, labOrders, labFees;

} // namespace ColumnTables
