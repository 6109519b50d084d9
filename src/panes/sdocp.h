#pragma once

#include "state/ids.h"

#include <functional>

class CommandBars;
class DockingManager;
class ImageManager;
class QWidget;
struct State;

/// Sets up the docking panes: makes \a dcpDoc01 the client of \a comBar01, reads the pane flags, creates the
/// fourteen panes around the forms that \a formOf supplies, and restores or first stores their layout.
void SDocp(State &state, DockingManager &dcpDoc01, CommandBars &comBar01, const ImageManager &imgManag,
           const std::function<QWidget *(PanId)> &formOf);
