#include "lists/lists.h"

#include "controls/docking/dockingmanager.h"
#include "controls/list/listview.h"
#include "lists/columntables.h"
#include "platform/conversions.h"
#include "platform/errortrap.h"
#include "settings/basreg.h"
#include "settings/settingsreader.h"
#include "state/state.h"

#include <algorithm>

using namespace ColumnTables;

namespace {

/// Empties \a list and gives it the columns of \a table at their default widths.
void buildColumns(ListView &list, const ColumnTable &table)
{
    list.setRecords({});
    list.setColumns(table.columns, table.commonOptions);
    if (table.wrapItem && table.wrapsWhenBuilt && !list.hasFixedRowHeight())
        list.setColumnOptions(*table.wrapItem, ListColumn::WordBreak | ListColumn::MultiLine);
}

void writeLayout(const State &state, const ListView &list, const ColumnTable &table)
{
    IniWrSt(state.strIniPfa, table.section, table.key, list.layoutText());
}

/// A stored layout that is of no use leaves the defaults, and stays in the file until the next save.
void restoreOrWriteLayout(const State &state, ListView &list, const ColumnTable &table)
{
    if (!IniSect(state.strIniPfa, table.section)) {
        writeTogether(state.strIniPfa, [&] {
            IniWrSe(state.strIniPfa, table.section);
            writeLayout(state, list, table);
        });
    } else if (!list.loadLayoutText(IniReLa(state.strIniPfa, table.section, table.key))) {
        throw Error(Error::InvalidArgument, QStringLiteral("Ungültiges Spaltenlayout"));
    }
}

/// The whole set-up of every list but the record list, which has neither a kept layout nor a group-by box.
void setUp(const State &state, ListView &list, const ColumnTable &table)
{
    buildColumns(list, table);
    if (table.section) {
        const ErrorTrap trap(table.key, state.blnGlDbug); // A key is named after its set-up.
        trap([&] { restoreOrWriteLayout(state, list, table); });
    }
    list.setGroupByBoxVisible(state.blnGrdGkp);
}

/// The drop-down entries for the rows of \a table, from row 1. A row without a whole code is left out.
QList<ListChoice> choicesOf(const QList<QStringList> &table, int captionField, const ErrorTrap &trap)
{
    QList<ListChoice> choices;
    for (const QStringList &row : table.mid(1)) {
        if (const std::optional<int> code = toLong(row.value(0)))
            choices.append({row.value(captionField), *code});
        else
            trap.report(Error(Error::TypeMismatch, QStringLiteral("Ungültiger Code „%1“").arg(row.value(0))));
    }
    return choices;
}

using SetUp = void (*)(const State &, const Lists &);

/// The column sets that views share out among the lists, and the set-ups that build them on entry.
constexpr std::pair<const ColumnTable *, SetUp> sharedSets[] = {
    {&openItems, SSpLa3},   {&bookings, SSpLa4},    {&appointments, SSpLa9},
    {&labReports, SSpLa5a}, {&labResults, SSpLa5b}, {&labOrders, SSpLa5c},
    {&labFees, SSpLa5d},    {&forms, SSpLa6},       {&recordEntries, SSpLa7},
};

/// The column sets that only the start builds. Their lists carry them in every view.
constexpr const ColumnTable *lastingSets[] = {&addresses, &invoices, &paneInvoices};

} // namespace

ListView &Lists::operator[](ListId list) const
{
    ListView *const all[] = {&repCont1, &repCont2, &repCont3, &repCont4, &repCont5, &repCont6, &repCont8};
    return *all[static_cast<int>(list)];
}

void SSpLa1(const State &state, const Lists &lists)
{
    setUp(state, lists.repCont2, addresses);
}

void SSpLa2(const State &state, const Lists &lists)
{
    setUp(state, lists.repCont4, invoices);
}

void SSpLa3(const State &state, const Lists &lists)
{
    setUp(state, lists.repCont1, openItems);
}

void SSpLa4(const State &state, const Lists &lists)
{
    setUp(state, lists.repCont1, bookings);
}

void SSpLa5a(const State &state, const Lists &lists)
{
    setUp(state, lists.repCont5, labReports);
}

void SSpLa5b(const State &, const Lists &lists)
{
    buildColumns(lists.repCont6, labResults);
}

void SSpLa5c(const State &state, const Lists &lists)
{
    setUp(state, lists.repCont5, labOrders);
}

void SSpLa5d(const State &, const Lists &lists)
{
    buildColumns(lists.repCont6, labFees);
}

void SSpLa6(const State &state, const Lists &lists)
{
    setUp(state, lists.repCont5, forms);
}

void SSpLa7(const State &state, const Lists &lists)
{
    enum Item { Typ = 6, Ziffer, Anz = 9, Faktor, Einzel, Gesamt, Steuer = 14, Minuten, Therapeut = 17 };

    ListView &list = lists.repCont6;
    const bool showsTax = SettingsReader(state, "SSpLa7").boolean("Layout", "KrSteu").value_or(false);
    const bool isRecord = state.lngAktAns == TabId::Krankenblatt;
    if (isRecord || state.lngAktAns == TabId::Patientenrechnung) {
        list.setFixedRowHeight(!isRecord);
        list.setPreviewIndent({isRecord ? 122 : 194, -2, 140, 6});
    }
    buildColumns(list, recordEntries);

    const ErrorTrap trap("SSpLa7", state.blnGlDbug);
    if (state.blnTypLis)
        list.setColumnChoices(Typ, choicesOf(state.strTypLis, 1, trap));
    if (state.blnTheLis)
        list.setColumnChoices(Therapeut, choicesOf(state.strTheLis, 2, trap));

    const bool showsBilling = !isRecord || state.blnGesAn2;
    const auto show = [&list](Item item, bool shown) {
        list.setColumnOptions(item, ListColumn::Hidden, !shown);
    };
    for (const Item item : {Ziffer, Anz, Einzel, Gesamt})
        show(item, showsBilling);
    show(Faktor, showsBilling && state.blnFakAnz);
    show(Steuer, showsBilling && showsTax);
    show(Minuten, showsBilling && state.blnZeiAnz);
    show(Therapeut, state.blnManAnz);
}

void SSpLa8(const State &state, const Lists &lists)
{
    setUp(state, lists.repCont3, paneInvoices);
}

void SSpLa9(const State &state, const Lists &lists)
{
    setUp(state, lists.repCont1, appointments);
}

void SSpLaK(const State &state, const Lists &lists)
{
    setUp(state, lists.repCont8, catalogueGroups);
    lists.repCont8.setColumnOptions(0, ListColumn::AlignTop, !lists.repCont8.hasFixedRowHeight());
}

void SSpLa(const State &state, const Lists &lists, ColumnSets sets, const QList<ListView *> &shows)
{
    const ErrorTrap trap("SSpLa", state.blnGlDbug);
    for (const ColumnTable *set : sets) {
        const auto *shared =
            std::ranges::find(sharedSets, set, &std::pair<const ColumnTable *, SetUp>::first);
        if (shared != std::end(sharedSets))
            trap([&] { shared->second(state, lists); });
    }
    for (ListView *list : shows) {
        if (std::ranges::none_of(sets, [&](const ColumnTable *set) { return &lists[set->list] == list; })) {
            list->setRecords({});
            list->setColumns({});
        }
    }
}

void SSpSav(const State &state, const Lists &lists, const DockingManager &dcpDoc01, ColumnSets sets)
{
    const ErrorTrap trap("SSpSav", state.blnGlDbug);
    trap([&] {
        writeTogether(state.strIniPfa, [&] {
            IniWrSt(state.strIniPfa, "DocPan", "PanLay", dcpDoc01.layoutText());
            for (const ColumnTable *set : sets) {
                if (set->section)
                    writeLayout(state, lists[set->list], *set);
            }
        });
    });
}

QHash<const ListView *, int> wrapColumns(const Lists &lists, ColumnSets sets)
{
    QHash<const ListView *, int> items;
    for (const ColumnSets some : {ColumnSets(lastingSets), sets}) {
        for (const ColumnTable *set : some) {
            if (set->wrapItem)
                items.insert(&lists[set->list], *set->wrapItem);
        }
    }
    return items;
}
