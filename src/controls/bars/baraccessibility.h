#pragma once

/// Tells screen readers which roles the widgets of the command bars play. Calling it again does nothing.
void installBarAccessibility();
