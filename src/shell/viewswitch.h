#pragma once

#include "shell/viewtable.h"

#include <QList>

class Forms;
class QWidget;
class RibbonBar;
struct State;

/// A control that views show and hide.
struct ViewControl
{
    View::Control flag;
    QWidget *widget;
    bool fills = false; ///< Takes what the record-entry bar and the totals leave of the main area.
};

/// All controls that views show and hide.
QList<ViewControl> viewControls(Forms &forms);

/// Applies the current view: its toolbars, controls and panes, the layout of the main area and, if the
/// view has really changed, its columns. The caller holds a Switching guard.
void SButt(State &state, Forms &forms);

/// Gives the main window the controls and panes of the view that it starts in.
void SBuSt(const State &state, Forms &forms);

/// Switches to \a module and its last view. With \a selectItem the navigation bar follows.
void STaSe(State &state, Forms &forms, ShtId module, bool selectItem);

/// Shows the current module's tabs and makes its last view the current one.
void enterModule(State &state, RibbonBar &ribbon);

/// Shows the search and letter toolbars that the current view has, and hides the others.
void applyToolBars(const State &state, Forms &forms);
