#pragma once

#include "controls/bars/control.h"

/// The ribbon tabs of the module Adresse.
namespace Tabs {

using namespace Bars;

// clang-format off
inline constexpr Control addressEditing[] = {
    large(73101, "Adresse &Hinzufügen", 301, "F3"),
    large(73102, "Adresse &Bearbeiten", 302, "F2"),
    large(73103, "Adresse &Kopieren", 304),
    large(73104, "Adresse &Löschen", 303),
};
inline constexpr Control addressSearch[] = {
    large(73115, "Adressen &Suchen", 305, "F5"),
    large(73106, "Adressen &Filtern", 306, "F4"),
    large(73107, "Alle Adresse Anzeigen", 307, "F6"),
};
inline constexpr Control addressAppointments[] = {
    large(1124, "&Termin Hinzufügen", 329),
    large(73110, "Wartezimmer Anzeigen", 398, "F9"),
};
inline constexpr Control addressOutput[] = {
    small(73112, "Adressen &Markieren", 649),
    small(73108, "D&okument Erstellen", 522),
    small(73113, "Adressen E&xport", 595),
    large(73111, "&Adressen Drucken", 316, "F10"),
};
inline constexpr Group adressen[] = {
    {9410, "Bearbeiten", addressEditing},
    {9411, "Suchen", addressSearch},
    {9412, "Termin", addressAppointments},
    {9413, "Ausgabe", addressOutput},
};

inline constexpr Control clientEditing[] = {
    large(73130, "Mandant &Hinzufügen", 309, "F3"),
    large(73131, "Mandant &Bearbeiten", 311, "F2"),
    large(73132, "Mandant &Kopieren", 314),
    large(73133, "Mandant &Löschen", 310),
};
inline constexpr Control clientOutput[] = {
    small(73138, "Mandanten &Markieren", 650),
    small(73139, "Mandanten E&xport", 595),
    small(73141, "Email Versenden", 539),
    large(73140, "D&okument Erstellen", 328),
    large(73137, "Mandanten &Drucken", 316, "F10"),
};
inline constexpr Group mandanten[] = {
    {9480, "Bearbeiten", clientEditing},
    {9483, "Ausgabe", clientOutput},
};
// clang-format on

} // namespace Tabs
