#pragma once

#include "lists/lists.h"
#include "state/state.h"

#include <span>

/// What one view makes of the main window. Start-up and the view switch both read this.
struct View
{
    /// The controls that views show and hide.
    enum Control : unsigned {
        // Hidden in every view that doesn't name them.
        EntryBar = 1 << 0,       ///< frmRahm1
        Totals = 1 << 1,         ///< frmRahm2
        Documents = 1 << 2,      ///< frmRahm3
        PrintedForm = 1 << 3,    ///< frmRahm4, with txtReTex
        List1 = 1 << 4,          ///< repCont1
        List2 = 1 << 5,          ///< repCont2
        List4 = 1 << 6,          ///< repCont4
        List6 = 1 << 7,          ///< repCont6
        List8 = 1 << 8,          ///< repCont8
        Calendar = 1 << 9,       ///< calCont1
        PatientFields = 1 << 10, ///< txtDeta2 and txtDeta4
        AddressTree = 1 << 11,   ///< trvList1
        CatalogueTree = 1 << 12, ///< trvList2
        // Left as they are by a view that doesn't open the list pane.
        List3 = 1 << 13, ///< repCont3
        List5 = 1 << 14, ///< repCont5
        // Left as they are by a view that names neither.
        MonthPicker = 1 << 15, ///< dtpDatu7
        TerminFrame = 1 << 16, ///< frmSC_Termin's frmRahm1
    };

    /// What is set up, besides the columns, when the view is entered from another one.
    enum class Entry { Nothing, CalendarKind, Catalogue };

    /// The setting that keeps whether the view's catalogue panes are auto-hidden.
    struct PaneFlag
    {
        bool State::*variable = nullptr;
        const char *key = nullptr; ///< In section GUI.
    };

    TabId id;
    unsigned controls = 0;
    std::span<const PanId> panes = {};      ///< Those that are open, besides the catalogues.
    std::span<const PanId> catalogues = {}; ///< The catalogue panes that are open.
    PaneFlag paneFlag = {};
    bool State::*searchBar = nullptr; ///< Whether the search toolbar shows.
    bool letterBar = false;
    const char *addressNode = nullptr; ///< The node of the address tree that it selects.
    ColumnSets columns = {};           ///< Those of the lists that it shows; a list without one has none.
    PanId State::*frontPane = nullptr; ///< Which catalogue pane it brings to the front, as the user left it.
    Entry entry = Entry::Nothing;

    bool shows(unsigned anyOf) const { return controls & anyOf; }
    /// Whether it shows or hides \a control, or leaves it as it is.
    bool sets(Control control) const;
    bool opens(PanId pane) const;
};

/// All views, Startseite first.
std::span<const View> allViews();

/// Null if \a id is no view.
const View *findView(TabId id);

/// The column sets of the view \a id; none if it is no view.
ColumnSets columnsOf(TabId id);

/// The module whose ribbon carries the tab of \a view.
ShtId moduleOf(TabId view);
