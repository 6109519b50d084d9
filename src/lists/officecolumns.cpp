#include "lists/columntables.h"

namespace ColumnTables {
namespace {

using enum ListColumn::Option;

// clang-format off
constexpr ListColumn addressColumns[] = {
    { 0, "ID0"},
    { 1, "ID3"},
    { 2, "Kurzbezeichnung", 220, Resizable},
    { 3, "Geboren",          80, Resizable},
    { 4, "Name",            100, Resizable},
    { 5, "Vorname",         100, Resizable},
    { 6, "Straße",          120, Resizable},
    { 7, "PLZ",              60, Resizable},
    { 8, "Ort",             100, Resizable},
    { 9, "Firma",           150, Resizable},
    {10, "Privat",          100, Resizable},
    {11, "Büro",             80, Resizable},
    {12, "Telefax",          80, Resizable},
    {13, "Mobil",            80, Resizable},
    {14, "Email",           120, Resizable},
    {15, "G",                20, Resizable},
    {16, "Datun"},
    {17, "Briefanrede"},
    {18, "Anschrift"},
    {19, "TreKey"},
    {20, "Grafik"},
    {21, "GuiID"},
    {22, "Objekt"},
    {23, "IDP"},
    {24, "Nr.",              40, Resizable},
    {25, "VIP",               0, Flag},
};

constexpr ListColumn appointmentColumns[] = {
    { 0, "ID0"},
    { 1, "ID2"},
    { 2, "IDR"},
    { 3, "IDSer"},
    { 4, "Betreff",    260, Resizable | AutoSize},
    { 5, "Startdatum",  80, Resizable | NotGroupable},
    { 6, "BisDat"},
    { 7, "Von",         60, Resizable},
    { 8, "Bis",         60, Resizable},
    { 9, "ZeiVor"},
    {10, "Priorität",   50, Resizable | centered},
    {11, "Vorwarn"},
    {12, "Farbe"},
    {13, "Anzahl"},
    {14, "",            20, centered | Flag, 510},
    {15, "",            20, centered | Flag, 505},
    {16, "Patient",    220, Resizable},
    {17, "Datei"},
    {18, "Datum"},
    {19, "Farbtyp"},
    {20, "IDP"},
    {21, "Behandler"},
    {22, "Raum",       110, Resizable},
    {23, "GuiID"},
    {24, "EntryID"},
    {25, "Kommentar"},
    {26, "Wiederholung"},
    {27, "R",           20, centered | Flag},
    {28, "G",           20, centered | Flag},
    {29, "Wochentag"},
    {30, "MasTer"},
};

constexpr ListColumn groupColumns[] = {
    { 0, "ID0",           0, CenterHeader},
    { 2, "Bezeichnung", 400, AutoSize},
    { 3, "Gruppe",        0, amount},
    { 5, "Sorter"},
};
// clang-format on

} // namespace

constexpr ColumnTable addresses = {
    .list = ListId::repCont2,
    .columns = addressColumns,
    .commonOptions = ReadOnly,
    .wrapItem = 2,
    .section = "RepCo1",
    .key = "SSpLa1",
};

constexpr ColumnTable appointments = {
    .list = ListId::repCont1,
    .columns = appointmentColumns,
    .commonOptions = ReadOnly,
    .wrapItem = 4,
    .section = "RepCo9",
    .key = "SSpLa9",
};

constexpr ColumnTable catalogueGroups = {
    .list = ListId::repCont8,
    .columns = groupColumns,
    .commonOptions = ReadOnly,
    .wrapItem = 2,
};

} // namespace ColumnTables
