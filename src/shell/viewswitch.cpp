#include "shell/viewswitch.h"

#include "controls/bars/commandbars.h"
#include "controls/basic/textfield.h"
#include "controls/calendar/calendarview.h"
#include "controls/calendar/datepicker.h"
#include "controls/docking/dockingmanager.h"
#include "controls/list/listview.h"
#include "controls/navigation/navigationbar.h"
#include "controls/navigation/treeview.h"
#include "lists/frmdpliun.h"
#include "panes/sinit.h"
#include "platform/errortrap.h"
#include "settings/baswindow.h"
#include "settings/switching.h"
#include "shell/forms.h"
#include "shell/frames.h"
#include "shell/frmdptask.h"
#include "shell/frmmain.h"
#include "shell/moduleforms.h"
#include "shell/recordentrybar.h"
#include "shell/viewtable.h"

#include <QCoreApplication>

namespace {

using enum PanId;

/// The panes that views open and close: all but the navigation pane.
constexpr PanId viewPanes[] = {PanLiUn,  PanTop1,  PanTop2,  PanTop3,  PanKatDE, PanKatGE, PanKatBE,
                               PanKatME, PanKatLE, PanKatAE, PanKatTE, PanKatRE, PanKatPE};

/// The lists among \a controls that \a view shows.
QList<ListView *> shownLists(const View &view, const QList<ViewControl> &controls)
{
    QList<ListView *> lists;
    for (const ViewControl &control : controls) {
        auto *list = qobject_cast<ListView *>(control.widget);
        if (list && view.shows(control.flag) && view.sets(control.flag))
            lists.append(list);
    }
    return lists;
}

void applyControls(const View &view, const QList<ViewControl> &controls)
{
    // What goes is hidden last, so that it can leave the focus to what takes its place.
    QWidgetList going;
    for (const ViewControl &control : controls) {
        if (!view.sets(control.flag))
            continue;
        if (view.shows(control.flag))
            control.widget->show();
        else
            going.append(control.widget);
    }
    std::ranges::for_each(going, &QWidget::hide);
}

void openPanes(const View &view, DockingManager &dcpDoc01, const ErrorTrap &trap)
{
    for (const PanId pane : viewPanes)
        trap([&] { dcpDoc01.pane(toInt(pane)).setClosed(!view.opens(pane)); });
}

void applyPaneFlag(const View &view, const State &state, DockingManager &dcpDoc01, const ErrorTrap &trap)
{
    for (const PanId pane : view.catalogues)
        trap([&] { dcpDoc01.pane(toInt(pane)).setAutoHidden(state.*view.paneFlag.variable); });
}

void setUpOnEntry(const View &view, const State &state, Forms &forms, const QList<ViewControl> &controls)
{
    SSpLa(state, forms.lists(), view.columns, shownLists(view, controls));
    switch (view.entry) {
    case View::Entry::Nothing:
        break;
    case View::Entry::CalendarKind:
        applyCalendarKind(*forms.mainWindow().calCont1, state.intKalAnz);
        break;
    case View::Entry::Catalogue:
        forms.kataloge().trvList2->clear();
        SSpLaK(state, forms.lists());
        break;
    }
}

} // namespace

QList<ViewControl> viewControls(Forms &forms)
{
    const frmMain &window = forms.mainWindow();
    // clang-format off
    return {
        {View::EntryBar,      window.frmRahm1},
        {View::Totals,        window.frmRahm2},
        {View::Documents,     window.frmRahm3, true},
        {View::PrintedForm,   window.frmRahm4, true},
        {View::List1,         window.repCont1, true},
        {View::List2,         window.repCont2, true},
        {View::List4,         window.repCont4, true},
        {View::List6,         window.repCont6, true},
        {View::List8,         window.repCont8, true},
        {View::Calendar,      window.calCont1, true},
        {View::PatientFields, forms.patient().txtDeta2},
        {View::PatientFields, forms.patient().txtDeta4},
        {View::AddressTree,   forms.adresse().trvList1},
        {View::CatalogueTree, forms.kataloge().trvList2},
        {View::List3,         forms.listPane().repCont3},
        {View::List5,         forms.listPane().repCont5},
        {View::MonthPicker,   forms.termin().dtpDatu7},
        {View::TerminFrame,   forms.termin().frmRahm1},
    };
    // clang-format on
}

void applyToolBars(const State &state, Forms &forms)
{
    const View *view = findView(state.lngAktAns);
    const CommandBars &comBar01 = *forms.mainWindow().comBar01;
    comBar01.toolBar("ID_Suche")->setVisible(view && view->searchBar && state.*view->searchBar);
    comBar01.toolBar("ID_ABC")->setVisible(view && view->letterBar);
}

void SButt(State &state, Forms &forms)
{
    const ErrorTrap trap("SButt", state.blnGlDbug);
    frmMain &window = forms.mainWindow();
    DockingManager &dcpDoc01 = *window.dcpDoc01;
    const View *view = findView(state.lngAktAns);
    const QList<ViewControl> controls = viewControls(forms);

    applyToolBars(state, forms);
    if (view) {
        applyControls(*view, controls);
        openPanes(*view, dcpDoc01, trap);
        if (view->frontPane)
            trap([&] { dcpDoc01.pane(toInt(state.*view->frontPane)).select(); });
        applyPaneFlag(*view, state, dcpDoc01, trap);
    }

    // Only the layouts catch up here; input waits until the switch is over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    dcpDoc01.arrange();
    window.SPosi();

    if (view && view->addressNode) {
        trap([&] { forms.adresse().trvList1->selectNode(view->addressNode); });
        state.strAktKno = view->addressNode;
    }
    if (view && state.strLetAns.toInt() != toInt(view->id))
        trap([&] { setUpOnEntry(*view, state, forms, controls); });
    if (state.blnTimAkt)
        WindowTime(state, 3);
}

void SBuSt(const State &state, Forms &forms)
{
    const ErrorTrap trap("SBuSt", state.blnGlDbug);
    DockingManager &dcpDoc01 = *forms.mainWindow().dcpDoc01;

    trap([&] { dcpDoc01.pane(toInt(PanTask)).setClosed(false); });
    if (const View *view = findView(state.lngAktAns)) {
        applyControls(*view, viewControls(forms));
        openPanes(*view, dcpDoc01, trap);
        applyPaneFlag(*view, state, dcpDoc01, trap);
    }
}

void enterModule(State &state, RibbonBar &ribbon)
{
    ribbon.setMinimized(state.lngAktMod == ShtId::Start);
    const TabId *lastView = state.lastView(state.lngAktMod);
    if (!lastView)
        return;

    ribbon.clearSelection();
    for (const RibbonTab &tab : ribbon.tabs())
        ribbon.setTabVisible(tab.id, moduleOf(TabId{tab.id}) == state.lngAktMod);
    state.lngAktAns = *lastView;
}

void STaSe(State &state, Forms &forms, ShtId module, bool selectItem)
{
    const ErrorTrap trap("STaSe", state.blnGlDbug);
    frmMain &window = forms.mainWindow();
    RibbonBar &ribbon = window.comBar01->ribbon();
    const Switching guard(state, window);

    state.lngAktMod = module;
    if (selectItem)
        forms.navigationPane().shtCut01->selectItem(toInt(module));
    enterModule(state, ribbon);
    if (module != ShtId::Start)
        trap([&] { ribbon.selectTab(toInt(state.lngAktAns)); });
    SButt(state, forms);
    state.strLetAns = QString::number(toInt(state.lngAktAns));
}
