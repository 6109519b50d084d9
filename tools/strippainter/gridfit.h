#pragma once

#include <QPainterPath>

/// Bends \a outline, which is in pixels, just enough that its horizontal and vertical edges fall between
/// pixels and so come out crisp. Strokes of one width stay of one width, and none vanishes.
QPainterPath fittedToGrid(const QPainterPath &outline);
