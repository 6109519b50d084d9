#pragma once

#include "controls/bars/barcontrol.h"

/// What kind of control \a control is, as the tests write it in their expected rows: "large", "small",
/// "popup", "split", "check", "label", "edit" or "combo".
inline const char *shapeOf(const BarControl &control)
{
    switch (control.kind()) {
    case Bars::Kind::Button:
        return control.isLarge() ? "large" : "small";
    case Bars::Kind::Popup:
        return "popup";
    case Bars::Kind::SplitButton:
        return "split";
    case Bars::Kind::CheckBox:
        return "check";
    case Bars::Kind::Label:
        return "label";
    case Bars::Kind::Edit:
        return "edit";
    case Bars::Kind::ComboBox:
        return "combo";
    }
    return "";
}
