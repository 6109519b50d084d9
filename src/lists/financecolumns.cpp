#include "lists/columntables.h"

namespace ColumnTables {
namespace {

using enum ListColumn::Option;

// clang-format off
constexpr ListColumn invoiceColumns[] = {
    { 0, "ID1"},
    { 1, "ID0"},
    { 2, "Rechnung",     110, Resizable},
    { 3, "Datum",         80, Resizable | NotGroupable},
    { 4, "Selekt",         0, Resizable | Flag},
    { 5, "T",             20, AlignCenter},
    { 6, "Patient",      220, Resizable},
    { 7, "Betrag",        70, Resizable | amount},
    { 8, "Laborpreis",    70, Resizable | amount},
    { 9, "Anzahlung",     70, Resizable | amount},
    {10, "Bezahlt",       70, Resizable | amount},
    {11, "B",              0, centered | Flag},
    {12, "Fälligkeit",    80, Resizable},
    {13, "Währung"},
    {14, "IDR"},
    {15, "ID3"},
    {16, "IDZ"},
    {17, "Versicherer",  140, Resizable},
    {18, "Zahlungsziel", 140, Resizable},
    {19, "Drucken",        0, Flag},
    {20, "IDW"},
    {21, "W",             30, centered},
    {22, "Faktor"},
    {23, "Ziel"},
    {24, "Kommentar"},
    {25, "IDP"},
    {26, "Berichtdatum",  80, Resizable},
    {27, "Kopie"},
    {28, "Steuer",        50, Resizable | amount},
};

constexpr ListColumn openItemColumns[] = {
    { 0, "ID1"},
    { 1, "Rechnung",     110, Resizable},
    { 2, "Patient",      220, Resizable},
    { 3, "Datum",         80, Resizable},
    { 4, "Fällig",        80, Resizable},
    { 5, "M",             20, centered},
    { 6, "Betrag",        70, Resizable | amount},
    { 7, "Offen",         70, Resizable | amount},
    { 8, "Bezahlt",       70, Resizable | amount},
    { 9, "Einzahlung",    80, Resizable},
    {10, "Mahnfrist",     80, Resizable | NotGroupable},
    {11, "W",             20, centered},
    {12, "IDW"},
    {13, "Mahnbar"},
    {14, "Intervall"},
    {15, "ID0"},
    {16, "Währung"},
    {17, "IDR"},
    {18, "Beleg",          0, amount},
    {19, "Selekt",         0, Flag},
    {20, "IDP"},
    {21, "Kommentar"},
    {22, "Berichtdatum",  80, Resizable},
    {23, "Steuer",        70, Resizable | amount},
};

constexpr ListColumn bookingColumns[] = {
    { 0, "ID0"},
    { 1, "Datum",             110, Resizable | NotGroupable},
    { 2, "Buchungstext",      220, Resizable},
    { 3, "Einnahme",           70, Resizable | amount},
    { 4, "Ausgabe",            70, Resizable | amount},
    { 5, "W",                  20, AlignCenter},
    { 6, "Konto",              50, Resizable},
    { 7, "Geldkonto",         180, Resizable},
    { 8, "Rechnung",           90, Resizable},
    { 9, "IDR"},
    {10, "Beleg",              70, Resizable | amount},
    {11, "Kontenbezeichnung", 180, Resizable},
    {12, "Buchungsart",        70, Resizable},
    {13, "Steuer",             70, Resizable | amount},
    {14, "Privat",              0, Flag},
    {15, "Abziehbar",           0, Flag},
    {16, "IDB"},
    {17, "IDA"},
    {18, "Währung"},
    {19, "Ermittlung",          0, Flag},
    {20, "IDP"},
    {21, "IDArt"},
    {22, "IDBank"},
    {23, "Kommentar"},
    {24, "IDT"},
    {25, "Berichtdatum",       80, Resizable},
    {26, "GuiID"},
};
// clang-format on

} // namespace

constexpr ColumnTable invoices = {
    .list = ListId::repCont4,
    .columns = invoiceColumns,
    .commonOptions = ReadOnly,
    .wrapItem = 6,
    .section = "RepCo2",
    .key = "SSpLa2",
};

constexpr ColumnTable openItems = {
    .list = ListId::repCont1,
    .columns = openItemColumns,
    .commonOptions = ReadOnly,
    .wrapItem = 2,
    .section = "RepCo3",
    .key = "SSpLa3",
};

constexpr ColumnTable bookings = {
    .list = ListId::repCont1,
    .columns = bookingColumns,
    .commonOptions = ReadOnly,
    .wrapItem = 2,
    .section = "RepCo4",
    .key = "SSpLa4",
};

} // namespace ColumnTables
