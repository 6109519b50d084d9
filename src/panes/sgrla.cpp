#include "panes/sgrla.h"

#include "controls/bars/actiontable.h"
#include "controls/list/listview.h"
#include "panes/sinit.h"
#include "platform/conversions.h"
#include "platform/errortrap.h"
#include "settings/basreg.h"
#include "settings/switching.h"
#include "state/lookcommands.h"
#include "state/state.h"

#include <algorithm>

namespace {

void toggleSetting(State &state, ActionTable &objAktion, const DisplayToggle &option, const ErrorTrap &trap)
{
    // The rows are shaded by the variable, so that is what counts for this option.
    bool wasOn = state.blnGrdMkr;
    if (option.command != CmdId::Rowmarker && !trap([&] { wasOn = objAktion.isChecked(option.command); }))
        return;

    trap([&] { IniWrSt(state.strIniPfa, "Layout", option.key, switchText(!wasOn)); });
    trap([&] { objAktion.setChecked(option.command, !wasOn); });
    if (option.variable)
        state.*option.variable = !wasOn;
}

void toggleList(ListView &list, int command, const QHash<const ListView *, int> &wrapColumns)
{
    switch (command) {
    case CmdId::Pagebreak:
        list.setFixedRowHeight(!list.hasFixedRowHeight());
        if (!list.hasFixedRowHeight() && wrapColumns.contains(&list))
            list.setColumnOptions(wrapColumns[&list], ListColumn::WordBreak);
        break;
    case CmdId::Groupheader:
        list.setGroupByBoxVisible(!list.isGroupByBoxVisible());
        break;
    case CmdId::Gridlines:
        list.setGridLines(list.gridLines().testFlag(Qt::Vertical) ? Qt::Orientations()
                                                                  : Qt::Horizontal | Qt::Vertical);
        break;
    case CmdId::Previewline:
        list.setPreviewVisible(!list.isPreviewVisible());
        break;
    }
}

} // namespace

void SGrLa(State &state, const LookControls &controls, const QString &key,
           const QHash<const ListView *, int> &wrapColumns)
{
    const ErrorTrap trap("SGrLa", state.blnGlDbug);
    const Switching guard(state, *controls.repCont1.window(), Switching::Busy);

    const auto *option =
        std::ranges::find_if(displayToggles, [&](const auto &row) { return key == row.key; });
    if (option != std::end(displayToggles)) {
        toggleSetting(state, controls.objAktion, *option, trap);
        for (ListView *list : controls.ordinaryLists())
            trap([&] { toggleList(*list, option->command, wrapColumns); });
    }
    for (ListView *list : controls.ordinaryLists())
        list->redraw();
}
