#include "shell/viewtable.h"

#include <algorithm>

namespace {

using enum PanId;
using enum TabId;
using enum View::Control;
using enum View::Entry;

constexpr PanId listPane[] = {PanLiUn};
constexpr PanId recordPanes[] = {PanTop2};
constexpr PanId invoicePanes[] = {PanLiUn, PanTop1};
constexpr PanId reportPanes[] = {PanLiUn, PanTop3};

constexpr PanId anamnesis[] = {PanKatAE};
constexpr PanId invoiceCatalogues[] = {PanKatDE, PanKatGE, PanKatBE, PanKatME, PanKatLE};
constexpr PanId remedies[] = {PanKatRE};
constexpr PanId laboratory[] = {PanKatPE};
constexpr PanId templates[] = {PanKatTE};

constexpr View::PaneFlag pane01{&State::blnPane01, "Pane01"};
constexpr View::PaneFlag pane02{&State::blnPane02, "Pane02"};
constexpr View::PaneFlag pane03{&State::blnPane03, "Pane03"};
constexpr View::PaneFlag pane04{&State::blnPane04, "Pane04"};
constexpr View::PaneFlag pane05{&State::blnPane05, "Pane05"};

// clang-format off
constexpr View views[] = {
    {.id = Startseite},

    {.id = Adressen,          .controls = List2 | AddressTree,
                              .searchBar = &State::blnSuAdre, .letterBar = true, .addressNode = "P01"},
    {.id = Mandanten,         .controls = List2, .searchBar = &State::blnSuMand, .addressNode = "P02"},

    {.id = Uebersicht,        .controls = PatientFields | List5, .panes = listPane, .entry = Columns},
    {.id = Krankenblatt,      .controls = PatientFields | List6, .panes = recordPanes,
                              .catalogues = anamnesis, .paneFlag = pane01, .entry = Columns},
    {.id = Patientenrechnung, .controls = PatientFields | EntryBar | List6 | Totals | List3, .panes = invoicePanes,
                              .catalogues = invoiceCatalogues, .paneFlag = pane02, .entry = Columns},
    {.id = Belege,            .controls = PatientFields | PrintedForm | List5, .panes = listPane,
                              .catalogues = remedies, .paneFlag = pane03, .entry = Columns},
    {.id = Dokumente,         .controls = PatientFields | Documents, .panes = listPane},

    {.id = Rechnungen,        .controls = List4, .searchBar = &State::blnSuRech},
    {.id = OffenePosten,      .controls = List1, .searchBar = &State::blnSuPost, .entry = Columns},
    {.id = Buchungsjournal,   .controls = List1, .searchBar = &State::blnSuBuch, .entry = Columns},
    {.id = Kassenbuch,        .controls = List1, .searchBar = &State::blnSuKass, .entry = Columns},

    {.id = Kalender,          .controls = Calendar | MonthPicker, .catalogues = templates, .paneFlag = pane05,
                              .entry = CalendarKind},
    {.id = Terminliste,       .controls = List1 | TerminFrame, .searchBar = &State::blnSuTerm, .entry = Columns},
    {.id = Tagesplan1,        .controls = Calendar | MonthPicker, .catalogues = templates, .paneFlag = pane05},
    {.id = Tagesplan2,        .controls = Calendar | MonthPicker, .catalogues = templates, .paneFlag = pane05},

    {.id = Laborberichte,     .controls = List6 | List5, .panes = reportPanes, .catalogues = laboratory,
                              .paneFlag = pane04, .searchBar = &State::blnSuLaBe, .entry = Columns},
    {.id = Laborauftraege,    .controls = List6 | List5, .panes = listPane, .catalogues = laboratory,
                              .paneFlag = pane04, .searchBar = &State::blnSuLaAu, .entry = Columns},

    {.id = TextEinfuegen},
    {.id = TextFormat},

    {.id = Eintraege,         .controls = List8 | CatalogueTree, .searchBar = &State::blnSuEint, .letterBar = true,
                              .entry = Catalogue},
    {.id = Ketten,            .controls = List8 | CatalogueTree, .searchBar = &State::blnSuKett, .letterBar = true,
                              .entry = Catalogue},
};
// clang-format on

} // namespace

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

ShtId moduleOf(TabId view)
{
    return ShtId{toInt(ShtId::Start) + (toInt(view) - toInt(Startseite)) / 10};
}
