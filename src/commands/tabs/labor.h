#pragma once

#include "controls/bars/control.h"

/// The ribbon tabs of the module Labor.
namespace Tabs {

using namespace Bars;

// clang-format off
inline constexpr Control reportEditing[] = {
    large(73601, "Bericht &Einlesen", 387, "F3"),
    large(73602, "Bericht &Bearbeiten", 389, "F2"),
    large(73607, "Bericht &Zuordnen", 392),
    large(73603, "Bericht &Löschen", 391),
};
inline constexpr Control reportSearch[] = {
    large(73605, "Bericht S&uchen", 459, "F5"),
    large(73606, "Alle Berichte &Zeigen", 460, "F6"),
};
inline constexpr Control reportParameters[] = {
    small(73604, "Parameter &Speichern", 509, "F8"),
    small(73608, "&Parameter Löschen", 528),
    small(73612, "&Zusammenfassen", 566),
};
inline constexpr Control reportOutput[] = {
    large(73611, "Bericht E&xportieren", 388),
    large(73609, "Bericht &Faxen", 318),
    large(73610, "Bericht &Drucken", 316, "F10"),
};
inline constexpr Group laborberichte[] = {
    {9432, "Laborbericht", reportEditing},
    {9433, "Suchen", reportSearch},
    {9433, "Parameter", reportParameters},
    {9435, "Ausgabe", reportOutput},
};

inline constexpr Control orderEditing[] = {
    large(74301, "Auftrag &Hinzufügen", 464, "F3"),
    large(74302, "Auftrag &Bearbeiten", 466, "F2"),
    large(74311, "&Bericht Erzeugen", 455),
    large(74303, "Auftrag &Löschen", 465),
};
inline constexpr Control orderSearch[] = {
    large(74305, "Auftrag S&uchen", 467, "F5"),
    large(74306, "Alle Aufträge &Zeigen", 468, "F6"),
};
inline constexpr Control orderParameters[] = {
    small(74308, "Auftragsstatus Ändern", 525),
    small(74304, "Parameter &Speichern", 509, "F8"),
    small(74310, "Parameter Lös&chen", 528),
};
inline constexpr Control orderOutput[] = {
    large(74309, "&Rechnungen Erzeugen", 458),
    large(74313, "Auftrag E&xportieren", 463),
    large(74307, "Auftrag &Drucken", 316, "F10"),
};
inline constexpr Group laborauftraege[] = {
    {9484, "Laborauftrag", orderEditing},
    {9485, "Suchen", orderSearch},
    {9486, "Bearbeiten", orderParameters},
    {9487, "Ausgabe", orderOutput},
};
// clang-format on

} // namespace Tabs
