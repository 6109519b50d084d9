#pragma once

#include "controls/bars/control.h"

/// The ribbon tabs of the module Kataloge.
namespace Tabs {

using namespace Bars;

// clang-format off
inline constexpr Control entryEditing[] = {
    large(6211, "Eintrag &Hinzufügen", 475, "F3"),
    large(6217, "Eintrag &Bearbeiten", 479, "F2"),
    large(6213, "Eintrag &Kopieren", 472),
    large(6215, "Eintrag &Löschen", 476),
};
inline constexpr Control entrySearch[] = {
    large(6219, "Eintrag &Suchen", 474, "F5"),
    large(6232, "Alle Einträge Zeigen", 473, "F6"),
};
inline constexpr Control catalogueEditing[] = {
    small(6236, "Katalog Hin&zufügen", 644),
    small(6237, "Katalog Lö&schen", 645),
    small(6238, "Katalog U&mbenennen", 648),
};
inline constexpr Control entryOutput[] = {
    small(6221, "&Favoriten Anzeigen", 584),
    small(6230, "Katalog E&xportieren", 647),
    small(6228, "Katalog &Importieren", 646),
    large(6222, "Katalog &Drucken", 316, "F10"),
};
inline constexpr Group eintraege[] = {
    {9470, "Eintrag", entryEditing},
    {9471, "Suchen", entrySearch},
    {9472, "Katalog", catalogueEditing},
    {9473, "Ausgabe", entryOutput},
};

inline constexpr Control chainEditing[] = {
    large(6212, "Kette &Hinzufügen", 373, "F3"),
    large(6218, "Kette &Bearbeiten", 376, "F2"),
    large(6214, "Kette &Kopieren", 377),
    large(6216, "Kette &Löschen", 374),
};
inline constexpr Control chainSearch[] = {
    large(6239, "Kette &Suchen", 375, "F5"),
    large(6233, "Alle Ketten Anzeigen", 372, "F6"),
};
inline constexpr Control chainOutput[] = {
    large(6227, "Kette &Drucken", 316, "F10"),
};
inline constexpr Group ketten[] = {
    {9474, "Kette", chainEditing},
    {9475, "Suchen", chainSearch},
    {9476, "Katalog", catalogueEditing},
    {9477, "Ausgabe", chainOutput},
};
// clang-format on

} // namespace Tabs
