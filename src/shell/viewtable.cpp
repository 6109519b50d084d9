#include "shell/viewtable.h"

#include "lists/columntables.h"

#include <algorithm>

namespace {

using enum PanId;
using enum TabId;
using enum View::Control;
using enum View::Entry;
using namespace ColumnTables;

constexpr PanId listPane[] = {PanLiUn};
constexpr PanId recordPanes[] = {PanTop2};
constexpr PanId invoicePanes[] = {PanLiUn, PanTop1};
constexpr PanId reportPanes[] = {PanLiUn, PanTop3};

constexpr PanId anamnesis[] = {PanKatAE};
constexpr PanId invoiceCatalogues[] = {PanKatDE, PanKatGE, PanKatBE, PanKatME, PanKatLE};
constexpr PanId remedies[] = {PanKatRE};
constexpr PanId laboratory[] = {PanKatPE};
constexpr PanId templates[] = {PanKatTE};

constexpr const ColumnTable *addressColumns[] = {&addresses};
constexpr const ColumnTable *recordColumns[] = {&recordEntries};
constexpr const ColumnTable *invoicePositionColumns[] = {&recordEntries, &paneInvoices};
constexpr const ColumnTable *formColumns[] = {&forms};
constexpr const ColumnTable *invoiceColumns[] = {&invoices};
constexpr const ColumnTable *openItemColumns[] = {&openItems};
constexpr const ColumnTable *bookingColumns[] = {&bookings};
constexpr const ColumnTable *appointmentColumns[] = {&appointments};
constexpr const ColumnTable *reportColumns[] = {&labReports, &labResults};
constexpr const ColumnTable *orderColumns[] = {&labOrders, &labFees};
constexpr const ColumnTable *groupColumns[] = {&catalogueGroups};

constexpr View::PaneFlag pane01{&State::blnPane01, "Pane01"};
constexpr View::PaneFlag pane02{&State::blnPane02, "Pane02"};
constexpr View::PaneFlag pane03{&State::blnPane03, "Pane03"};
constexpr View::PaneFlag pane04{&State::blnPane04, "Pane04"};
constexpr View::PaneFlag pane05{&State::blnPane05, "Pane05"};

// clang-format off
constexpr View views[] = {
    {.id = Startseite},

    {.id = Adressen,          .controls = List2 | AddressTree, .searchBar = &State::blnSuAdre, .letterBar = true,
                              .addressNode = "P01", .columns = addressColumns},
    {.id = Mandanten,         .controls = List2, .searchBar = &State::blnSuMand, .addressNode = "P02",
                              .columns = addressColumns},

    {.id = Uebersicht,        .controls = PatientFields | List5, .panes = listPane},
    {.id = Krankenblatt,      .controls = PatientFields | List6, .panes = recordPanes,
                              .catalogues = anamnesis, .paneFlag = pane01, .columns = recordColumns},
    {.id = Patientenrechnung, .controls = PatientFields | EntryBar | List6 | Totals | List3, .panes = invoicePanes,
                              .catalogues = invoiceCatalogues, .paneFlag = pane02,
                              .columns = invoicePositionColumns, .frontPane = &State::intKatPan},
    {.id = Belege,            .controls = PatientFields | PrintedForm | List5, .panes = listPane,
                              .catalogues = remedies, .paneFlag = pane03, .columns = formColumns},
    {.id = Dokumente,         .controls = PatientFields | Documents, .panes = listPane},

    {.id = Rechnungen,        .controls = List4, .searchBar = &State::blnSuRech, .columns = invoiceColumns},
    {.id = OffenePosten,      .controls = List1, .searchBar = &State::blnSuPost, .columns = openItemColumns},
    {.id = Buchungsjournal,   .controls = List1, .searchBar = &State::blnSuBuch, .columns = bookingColumns},
    {.id = Kassenbuch,        .controls = List1, .searchBar = &State::blnSuKass, .columns = bookingColumns},

    {.id = Kalender,          .controls = Calendar | MonthPicker, .catalogues = templates, .paneFlag = pane05,
                              .entry = CalendarKind},
    {.id = Terminliste,       .controls = List1 | TerminFrame, .searchBar = &State::blnSuTerm,
                              .columns = appointmentColumns},
    {.id = Tagesplan1,        .controls = Calendar | MonthPicker, .catalogues = templates, .paneFlag = pane05},
    {.id = Tagesplan2,        .controls = Calendar | MonthPicker, .catalogues = templates, .paneFlag = pane05},

    {.id = Laborberichte,     .controls = List6 | List5, .panes = reportPanes, .catalogues = laboratory,
                              .paneFlag = pane04, .searchBar = &State::blnSuLaBe, .columns = reportColumns},
    {.id = Laborauftraege,    .controls = List6 | List5, .panes = listPane, .catalogues = laboratory,
                              .paneFlag = pane04, .searchBar = &State::blnSuLaAu, .columns = orderColumns},

    {.id = TextEinfuegen},
    {.id = TextFormat},

    {.id = Eintraege,         .controls = List8 | CatalogueTree, .searchBar = &State::blnSuEint, .letterBar = true,
                              .columns = groupColumns, .entry = Catalogue},
    {.id = Ketten,            .controls = List8 | CatalogueTree, .searchBar = &State::blnSuKett, .letterBar = true,
                              .columns = groupColumns, .entry = Catalogue},
};
// clang-format on

} // namespace

bool View::sets(Control control) const
{
    if (control & (List3 | List5))
        return opens(PanLiUn);
    if (control & (MonthPicker | TerminFrame))
        return shows(MonthPicker | TerminFrame);
    return true;
}

bool View::opens(PanId pane) const
{
    return std::ranges::count(panes, pane) || std::ranges::count(catalogues, pane);
}

std::span<const View> allViews()
{
    return views;
}

const View *findView(TabId id)
{
    const View *view = std::ranges::find(views, id, &View::id);
    return view == std::end(views) ? nullptr : view;
}

ColumnSets columnsOf(TabId id)
{
    const View *view = findView(id);
    return view ? view->columns : ColumnSets();
}

ShtId moduleOf(TabId view)
{
    return ShtId{toInt(ShtId::Start) + (toInt(view) - toInt(Startseite)) / 10};
}
