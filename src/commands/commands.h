#pragma once

#include "state/ids.h"
#include "state/lookcommands.h"

#include <algorithm>
#include <array>

/// What the main window does when a command is executed. Commands without a handler are only reported.
enum class Handler { None, DisplayToggle, SaveLayout, Scheme };

/// A command of the main window that has a state or a handler. The controls that show it are the rows with
/// its id in the tables of the bars: a command may have several, or none.
struct Command
{
    int id;
    bool hasAction = true;          ///< An action holds its enabled and checked state.
    bool startsDisabled = false;    ///< The build disables it at its end.
    const char *tickedBy = nullptr; ///< The option that SOpn reads and ticks it by; null for none.
    Handler handler = Handler::None;
    const char *displayOption = nullptr; ///< The setting that a display toggle turns over.
    int scheme = 0;                      ///< The colour scheme, 1 to 4, that a scheme command chooses.
};

constexpr Command withAction(int id)
{
    return {.id = id};
}

constexpr Command disabledAtStart(int id)
{
    return {.id = id, .startsDisabled = true};
}

constexpr Command tickedBy(int id, const char *option)
{
    return {.id = id, .tickedBy = option};
}

/// Turns its setting over; the start-up look ticks it.
constexpr Command displayToggle(const DisplayToggle &toggle)
{
    return {.id = toggle.command, .handler = Handler::DisplayToggle, .displayOption = toggle.key};
}

/// Chooses its colour scheme; the build ticks the current one.
constexpr Command scheme(const Scheme &choice)
{
    return {.id = choice.command, .handler = Handler::Scheme, .scheme = choice.number};
}

/// The row that \a row makes of each row of \a table.
template<typename Row, size_t N>
constexpr std::array<Command, N> rowsOf(const Row (&table)[N], Command (*row)(const Row &))
{
    std::array<Command, N> rows{};
    std::ranges::transform(table, rows.begin(), row);
    return rows;
}

/// The rows of \a parts, one after the other.
template<size_t... N>
constexpr std::array<Command, (N + ...)> joined(const std::array<Command, N> &...parts)
{
    std::array<Command, (N + ...)> rows{};
    auto end = rows.begin();
    ((end = std::ranges::copy(parts, end).out), ...);
    return rows;
}

// clang-format off
/// The commands that have a state or a handler, apart from the colours and the letters: the display toggles,
/// these rows, then the schemes. Their actions are made in this order.
inline constexpr auto commands = joined(rowsOf(displayToggles, displayToggle), std::to_array<Command>({
    // "Show all" of each list; there is no search to undo at the start
    tickedBy(73203, "GesAn2"),
    disabledAtStart(73107),
    disabledAtStart(73707),
    tickedBy(73807, "GesAn1"),
    disabledAtStart(73907),
    disabledAtStart(74007),
    tickedBy(74207, "GesAn9"),
    disabledAtStart(6232),
    disabledAtStart(6233),
    disabledAtStart(73606),
    disabledAtStart(74306),

    // "Search" of each list, ticked while its search toolbar is on
    tickedBy(73115, "SuAdre"),
    tickedBy(73134, "SuMand"),
    tickedBy(73705, "SuRech"),
    tickedBy(73806, "SuPost"),
    tickedBy(73905, "SuBuch"),
    tickedBy(74005, "SuKass"),
    tickedBy(74205, "SuTerm"),
    tickedBy(6219,  "SuEint"),
    tickedBy(6239,  "SuKett"),
    tickedBy(73605, "SuLaBe"),
    tickedBy(74305, "SuLaAu"),

    withAction(CmdId::CalendarDay),
    withAction(CmdId::CalendarWorkWeek),
    withAction(CmdId::CalendarFullWeek),
    withAction(CmdId::CalendarWeek),
    withAction(CmdId::CalendarMonth),

    // The balances
    withAction(73914), withAction(73915), withAction(73916),
    withAction(74014), withAction(74015), withAction(74016),

    // The search toolbar's labels, field choosers and filters
    withAction(0), withAction(75005), withAction(75006), withAction(75008), withAction(75009),
    withAction(73116), withAction(73715), withAction(73812), withAction(73917),
    withAction(74017), withAction(74212), withAction(6234),  withAction(6235),
    withAction(75016), withAction(75017), withAction(75018), withAction(75019), withAction(75020),
    withAction(75021),

    // The check boxes of the ribbon and of the search toolbar
    withAction(CmdId::TimeColumnWidth),
    tickedBy(73316, "ZeiAnz"),
    tickedBy(73213, "ZeiAnz"),
    tickedBy(73317, "FakAnz"),
    tickedBy(73214, "FakAnz"),
    tickedBy(73319, "ManAnz"),
    tickedBy(73320, "ManAnz"),
    tickedBy(73215, "GruAnz"),
    tickedBy(73318, "GruAbr"),
    tickedBy(76003, "GruRec"),
    tickedBy(76004, "GruMan"),
    tickedBy(76005, "GruBuc"),
    tickedBy(76006, "GruKas"),
    tickedBy(76007, "GruTer"),
    tickedBy(76008, "GruEin"),

    // On no control
    withAction(1910), withAction(1911), withAction(1912), withAction(1913), withAction(1914), withAction(1915),

    {.id = CmdId::SaveLayout, .hasAction = false, .handler = Handler::SaveLayout},
}), rowsOf(schemes, scheme));
// clang-format on

/// The row of command \a id, or null.
constexpr const Command *findCommand(int id)
{
    const auto *found = std::ranges::find(commands, id, &Command::id);
    return found == std::end(commands) ? nullptr : found;
}
