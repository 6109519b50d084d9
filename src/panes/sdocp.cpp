#include "panes/sdocp.h"

#include "controls/bars/commandbars.h"
#include "controls/docking/dockingmanager.h"
#include "settings/basreg.h"
#include "settings/settingsreader.h"
#include "state/state.h"

#include <QScopeGuard>

#include <optional>

namespace {

using enum DockSide;
using enum PanId;

/// The option bits of the three kinds of pane.
enum PaneKind {
    Bare = 5 | DockPane::NoCaption | DockPane::NoPin,
    Titled = 7 | DockPane::NoPin,
    Pinnable = 5
};

struct PaneRow
{
    PanId id;
    DockSide side;
    int extent;
    DockPane::TrackLimits limits;
    PaneKind kind;
    const char *name; ///< The title; a bare pane has none, and only screen readers get its name.
    int iconId = 0;
    std::optional<PanId> attachedTo = {};
};

// clang-format off
constexpr PaneRow paneTable[] = {
    {PanLiUn,  Bottom, 140, { 10, 400}, Bare,     "Listenbereich"},
    {PanTop1,  Top,     90, { 20, 400}, Titled,   "Test #1"},
    {PanTop2,  Top,    120, { 70, 500}, Titled,   "Test #2"},
    {PanTop3,  Top,    120, { 20, 400}, Titled,   "Test 3"},
    {PanTask,  Left,   290, {100, 600}, Bare,     "Navigationsbereich"},
    {PanKatAE, Right,  380, {220, 500}, Pinnable, "Docpane Tab #1", 712},
    {PanKatDE, Right,  380, {220, 500}, Pinnable, "Docpane Tab #2", 733},
    {PanKatGE, Right,  380, {220, 500}, Pinnable, "Docpane Tab #3", 738, PanKatDE},
    {PanKatBE, Right,  380, {220, 500}, Pinnable, "Docpane Tab #4", 720, PanKatDE},
    {PanKatME, Right,  380, {220, 500}, Pinnable, "Docpane Tab #5", 735, PanKatDE},
    {PanKatLE, Right,  380, {220, 500}, Pinnable, "Docpane Tab #6", 732, PanKatDE},
    {PanKatRE, Right,  380, {220, 500}, Pinnable, "Docpane Tab #7", 735},
    {PanKatPE, Right,  380, {220, 500}, Pinnable, "Docpane Tab #8", 732},
    {PanKatTE, Right,  380, {220, 500}, Pinnable, "Docpane Tab #9", 727},
};
// clang-format on

void readPaneFlags(State &state)
{
    const SettingsReader settings(state, "SDocp");
    settings.read("GUI", "Pane01", state.blnPane01);
    settings.read("GUI", "Pane02", state.blnPane02);
    settings.read("GUI", "Pane03", state.blnPane03);
    settings.read("GUI", "Pane04", state.blnPane04);
    settings.read("GUI", "Pane05", state.blnPane05);
}

void createPane(DockingManager &manager, const PaneRow &row, QWidget *form)
{
    DockPane &pane = manager.createPane(toInt(row.id), row.side, row.extent, form);
    if (row.kind == Bare)
        pane.setFallbackName(row.name);
    else
        pane.setTitle(row.name);
    pane.setIconId(row.iconId);
    pane.setTrackLimits(axisOf(row.side), row.limits);
    pane.setOptions(row.kind);
    if (row.attachedTo)
        pane.attachTo(manager.pane(toInt(*row.attachedTo)));
}

/// Restores the stored layout or, on the first start, stores one in which all catalogues are auto-hidden.
/// Either way the diagnoses come to the front of their group.
void setUpLayout(State &state, DockingManager &manager, const ErrorTrap &trap)
{
    const QString &file = state.strIniPfa;
    const bool stored = IniSect(file, "DocPan");
    if (stored) {
        trap([&] { manager.loadLayout(IniReLa(file, "DocPan", "PanLay")); });
    } else {
        for (const PaneRow &row : paneTable) {
            if (row.kind == Pinnable)
                trap([&] { manager.pane(toInt(row.id)).setAutoHidden(true); });
        }
    }

    state.intKatPan = PanKatDE;
    trap([&] { manager.pane(toInt(state.intKatPan)).select(); });

    if (!stored) {
        trap([&] {
            writeTogether(file, [&] {
                IniWrSe(file, "DocPan");
                IniWrSt(file, "DocPan", "PanLay", manager.layoutText());
            });
        });
    }
}

} // namespace

void SDocp(State &state, DockingManager &dcpDoc01, CommandBars &comBar01, const ImageManager &imgManag,
           const std::function<QWidget *(PanId)> &formOf)
{
    const ErrorTrap trap("SDocp", state.blnGlDbug);
    state.blnPanAuf = true;
    const auto finished = qScopeGuard([&] { state.blnPanAuf = false; });

    readPaneFlags(state);
    comBar01.setClientWidget(&dcpDoc01);
    dcpDoc01.setImageManager(&imgManag);
    for (const PaneRow &row : paneTable)
        trap([&] { createPane(dcpDoc01, row, formOf(row.id)); });
    if (state.blnDocLay)
        setUpLayout(state, dcpDoc01, trap);
}
