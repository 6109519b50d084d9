#include "panes/slayo.h"

#include "controls/bars/actiontable.h"
#include "controls/theme/theme.h"
#include "platform/errortrap.h"
#include "settings/basreg.h"
#include "settings/switching.h"
#include "state/state.h"

namespace {

struct Scheme
{
    int number;
    int command;
    const char *frameFile; ///< In the folder Styles; null for the built-in blue.
    const char *gridFile;
};

// clang-format off
constexpr Scheme schemes[] = {
    {1, CmdId::StyleBlue,   nullptr,                nullptr},
    {2, CmdId::StyleBlack,  "Office2007Black.dll",  "Office2007Silver.dll"},
    {3, CmdId::StyleSilver, "Office2007Silver.dll", "Office2007Silver.dll"},
    {4, CmdId::StyleAqua,   "Office2007Aqua.dll",   "Office2007Aqua.dll"},
};
// clang-format on

void applyStyleFiles(const State &state)
{
    const auto pathOf = [&state](const char *file) {
        return file ? state.programFolder + "\\Styles\\" + file : QString();
    };
    for (const Scheme &scheme : schemes) {
        if (scheme.number == state.intPrgLay)
            Theme::setStyleFiles(pathOf(scheme.frameFile), pathOf(scheme.gridFile));
    }
}

} // namespace

void SLayo(State &state, QWidget &mainWindow, ActionTable &objAktion, int style)
{
    if (style < 1) {
        applyStyleFiles(state);
        return;
    }

    const ErrorTrap trap("SLayo", state.blnGlDbug);
    const Switching guard(state, mainWindow, Switching::FrozenDrawing);
    state.intPrgLay = style;
    for (const Scheme &scheme : schemes)
        trap([&] { objAktion.setChecked(scheme.command, scheme.number == style); });
    trap([&] { IniWrSt(state.strIniPfa, "GUI", "PrgLay", QString("P%1").arg(style)); });
    applyStyleFiles(state);
}
