#pragma once

#include "controls/calendar/dates.h"
#include "settings/listlook.h"

#include <QDate>

class DatePicker;
class ListView;
struct Catalogue;
struct State;

/// What a catalogue pane's list and date picker take from the settings and the program's state. It is noted
/// when the pane is created, so that it doesn't matter how much later the controls are built.
struct ListOptions
{
    /// A setting that does not convert counts as 0 or off.
    ListOptions(const State &state, const Catalogue &catalogue);

    ListLook look;
    bool gridLines = false;
    bool wrapsRows = false;
    bool previews = false;
    bool groupByBox;
    bool multipleSelection;
    QDate today = Dates::today();
};

/// Configures the list of a catalogue pane, and its date picker if it has one.
void FKonf(const ListOptions &options, ListView &repCont7, DatePicker *dtpDatu1);

/// Gives the list of a catalogue pane, once it is configured, its columns and its group-by box.
void FSpal(const ListOptions &options, const Catalogue &catalogue, ListView &repCont7);
