#pragma once

class ActionTable;
class QWidget;
struct State;

/// Applies the colour scheme \a style, 1 to 4, ticks its command and stores the choice.
/// With 0 it only applies the scheme that was read at start-up.
void SLayo(State &state, QWidget &mainWindow, ActionTable &objAktion, int style);
