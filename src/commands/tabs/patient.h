#pragma once

#include "controls/bars/control.h"
#include "state/ids.h"

/// The ribbon tabs of the module Patient.
namespace Tabs {

using namespace Bars;

// clang-format off
inline constexpr Control overviewPatient[] = {
    large(74401, "Patient S&uchen", 305, "F5"),
    large(74402, "&Patient Bearbeiten", 302, "F7"),
};
inline constexpr Group uebersicht[] = {
    {9489, "Patient", overviewPatient},
    {9488, "Eintrag"},
    {9491, "Ausgabe"},
};

inline constexpr Control billingPatient[] = {
    large(73306, "Patient S&uchen", 305, "F5"),
    large(73307, "&Patient Bearbeiten", 302, "F7"),
};
inline constexpr Control billingInvoice[] = {
    large(73301, "Rechnung &Hinzufügen", 352, "F6"),
    small(73302, "Rechnung &Bearbeiten", 541),
    small(73303, "Rechnung Lös&chen", 535),
    small(73312, "Rechnung &Drucken", 511, "F10"),
};
inline constexpr Control billingEntries[] = {
    large(73309, "Bar&zahlung Eintragen", 416, "F4"),
    small(73311, "Einträge &Löschen", 528),
    small(73321, "Einträge An&passen", 655),
    small(73305, "Einträge &Speichern", 509, "F8"),
};
inline constexpr Control billingCopying[] = {
    large(73310, "Kopier &Assistent", 330),
    small(73313, "&Ausschneiden", 517).withToolTip("Schneidet den markierten Eintrag aus"),
    small(73314, "&Kopieren", 519).withToolTip("Kopiert den markierten Eintrag in die Zwischenablage"),
    small(73315, "&Einfügen", 518)
        .withToolTip("Fügt den kopierten Eintrag aus der Zwischenablage wieder ein"),
};
inline constexpr Control billingView[] = {
    checkBox(73318, "Gruppierung").withToolTip("Gruppiert das Krankenblatt nach Datum"),
    checkBox(73317, "Multiplikator").withToolTip("Blenden die Spalte für den Steigerungsfaktor ein/aus"),
    checkBox(73316, "Zeiterfassung").withToolTip("Blenden die Spalte zur Zeiterfassung ein/aus"),
};
inline constexpr Group patientenrechnung[] = {
    {9420, "Patient", billingPatient},
    {9419, "Rechnung", billingInvoice},
    {9421, "Bearbeiten", billingEntries},
    {9422, "Kopieren", billingCopying},
    {9423, "Ansicht", billingView},
};

inline constexpr Control recordPatient[] = {
    large(73206, "Patient S&uchen", 305, "F5"),
    large(73207, "&Patient Bearbeiten", 302, "F7"),
};
inline constexpr Control recordEntry[] = {
    large(73212, "Eintrag &Hinzufügen", 336, "F3"),
    small(73205, "Eintrag &Bearbeiten", 522, "F2"),
    small(73210, "&Befund Hinzufügen", 651),
    small(73216, "&Datei Hinzufügen", 527),
};
inline constexpr Control recordEditing[] = {
    large(73203, "Alle Einträge Anzeigen", 340, "F6"),
    large(73202, "Eintrag &Löschen", 337),
    large(73204, "Einträge &Speichern", 322, "F8"),
};
inline constexpr Control recordOutput[] = {
    large(73208, "D&okument Erstellen", 328, "F4"),
    large(73211, "Krankenblatt &Drucken", 316, "F10"),
};
inline constexpr Control recordView[] = {
    checkBox(73215, "Gruppierung").withToolTip("Gruppiert das Krankenblatt nach Datum"),
    checkBox(73213, "Zeiterfassung").withToolTip("Blenden die Spalte zur Zeiterfassung ein/aus"),
    checkBox(73320, "Mandanten").withToolTip("Blenden die Spalte für zum Erfassen des Mandaten ein/aus"),
};
inline constexpr Group krankenblatt[] = {
    {9415, "Patient", recordPatient},
    {9414, "Eintrag", recordEntry},
    {9416, "Bearbeiten", recordEditing},
    {9417, "Ausgabe", recordOutput},
    {9418, "Ansicht", recordView},
};

inline constexpr Control formPatient[] = {
    large(73405, "Patient S&uchen", 305, "F5"),
    large(73406, "&Patient Bearbeiten", 302, "F7"),
};
inline constexpr Control formEditing[] = {
    large(73401, "Beleg &Hinzufügen", 347, "F3"),
    large(73403, "Beleg &Löschen", 348),
    large(73402, "Beleg &Kopieren", 350),
    large(73404, "Beleg &Speichern", 322, "F8"),
};
inline constexpr Control formTemplates[] = {
    label(73412, "", 571).withToolTip("Bitte wählen Sie eine Belegvorlage"),
    comboBox(CmdId::DocumentTemplates, 160, "Belegvorlage wählen...")
        .withDropDown(17)
        .withToolTip("Bitte wählen Sie die gewünschte Belegvorlage"),
};
inline constexpr Control formOutput[] = {
    large(73410, "Beleg &Drucken", 316, "F10"),
};
inline constexpr Group belege[] = {
    {9425, "Patient", formPatient},
    {9424, "Beleg", formEditing},
    {9426, "Formularauswahl", formTemplates, Flow::Rows},
    {9427, "Ausgabe", formOutput},
};

inline constexpr Control documentPatient[] = {
    large(73505, "Patient S&uchen", 305, "F5"),
    large(73506, "&Patient Bearbeiten", 302, "F7"),
};
inline constexpr Control documentEditing[] = {
    large(73501, "Dokument &Hinzugügen", 381, "F3"),
    large(73502, "Dokument Ö&ffnen", 383, "F2"),
    large(73503, "Dokument &Löschen", 382),
    large(73508, "Dokument &Ansicht", 380),
};
inline constexpr Control documentInput[] = {
    large(73504, "Dokument &Grabben", 386, "F6"),
    large(73507, "Dokument &Scannen", 384, "F4"),
};
inline constexpr Control documentOutput[] = {
    large(73509, "Dokument &Drucken", 316, "F10"),
};
inline constexpr Group dokumente[] = {
    {9429, "Patient", documentPatient},
    {9428, "Dokument", documentEditing},
    {9430, "Eingabe", documentInput},
    {9431, "Ausgabe", documentOutput},
};
// clang-format on

} // namespace Tabs
