#pragma once

#include <QColor>

/// The look of the whole application. Controls ask for a colour each time they paint and keep none, so a
/// change of scheme, which repaints every window, reaches all of them at once.
namespace Theme {

/// What a colour is for. Text and MutedText read on Panel, Window, Base, Header, Shade, Hover and Checked.
enum class Role {
    Chrome,       ///< The strong frame colour: the main ribbon's tab row, the status bar.
    ChromeText,   ///< Text and glyphs on Chrome and ChromeHover.
    ChromeHover,  ///< An item on Chrome under the pointer.
    Panel,        ///< Ribbon pages, toolbars, the navigation items, the selected tab.
    Window,       ///< Forms, frames, splitters and the strips of edge tabs.
    Workspace,    ///< The main area where a view shows nothing.
    Base,         ///< Lists, trees, fields, menus, the calendar; near white in every scheme.
    Header,       ///< Column, date and month headers.
    Shade,        ///< Set back from Base: hours off work, group rows, the group-by box.
    Caption,      ///< The title bar of a pane.
    CaptionText,  ///< Text and glyphs on Caption.
    Text,         ///< Ordinary text.
    MutedText,    ///< Group captions, hints, prompts.
    DisabledText, ///< What cannot be used now.
    Border,       ///< The outline of controls and areas.
    Grid,         ///< Faint lines inside a control.
    Accent,       ///< Focus, markers, the selected tab's text; reads on Panel and Base.
    AccentText,   ///< Text on Accent.
    Hover,        ///< An item under the pointer.
    Pressed,      ///< An item held down.
    Checked,      ///< A ticked button, a selected row, day or item.
    Alert,        ///< The current time, today's frame.
};

/// Gives the application its style and the built-in colours. Call it once, before any widget exists.
void install();

/// Takes the colours from two style files and repaints every window: those of headers, shading and grid
/// lines from \a gridFile, all others from \a frameFile. An empty path, or a file that is missing or
/// damaged, gives the built-in blue.
void setStyleFiles(const QString &frameFile, const QString &gridFile);

QColor color(Role role);

} // namespace Theme
