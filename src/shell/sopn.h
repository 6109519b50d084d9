#pragma once

class Forms;
struct State;

/// Gives the main window its start-up data: colour tables, options and their ticks, today's date, the
/// address tree and the toolbars of the first view.
void SOpn(State &state, Forms &forms);
