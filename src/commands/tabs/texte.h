#pragma once

#include "controls/bars/control.h"

/// The ribbon tabs of the module Texte.
namespace Tabs {

using namespace Bars;

// clang-format off
inline constexpr Group textEinfuegen[] = {
    {9478, "Einfügen"},
};

inline constexpr Group textFormat[] = {
    {9479, "Format"},
};
// clang-format on

} // namespace Tabs
