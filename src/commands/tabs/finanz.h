#pragma once

#include "controls/bars/control.h"

/// The ribbon tabs of the module Finanz.
namespace Tabs {

using namespace Bars;

// clang-format off
inline constexpr Control invoiceEditing[] = {
    large(73701, "Rechnung &Hinzufügen", 352, "F3"),
    large(73702, "Rechnung &Bearbeiten", 354, "F2"),
    large(73704, "Rechnung &Löschen", 353),
    large(73703, "Rechnung &Kopieren", 358),
};
inline constexpr Control invoiceSearch[] = {
    large(73705, "Rechnung &Suchen", 355, "F5"),
    large(73706, "Rechnung &Filtern", 356, "F4"),
    large(73707, "Alle Einträge Anzeigen", 351, "F6"),
};
inline constexpr Control invoiceStatus[] = {
    small(73713, "Rechn.-Status Ändern", 544),
    small(73712, "Rechnung Abschließen", 543),
    small(73714, "Rechnung Aufsplitten", 542),
};
inline constexpr Control invoiceOutput[] = {
    large(73708, "Rechnung &Exportieren", 357),
    large(73710, "Lis&ten Drucken", 317),
    large(73711, "Rechnungen &Drucken", 316, "F10"),
};
inline constexpr Group rechnungen[] = {
    {9436, "Rechnung", invoiceEditing},
    {9437, "Suchen", invoiceSearch},
    {9438, "Bearbeiten", invoiceStatus},
    {9439, "Ausgabe", invoiceOutput},
};

inline constexpr Control openItemEditing[] = {
    large(73801, "Posten &Hinzufügen", 395, "F3"),
    large(73802, "Posten &Bearbeiten", 399, "F2"),
    large(73803, "&Rechnung Bezahlt", 394, "F4"),
    large(73804, "Posten &Löschen", 396),
};
inline constexpr Control openItemDunning[] = {
    large(73806, "Posten &Suchen", 397, "F5"),
    large(73807, "Alle Posten Anzeigen", 393, "F6"),
    small(73811, "Posten &Zurückholen", 640),
    small(73808, "Mahnstufe Raufsetzen", 556),
    small(73809, "Mahnstufe Runtersetzen", 555),
};
inline constexpr Control openItemOutput[] = {
    large(73805, "Posten &Exportieren", 400),
    large(73813, "Lis&ten Drucken", 317),
    large(73810, "Mahnung &Drucken", 316, "F10"),
};
inline constexpr Group offenePosten[] = {
    {9440, "Posten", openItemEditing},
    {9440, "Bearbeiten", openItemDunning},
    {9443, "Ausgabe", openItemOutput},
};

inline constexpr Control journalEditing[] = {
    large(73901, "Buchung &Hinzufügen", 404, "F3"),
    large(73902, "Buchung &Bearbeiten", 407, "F2"),
    large(73903, "Buchung &Kopieren", 408),
    large(73904, "Buchung &Löschen", 405),
};
inline constexpr Control journalAccounts[] = {
    large(73905, "Buchung &Suchen", 406, "F5"),
    large(73907, "Alle Einträge Zeigen", 402, "F6"),
    large(73906, "Kontenplan Öffnen", 478, "F4"),
    large(73909, "Anfangs Bestände", 422),
};
inline constexpr Control journalBalances[] = {
    label(73911, "Gesamt:").aligned(Qt::AlignRight).withToolTip("Saldo aller Buchungen"),
    label(73912, "Bank:").aligned(Qt::AlignRight).withToolTip("Saldo aller Buchungen für das Bankkonto"),
    label(73913, "Kasse:").aligned(Qt::AlignRight).withToolTip("Saldo aller Buchungen für die Barkasse"),
    edit(73914).aligned(Qt::AlignRight),
    edit(73915).aligned(Qt::AlignRight),
    edit(73916).aligned(Qt::AlignRight),
};
inline constexpr Control journalOutput[] = {
    large(73908, "Buchungen E&xportieren", 403),
    large(73910, "Auswertung &Drucken", 316, "F10"),
};
inline constexpr Group buchungsjournal[] = {
    {9444, "Buchung", journalEditing},
    {9446, "Bearbeiten", journalAccounts},
    {9447, "Salden", journalBalances},
    {9448, "Bearbeiten", journalOutput},
};

inline constexpr Control cashBookEditing[] = {
    large(74001, "Buchung &Hinzufügen", 366, "F3"),
    large(74002, "Buchung &Bearbeiten", 368, "F2"),
    large(74003, "Buchung &Kopieren", 371),
    large(74004, "Buchung &Löschen", 367),
};
inline constexpr Control cashBookAccounts[] = {
    large(74005, "Buchung &Suchen", 369, "F5"),
    large(74007, "Alle Einträge Zeigen", 365, "F6"),
    large(74006, "Kontenplan Öffnen", 478, "F4"),
    large(74009, "Anfangs Bestände", 422),
};
inline constexpr Control cashBookBalances[] = {
    label(74011, "Gesamt:").aligned(Qt::AlignRight).withToolTip("Saldo aller Buchungen"),
    label(74012, "Bank:").aligned(Qt::AlignRight).withToolTip("Saldo aller Buchungen für das Bankkonto"),
    label(74013, "Kasse:").aligned(Qt::AlignRight).withToolTip("Saldo aller Buchungen für die Barkasse"),
    edit(74014).aligned(Qt::AlignRight),
    edit(74015).aligned(Qt::AlignRight),
    edit(74016).aligned(Qt::AlignRight),
};
inline constexpr Control cashBookOutput[] = {
    large(74008, "Buchungen E&xportieren", 370),
    large(74010, "Auswertung &Drucken", 316, "F10"),
};
inline constexpr Group kassenbuch[] = {
    {9449, "Buchung", cashBookEditing},
    {9451, "Bearbeiten", cashBookAccounts},
    {9452, "Salden", cashBookBalances},
    {9453, "Bearbeiten", cashBookOutput},
};
// clang-format on

} // namespace Tabs
