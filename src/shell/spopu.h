#pragma once

class QString;
class frmMain;
struct State;

/// Shows a desktop notification in the lowest free one of three slots. It is dropped if all are taken or
/// notifications are off.
void SPopu(const State &state, const frmMain &window, const QString &caption, const QString &text,
           int iconId);
