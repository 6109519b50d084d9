#include "lists/columntables.h"

namespace ColumnTables {
namespace {

using enum ListColumn::Option;

// clang-format off
constexpr ListColumn reportColumns[] = {
    { 0, "ID0"},
    { 1, "Auftrag",      100, Resizable},
    { 2, "F",             19, centered},
    { 3, "Auftraggeber", 220, Resizable},
    { 4, "Befundart",     80, Resizable},
    { 5, "Name",         140, Resizable},
    { 6, "Vorname",      140, Resizable},
    { 7, "Geboren",       80, Resizable},
    { 8, "B",             19, centered},
    { 9, "Report",         0, Resizable},
    {10, "Labornummer",   80, Resizable},
    {11, "Eingang",       80, Resizable},
    {12, "Ausgang",       80, Resizable},
    {13, "Arztnummer"},
    {14, "G",             19, centered},
    {15, "Beschreibung", 200},
    {16, "Befundart",     80, Resizable},
    {17, "IDP"},
    {18, "B",             19, centered},
    {19, "Selekt",         0, Flag},
    {20, "Importdatei"},
    {21, "Telefon5"},
    {22, "Telefax"},
    {23, "Briefanrede"},
    {24, "IDA"},
    {25, "Kommentar"},
    {26, "IP0"},
    {27, "Kostenträgeruntergruppe"},
};

constexpr ListColumn resultColumns[] = {
    { 0, "ID0"},
    { 1, "Ident",            80, Resizable},
    { 2, "Testbezeichnung", 100, Resizable | AutoSize},
    { 3, "Ergebnis",         70, Resizable | amount},
    { 4, "Grenz",            40, Resizable},
    { 5, "Einheit",          70, Resizable},
    { 6, "Normalwert",      120, Resizable},
    { 7, "Teststatus"},
    { 8, "ID4"},
    { 9, "IDB"},
    {10, "ID2"},
    {11, "TestID"},
};

constexpr ListColumn orderColumns[] = {
    { 0, "ID1"},
    { 1, "Auftrag",      100, Resizable},
    { 2, "Datum",         80, Resizable},
    { 3, "D",             19, centered},
    { 4, "R",             19, centered},
    { 5, "Auftraggeber", 220, Resizable},
    { 6, "Typ",           30, Resizable},
    { 7, "Name",         140, Resizable},
    { 8, "Vorname",      140, Resizable},
    { 9, "Geboren",       80, Resizable},
    {10, "G",             19},
    {11, "Labornummer",   80, Resizable | amount},
    {12, "Laborpreis",    80, Resizable | amount},
    {13, "Gebühren",      80, Resizable | amount},
    {14, "W",             19, centered},
    {15, "Währung",        0, Resizable},
    {16, "ID0",            0, Resizable},
    {17, "Faktor",         0, Resizable},
    {18, "ID3",            0, Resizable},
    {19, "Provision",      0, Resizable},
    {20, "Konto",          0, Resizable},
    {21, "IP0",            0, Resizable},
    {22, "B",             19, Resizable | centered},
    {23, "BefKosten",     80, Resizable | amount},
    {24, "IDA",            0, Resizable},
    {25, "AbrTyp",         0, Resizable},
    {26, "GebTyp",         0, Resizable},
    {27, "Kommentar",      0, Resizable},
    {28, "Multi",          0, Resizable},
};

constexpr ListColumn feeColumns[] = {
    { 0, "ID0"},
    { 1, "IDA"},
    { 2, "Ident",            80},
    { 3, "Ziffer",           80},
    { 4, "Faktor",            0, Hidden},
    { 5, "Testbezeichnung",  60, Resizable | AutoSize},
    { 6, "x"},
    { 7, "Einheit"},
    { 8, "Arbeitsplatz"},
    { 9, "H",                19, centered},
    {10, "P",                19, centered},
    {11, "K",                19, centered},
    {12, "Betrag",           80, amount | Numeric},
    {13, "Gesamt",           80, amount | Numeric},
    {14, "Provision"},
    {15, "IDU"},
    {16, "ID0"},
    {17, "ID1"},
    {18, "ID4"},
    {19, "Kommentar"},
};
// clang-format on

} // namespace

constexpr ColumnTable labReports = {
    .list = ListId::repCont5,
    .columns = reportColumns,
    .commonOptions = ReadOnly | NotSortable,
    .wrapItem = 3,
    .section = "RepCo5a",
    .key = "SSpLa5a",
};

constexpr ColumnTable labResults = {
    .list = ListId::repCont6,
    .columns = resultColumns,
    .commonOptions = NotSortable,
    .wrapItem = 2,
};

constexpr ColumnTable labOrders = {
    .list = ListId::repCont5,
    .columns = orderColumns,
    .commonOptions = ReadOnly | NotSortable,
    .wrapItem = 5,
    .section = "RepCo5c",
    .key = "SSpLa5c",
};

constexpr ColumnTable labFees = {
    .list = ListId::repCont6,
    .columns = feeColumns,
    .commonOptions = NotSortable,
    .wrapItem = 5,
};

} // namespace ColumnTables
