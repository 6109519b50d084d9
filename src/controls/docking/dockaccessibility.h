#pragma once

/// Tells screen readers what the docking widgets are: panes, title bars, tabs and splitters.
void installDockAccessibility();
