#pragma once

class CommandBars;
struct Catalogue;
struct State;

/// The commands of a catalogue pane that code refers to.
namespace KatCmd {
enum : int {
    InsertEntries = 6209,
    InsertChains = 6210,
    Favourites = 6221,
    AllEntries = 6232,
    AllChains = 6233,

    GroupRows = 11021,
    PreviewRows,
    WrapRows,
    ShadeRows,
    GridLines,
    MultipleSelection,

    FirstColour = 13001, ///< Each colour's command id is also its image's.
    LastColour = 13020,

    StartTime = 75022,
    EndTime,

    SearchEntries = 75102,
    SearchChains,
    EntriesCatalogue,
    ChainsCatalogue,
};
} // namespace KatCmd

/// Builds the command bars of a catalogue pane: keys, actions, ribbon and toolbars, in their first state.
void FDaKo(const State &state, const Catalogue &catalogue, CommandBars &comBar02);
