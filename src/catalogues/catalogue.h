#pragma once

#include "state/ids.h"

#include <QFlags>

struct State;

/// What tells one catalogue pane from the others. All texts are UTF-8.
struct Catalogue
{
    /// The texts of one tab of the pane's ribbon.
    struct Tab
    {
        const char *caption;
        const char *insertCaption;
        const char *insertToolTip;
        const char *favouritesToolTip = nullptr; ///< Null where the tab has no "Favoriten".
        const char *showAllToolTip;
        int dropDownWidth; ///< Of the list that the tab's combo box drops down.
        const char *notFoundCaption = "Eintrag nicht gefunden";
        const char *notFoundText = "Der von Ihnen gesuchte Eintrag, konnte nicht gefunden werden";
    };

    enum Feature {
        Prices = 1 << 0,         ///< The column "Preis" shows.
        Grouping = 1 << 1,       ///< "Ansicht" offers "Gruppierung".
        Previews = 1 << 2,       ///< "Ansicht" offers "Vorschauzeile", and the list follows KatVor.
        DiagnosisKinds = 1 << 3, ///< The insert buttons drop down the two kinds of diagnosis.
        Suggestions = 1 << 4,    ///< The entries tab has a third group, led by "Vorschlag".
        Appointments = 1 << 5,   ///< A time toolbar in place of the date picker; groups, not catalogues.
        ListFirst = 1 << 6,      ///< Tab reaches the list before the date picker.
        Unshaded = 1 << 7,       ///< blnKatMkr does not shade the rows.
        GroupPauses = 1 << 8,    ///< FSuGr lets pending events run before it counts the rows.
    };
    Q_DECLARE_FLAGS(Features, Feature)

    PanId pane;
    const char *name;               ///< The form's object name.
    bool State::*multipleSelection; ///< Null where there is never more than one selected row.
    const Tab *entries;
    const Tab *chains = nullptr; ///< The second tab, if there is one.
    Features features = {};

    bool has(Feature feature) const { return features.testFlag(feature); }
    bool allowsMultipleSelection(const State &state) const;

    /// The catalogue that \a pane holds. Throws Error if it holds none.
    static const Catalogue &of(PanId pane);
};
Q_DECLARE_OPERATORS_FOR_FLAGS(Catalogue::Features)
