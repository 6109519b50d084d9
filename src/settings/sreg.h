#pragma once

class QSize;
struct State;

/// Finds or creates the settings file, sets strEigDat, strDatOrd and strIniPfa, and writes the defaults that
/// the file lacks. Needs programFolder and strExeNam. Goes on whatever fails.
void SReg(State &state);

/// The last step of SReg(), for a screen whose work area has the size \a workArea.
void writeMissingDefaults(const State &state, QSize workArea);
