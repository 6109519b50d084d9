#pragma once

#include <QtCore/qnamespace.h>

#include <span>

/// The vocabulary of the constant tables that command bars are built from. All texts are UTF-8. In a caption
/// the last ampersand marks the access key.
///
///     constexpr Control editing[] = {
///         large(1, "Adresse &Hinzufügen", 301, "F3"),
///         small(2, "&Kopieren", 519).withToolTip("Kopiert den Eintrag"),
///     };
///     constexpr Group groups[] = {{10, "Bearbeiten", editing}};
namespace Bars {

enum class Kind { Button, Popup, SplitButton, CheckBox, Label, Edit, ComboBox };

/// One row of a table: a control of a ribbon group, a toolbar or a menu. Start with one of the makers below.
struct Control
{
    Kind kind = Kind::Button;
    int id = 0; ///< What is reported when the control is used. Ids need not be unique.
    const char *caption = "";
    int image = 0;                 ///< 0 for none.
    const char *shortcutText = ""; ///< Only shown; it binds no key.
    const char *toolTip = "";
    const char *prompt = "";  ///< What an empty edit or combo box shows.
    bool isLarge = false;     ///< The picture stands above the caption.
    bool beginsGroup = false; ///< A separator in a menu, a new row or column in a ribbon group.
    int width = 0;            ///< The least width of an edit or combo box; 0 for that of a large button.
    Qt::Alignment alignment = Qt::AlignLeft; ///< Of the text of a label, an edit or a combo box.
    int dropDownLines = 0;                   ///< 0 leaves it to the combo box.
    int dropDownWidth = 0;                   ///< 0 leaves it to the combo box.
    const Control *firstEntry = nullptr;
    std::size_t entryCount = 0;

    /// The menu of a popup or a split button.
    constexpr std::span<const Control> entries() const { return {firstEntry, entryCount}; }

    constexpr Control withToolTip(const char *text) const { return with(&Control::toolTip, text); }
    constexpr Control withImage(int imageId) const { return with(&Control::image, imageId); }
    constexpr Control aligned(Qt::Alignment side) const { return with(&Control::alignment, side); }
    constexpr Control beginningGroup() const { return with(&Control::beginsGroup, true); }
    constexpr Control withDropDown(int lines, int pixels = 0) const
    {
        return with(&Control::dropDownLines, lines).with(&Control::dropDownWidth, pixels);
    }
    /// Makes a button a split button whose arrow opens \a menu.
    constexpr Control split(std::span<const Control> menu) const
    {
        return with(&Control::kind, Kind::SplitButton)
            .with(&Control::firstEntry, menu.data())
            .with(&Control::entryCount, menu.size());
    }

private:
    template<typename T>
    constexpr Control with(T Control::*member, T value) const
    {
        Control changed = *this;
        changed.*member = value;
        return changed;
    }
};

/// A button with a small picture beside its caption, either of which may be missing; also a menu entry.
constexpr Control small(int id, const char *caption, int image = 0, const char *shortcutText = "")
{
    return {.id = id, .caption = caption, .image = image, .shortcutText = shortcutText};
}

/// A ribbon button with a large picture above its caption.
constexpr Control large(int id, const char *caption, int image, const char *shortcutText = "")
{
    return {.id = id, .caption = caption, .image = image, .shortcutText = shortcutText, .isLarge = true};
}

/// A button, or a menu entry, that opens \a menu.
constexpr Control popup(int id, const char *caption, int image = 0, std::span<const Control> menu = {})
{
    Control control = small(id, caption, image).split(menu);
    control.kind = Kind::Popup;
    return control;
}

constexpr Control checkBox(int id, const char *caption)
{
    return {.kind = Kind::CheckBox, .id = id, .caption = caption};
}

/// A text, a picture or both. A label of blanks is a gap, which a toolbar gives up before it wraps.
constexpr Control label(int id, const char *caption, int image = 0)
{
    return {.kind = Kind::Label, .id = id, .caption = caption, .image = image};
}

/// A text field, which reports its id on Enter.
constexpr Control edit(int id, int width = 0, const char *prompt = "")
{
    return {.kind = Kind::Edit, .id = id, .prompt = prompt, .width = width};
}

/// A list to pick from, which reports its id when the user picks. BarControl::addItem() fills it.
constexpr Control comboBox(int id, int width, const char *prompt = "")
{
    return {.kind = Kind::ComboBox, .id = id, .prompt = prompt, .width = width};
}

/// How a ribbon group arranges its small controls.
enum class Flow {
    Columns, ///< Downward, in columns of three.
    Rows,    ///< Side by side, with a new row at each control that begins a group.
};

/// A captioned group of a ribbon tab.
struct Group
{
    int id = 0;
    const char *caption = "";
    std::span<const Control> controls = {};
    Flow flow = Flow::Columns;
    int image = 0; ///< Stands for the group while it is collapsed; 0 for a picture of one of its controls.
};

/// A key that reports a command id.
struct KeyBinding
{
    QKeyCombination key;
    int id = 0;
};

/// Whom command bars serve.
enum class Host {
    Window, ///< A strongly coloured tab row; the keys act throughout the window.
    Pane, ///< A light, compact ribbon; the keys act only while the focus is inside the bars or their client.
};

/// How menus open.
enum class MenuAnimation { AsDesktop, None, Slide, Fade };

} // namespace Bars
