#pragma once

#include <QFlags>
#include <QString>

/// One column of a list, and a row of a constexpr column table:
///
///     using enum ListColumn::Option;
///     constexpr ListColumn columns[] = {
///         {0, "ID"},
///         {1, "Text",  400, AutoSize},
///         {2, "Preis",  60, Resizable | AlignRight | CenterHeader},
///     };
struct ListColumn
{
    /// A column without options is left-aligned, of fixed width, editable, groupable and sortable.
    enum Option {
        Resizable = 1 << 0,    ///< The user can drag its edge, also to open it from width 0.
        Hidden = 1 << 1,       ///< Takes no room, whatever its width.
        AutoSize = 1 << 2,     ///< Takes the width that the others leave.
        AlignCenter = 1 << 3,  ///< Items are centred.
        AlignRight = 1 << 4,   ///< Items stand at the right.
        AlignTop = 1 << 5,     ///< Items stand at the top of a row that has grown.
        WordBreak = 1 << 6,    ///< Items wrap, unless the list's rows are of fixed height.
        CenterHeader = 1 << 7, ///< The caption is centred.
        Flag = 1 << 8,         ///< Items are yes or no; yes shows as the header's icon or a tick.
        NotGroupable = 1 << 9, ///< The group-by box refuses it.
        NotSortable = 1 << 10, ///< A click on the header does nothing.
        ReadOnly = 1 << 11,    ///< Items cannot be edited.
        MultiLine = 1 << 12,   ///< The editor has several lines.
        UpperCase = 1 << 13,   ///< The editor turns letters into capitals.
        DigitsOnly = 1 << 14,  ///< The editor takes nothing but digits.
        DropDown = 1 << 15,    ///< The editor drops down the column's choices.
        Calendar = 1 << 16,    ///< The editor drops down a calendar.
        NoTyping = 1 << 17,    ///< The value can only be picked from the drop-down.
        ChoicesOnly = 1 << 18, ///< A typed text that is none of the choices is refused.
        Numeric = 1 << 19,     ///< What is typed is a number, even if the item holds none yet.
    };
    Q_DECLARE_FLAGS(Options, Option)

    int item = 0;             ///< The index of the record item that it shows; identifies it in its list.
    const char *caption = ""; ///< A literal, in UTF-8.
    int width = 0;            ///< In pixels; a column of width 0 carries data unseen.
    Options options = {};
    int icon = 0; ///< The id of the header's image, or 0.

    constexpr bool has(Option option) const { return options.testFlag(option); }
};
Q_DECLARE_OPERATORS_FOR_FLAGS(ListColumn::Options)

/// An entry of a column's drop-down. An item that holds the value shows the caption.
struct ListChoice
{
    QString caption;
    int value = 0;

    bool operator==(const ListChoice &) const = default;
};
