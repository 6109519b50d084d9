#include "panes/slayo.h"

#include "controls/bars/actiontable.h"
#include "controls/theme/theme.h"
#include "platform/errortrap.h"
#include "settings/basreg.h"
#include "settings/switching.h"
#include "state/lookcommands.h"
#include "state/state.h"

namespace {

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
