#pragma once

#include <QHash>

#include <span>

class DockingManager;
class ListView;
struct ColumnTable;
struct State;

/// One of the lists below, in their order.
enum class ListId { repCont1, repCont2, repCont3, repCont4, repCont5, repCont6, repCont8 };

/// The seven lists of the main area and the list pane.
struct Lists
{
    ListView &repCont1; ///< Open items, bookings or appointments.
    ListView &repCont2; ///< Addresses.
    ListView &repCont3; ///< The patient's invoices, in the list pane.
    ListView &repCont4; ///< Invoices.
    ListView &repCont5; ///< Laboratory reports, laboratory orders or the patient's forms, in the list pane.
    ListView &repCont6; ///< The record list: entries, invoice positions, laboratory results or fees.
    ListView &repCont8; ///< Catalogue groups.

    ListView &operator[](ListId list) const;
};

/// The column sets that a view gives its lists.
using ColumnSets = std::span<const ColumnTable *const>;

// Each set-up empties one list and gives it a column set. One whose layout is kept in the settings file
// restores it, or writes the default layout if the file has none.

void SSpLa1(const State &state, const Lists &lists);  ///< Addresses.
void SSpLa2(const State &state, const Lists &lists);  ///< Invoices.
void SSpLa3(const State &state, const Lists &lists);  ///< Open items.
void SSpLa4(const State &state, const Lists &lists);  ///< The bookings journal and the cash book.
void SSpLa5a(const State &state, const Lists &lists); ///< Laboratory reports.
void SSpLa5b(const State &state, const Lists &lists); ///< Laboratory results.
void SSpLa5c(const State &state, const Lists &lists); ///< Laboratory orders.
void SSpLa5d(const State &state, const Lists &lists); ///< Laboratory fees.
void SSpLa6(const State &state, const Lists &lists);  ///< The patient's forms.
void SSpLa7(const State &state, const Lists &lists);  ///< Record entries and invoice positions.
void SSpLa8(const State &state, const Lists &lists);  ///< The patient's invoices.
void SSpLa9(const State &state, const Lists &lists);  ///< Appointments.
void SSpLaK(const State &state, const Lists &lists);  ///< Catalogue groups.

/// Runs the set-ups of those of the view's column \a sets that views share out among the lists. A list that
/// the view \a shows but gives no set is left without columns.
void SSpLa(const State &state, const Lists &lists, ColumnSets sets, const QList<ListView *> &shows);

/// Saves the layout of the panes and that of the view's list that keeps one.
void SSpSav(const State &state, const Lists &lists, const DockingManager &dcpDoc01, ColumnSets sets);

/// The item of the column that line wrap breaks, in each list that has one in a view of column \a sets.
QHash<const ListView *, int> wrapColumns(const Lists &lists, ColumnSets sets);
