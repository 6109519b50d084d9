#pragma once

class QString;
struct LookControls;
struct State;

/// Turns one display option of the lists over, in the settings file, in its command's check mark and in all
/// lists but the record list. \a key is "GrdZei", "GrdGkp", "GrdMkr", "GrdGrl" or "GrdPrv".
void SGrLa(State &state, const LookControls &controls, const QString &key);
