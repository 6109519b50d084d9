#pragma once

#include "state/state.h"

/// A display option of the lists: a Boolean of [Layout] that its command turns over, and by which the
/// start-up look ticks it.
struct DisplayToggle
{
    int command;
    const char *key;
    bool State::*variable = nullptr; ///< Mirrors the setting, or null.
};

/// A colour scheme and the command that chooses it.
struct Scheme
{
    int number; ///< As PrgLay stores it, after its "P".
    int command;
    const char *frameFile; ///< In the folder Styles; null for the built-in blue.
    const char *gridFile;
};

// clang-format off
inline constexpr DisplayToggle displayToggles[] = {
    {CmdId::Pagebreak,   "GrdZei"},
    {CmdId::Groupheader, "GrdGkp", &State::blnGrdGkp},
    {CmdId::Rowmarker,   "GrdMkr", &State::blnGrdMkr},
    {CmdId::Gridlines,   "GrdGrl"},
    {CmdId::Previewline, "GrdPrv"},
};

inline constexpr Scheme schemes[] = {
    {1, CmdId::StyleBlue,   nullptr,                nullptr},
    {2, CmdId::StyleBlack,  "Office2007Black.dll",  "Office2007Silver.dll"},
    {3, CmdId::StyleSilver, "Office2007Silver.dll", "Office2007Silver.dll"},
    {4, CmdId::StyleAqua,   "Office2007Aqua.dll",   "Office2007Aqua.dll"},
};
// clang-format on
