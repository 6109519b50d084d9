#pragma once

#include "controls/bars/control.h"
#include "state/ids.h"

/// The ribbon tabs of the module Termin.
namespace Tabs {

using namespace Bars;

// clang-format off
inline constexpr Control calendarEditing[] = {
    large(74101, "Termin &Hinzufügen", 423, "F3"),
    large(74102, "Termin &Bearbeiten", 425, "F2"),
    large(74103, "Termin &Kopieren", 426),
    large(74104, "Termin &Löschen", 424),
};
inline constexpr Control calendarView[] = {
    small(CmdId::CalendarDay, "&Tagessnsicht", 585),
    small(CmdId::CalendarWorkWeek, "&Arbeitswoche", 586),
    small(CmdId::CalendarFullWeek, "K&ompl. Woche", 587),
    small(CmdId::CalendarWeek, "&Wochenansicht", 587),
    small(CmdId::CalendarMonth, "&Monatsansicht", 589),
    checkBox(CmdId::TimeColumnWidth, "&Zeitspaltenbreite"),
};
inline constexpr Control calendarTools[] = {
    large(74116, "Termine Aktualisieren", 431),
    small(74110, "Ansicht Heute", 643),
    small(74112, "In &Ablage Kopieren", 519),
    small(74113, "Aus Ablage &Einfügen", 518),
};
inline constexpr Control calendarOutput[] = {
    large(74121, "Termine &Vorschlagen", 330),
    large(74111, "Termine &Drucken", 316, "F10"),
};
inline constexpr Group kalender[] = {
    {9454, "Termin", calendarEditing},
    {9455, "Ansicht", calendarView},
    {9456, "Bearbeiten", calendarTools},
    {9457, "Ausgabe", calendarOutput},
};

inline constexpr Control appointmentEditing[] = {
    large(74201, "Termin &Hinzufügen", 433, "F3"),
    large(74202, "Termin &Bearbeiten", 435, "F2"),
    large(74203, "Termin &Kopieren", 437),
    large(74204, "Termin &Löschen", 434),
};
inline constexpr Control appointmentSearch[] = {
    large(74205, "Termin &Suchen", 436, "F5"),
    large(74207, "Alle Termine Anzeigen", 461, "F6"),
    large(74206, "Rechnungen Erstellen", 357, "F4"),
};
inline constexpr Control appointmentOutput[] = {
    large(74209, "D&okument Erstellen", 328),
    large(74208, "Termine E&xportieren", 432),
    large(74210, "Listen D&rucken", 317),
    large(74211, "Patienten Termine", 316, "F10"),
};
inline constexpr Group terminliste[] = {
    {9458, "Termin", appointmentEditing},
    {9460, "Bearbeiten", appointmentSearch},
    {9461, "Ausgabe", appointmentOutput},
};

inline constexpr Control dayPlanView[] = {
    small(74114, "Patient Anzeigen", 504),
    small(74115, "Patient Hinzufügen", 501),
    checkBox(CmdId::TimeColumnWidth, "&Zeitspaltenbreite"),
};
inline constexpr Group tagesplan1[] = {
    {9462, "Termin", calendarEditing},
    {9463, "Ansicht", dayPlanView},
    {9464, "Bearbeiten", calendarTools},
    {9465, "Ausgabe", calendarOutput},
};

inline constexpr Group tagesplan2[] = {
    {9466, "Termin", calendarEditing},
    {9467, "Ansicht", dayPlanView},
    {9468, "Bearbeiten", calendarTools},
    {9469, "Ausgabe", calendarOutput},
};
// clang-format on

} // namespace Tabs
