#pragma once

#include <QRgb>

/// What the pictures in Skins show. The build paints them from these tables with tools/strippainter.
/// Glyphs are named as in the style sheet of the Material Design Icons font.
namespace Icons {

// clang-format off
// A glyph's colour tells what it is about, a badge's what is done. All of them read on a light ground.
constexpr QRgb blue    = 0x2A6FBF; // people and documents
constexpr QRgb indigo  = 0x5B58B8; // the practice's clients
constexpr QRgb crimson = 0xC23B5E; // the patient record; unpaid invoices
constexpr QRgb green   = 0x2B8A4B; // money; adding
constexpr QRgb amber   = 0xCC8408; // marks and hints; editing
constexpr QRgb orange  = 0xD4641C; // appointments
constexpr QRgb purple  = 0x8A4BB0; // the laboratory
constexpr QRgb teal    = 0x12838E; // catalogues and templates
constexpr QRgb slate   = 0x52606F; // tools and devices
constexpr QRgb red     = 0xD13438; // removing

/// A small glyph in the lower right corner of a picture.
struct Badge
{
    const char *glyph = nullptr;
    QRgb color = 0;
    bool isOnDisc = true; ///< The glyph is white on a disc of the colour, not of that colour itself.
};

constexpr Badge add       {"plus",                 green};
constexpr Badge edit      {"pencil",               amber, false};
constexpr Badge discard   {"close",                red};
constexpr Badge copy      {"content-copy",         slate};
constexpr Badge search    {"magnify",              blue};
constexpr Badge filter    {"filter",               purple};
constexpr Badge list      {"menu",                 teal};
constexpr Badge view      {"eye",                  teal};
constexpr Badge open      {"arrow-top-right",      amber};
constexpr Badge exporting {"arrow-right-bold",     teal};
constexpr Badge importing {"arrow-down-bold",      green};
constexpr Badge done      {"check",                green};
constexpr Badge refresh   {"refresh",              blue};
constexpr Badge person    {"account",              blue};

struct Icon
{
    int id;
    const char *glyph;
    QRgb color;
    Badge badge = {};
};

/// An id without a row has an empty picture.
constexpr Icon icons[] = {
    // 32 pixels: large buttons
    {301, "account",                 blue,    add},       // addresses and patients
    {302, "account",                 blue,    edit},
    {303, "account",                 blue,    discard},
    {304, "account",                 blue,    copy},
    {305, "account",                 blue,    search},
    {306, "account",                 blue,    filter},
    {307, "account-multiple",        blue,    list},
    {309, "account-box",             indigo,  add},       // clients
    {310, "account-box",             indigo,  discard},
    {311, "account-box",             indigo,  edit},
    {314, "account-box",             indigo,  copy},
    {316, "printer",                 slate},
    {317, "printer",                 slate,   list},
    {318, "fax",                     slate},
    {322, "content-save",            blue},
    {327, "hospital",                blue},               // the application button
    {328, "file-document",           blue,    edit},
    {329, "calendar-blank",          orange,  add},
    {330, "auto-fix",                purple},             // assistants
    {336, "clipboard-text",          crimson, add},       // record entries
    {337, "clipboard-text",          crimson, discard},
    {340, "clipboard-text",          crimson, list},
    {347, "note-text",               teal,    add},       // prescriptions and certificates
    {348, "note-text",               teal,    discard},
    {350, "note-text",               teal,    copy},
    {351, "receipt",                 green,   list},      // invoices
    {352, "receipt",                 green,   add},
    {353, "receipt",                 green,   discard},
    {354, "receipt",                 green,   edit},
    {355, "receipt",                 green,   search},
    {356, "receipt",                 green,   filter},
    {357, "receipt",                 green,   exporting},
    {358, "receipt",                 green,   copy},
    {365, "cash-multiple",           green,   list},      // the cash book
    {366, "cash-multiple",           green,   add},
    {367, "cash-multiple",           green,   discard},
    {368, "cash-multiple",           green,   edit},
    {369, "cash-multiple",           green,   search},
    {370, "cash-multiple",           green,   exporting},
    {371, "cash-multiple",           green,   copy},
    {372, "link-variant",            teal,    list},      // catalogue chains
    {373, "link-variant",            teal,    add},
    {374, "link-variant",            teal,    discard},
    {375, "link-variant",            teal,    search},
    {376, "link-variant",            teal,    edit},
    {377, "link-variant",            teal,    copy},
    {380, "file-document",           blue,    view},      // documents
    {381, "file-document",           blue,    add},
    {382, "file-document",           blue,    discard},
    {383, "file-document",           blue,    open},
    {384, "credit-card-scan",        slate},
    {386, "camera",                  slate},
    {387, "flask",                   purple,  importing}, // laboratory reports
    {388, "flask",                   purple,  exporting},
    {389, "flask",                   purple,  edit},
    {391, "flask",                   purple,  discard},
    {392, "flask",                   purple,  person},
    {393, "currency-eur",            crimson, list},      // open items
    {394, "currency-eur",            crimson, done},
    {395, "currency-eur",            crimson, add},
    {396, "currency-eur",            crimson, discard},
    {397, "currency-eur",            crimson, search},
    {398, "sofa",                    orange},             // the waiting room
    {399, "currency-eur",            crimson, edit},
    {400, "currency-eur",            crimson, exporting},
    {401, "clipboard-arrow-left",    teal},               // insert from a catalogue pane
    {402, "bank",                    green,   list},      // the bookings journal
    {403, "bank",                    green,   exporting},
    {404, "bank",                    green,   add},
    {405, "bank",                    green,   discard},
    {406, "bank",                    green,   search},
    {407, "bank",                    green,   edit},
    {408, "bank",                    green,   copy},
    {416, "cash",                    green,   add},
    {422, "scale-balance",           slate},              // opening balances
    {423, "calendar-blank",          orange,  add},       // the calendar
    {424, "calendar-blank",          orange,  discard},
    {425, "calendar-blank",          orange,  edit},
    {426, "calendar-blank",          orange,  copy},
    {431, "calendar-blank",          orange,  refresh},
    {432, "calendar-text",           orange,  exporting}, // the appointment list
    {433, "calendar-text",           orange,  add},
    {434, "calendar-text",           orange,  discard},
    {435, "calendar-text",           orange,  edit},
    {436, "calendar-text",           orange,  search},
    {437, "calendar-text",           orange,  copy},
    {455, "flask",                   purple,  add},
    {458, "receipt",                 green,   add},
    {459, "flask",                   purple,  search},
    {460, "flask",                   purple,  list},
    {461, "calendar-text",           orange,  list},
    {463, "test-tube",               purple,  exporting}, // laboratory orders
    {464, "test-tube",               purple,  add},
    {465, "test-tube",               purple,  discard},
    {466, "test-tube",               purple,  edit},
    {467, "test-tube",               purple,  search},
    {468, "test-tube",               purple,  list},
    {472, "book",                    teal,    copy},      // catalogue entries
    {473, "book",                    teal,    list},
    {474, "book",                    teal,    search},
    {475, "book",                    teal,    add},
    {476, "book",                    teal,    discard},
    {478, "sitemap",                 slate},              // the chart of accounts
    {479, "book",                    teal,    edit},

    // 16 pixels: small buttons, menus, trees and column headers
    {501, "account",                 blue,    add},
    {504, "account-card-details",    blue},
    {505, "autorenew",               slate},              // column: a series of appointments
    {508, "account-circle",          blue},
    {509, "content-save",            blue},
    {510, "bell",                    amber},              // column: a reminder
    {511, "printer",                 slate},
    {517, "content-cut",             slate},
    {518, "content-paste",           amber},
    {519, "content-copy",            blue},
    {522, "file-document",           blue,    edit},
    {524, "format-list-bulleted",    teal},               // all entries of a catalogue
    {525, "star",                    amber},              // favourites; an order's status
    {527, "paperclip",               slate},
    {528, "delete",                  red},
    {530, "sync",                    blue},
    {531, "table",                   blue},
    {532, "magnify",                 slate},
    {533, "lightbulb-outline",       amber},
    {535, "receipt",                 green,   discard},
    {539, "email",                   blue},
    {541, "receipt",                 green,   edit},
    {542, "call-split",              green},
    {543, "lock",                    slate},
    {544, "flag",                    amber},
    {551, "help-circle",             blue},
    {555, "arrow-down-bold",         green},              // the dunning level
    {556, "arrow-up-bold",           red},
    {566, "call-merge",              purple},
    {567, "information",             blue},
    {569, "sofa",                    orange},
    {571, "note-text",               teal},
    {579, "account-multiple",        blue},
    {580, "filter",                  purple},
    {581, "book-open",               teal},               // the chosen catalogue
    {583, "email-outline",           blue},
    {584, "star",                    amber},
    {585, "view-day",                orange},
    {586, "view-week",               orange},
    {587, "view-module",             orange},
    {589, "calendar-text",           orange},
    {590, "folder",                  amber},
    {591, "database",                slate,   importing},
    {592, "database",                slate,   refresh},
    {593, "database",                slate,   done},
    {595, "export",                  teal},
    {597, "table",                   blue},
    {598, "view-quilt",              teal},
    {612, "settings",                slate},
    {640, "reply",                   blue},
    {643, "calendar-today",          orange},
    {644, "folder",                  teal,    add},
    {645, "folder",                  teal,    discard},
    {646, "folder-download",         teal},               // import a catalogue; imported addresses
    {647, "folder-upload",           teal},
    {648, "account-card-details",    teal,    edit},      // rename a catalogue; the clients
    {649, "checkbox-multiple-marked", blue},
    {650, "checkbox-multiple-marked", indigo},
    {651, "stethoscope",             crimson},
    {655, "tune",                    slate},
    {667, "account-box",             blue},
    {669, "pill",                    crimson},

    // 24 pixels: modules and catalogue panes
    {700, "home",                    slate},              // Start
    {701, "contact-mail",            blue},               // Adresse
    {705, "file-document",           indigo},             // Texte
    {712, "comment-text",            crimson},            // anamnesis texts
    {713, "calendar",                orange},             // Termin
    {716, "heart-pulse",             crimson},            // Patient
    {720, "comment-check",           blue},               // justifications
    {726, "book-multiple",           teal},               // Kataloge
    {727, "calendar-clock",          orange},             // appointment templates
    {732, "test-tube",               purple},             // laboratory parameters
    {733, "stethoscope",             crimson},            // diagnoses
    {735, "pill",                    teal},               // remedies
    {738, "currency-eur",            green},              // fee codes
    {743, "cash-multiple",           green},              // Finanz
    {749, "flask",                   purple},             // Labor

    // 48 pixels: notifications
    {801, "information",             blue},
    {803, "alert",                   amber},
};

/// A file that holds the icons of a run of ids.
struct Strip
{
    const char *name;
    int side;
    int firstId;
    int count;
};

constexpr Strip strips[] = {
    {"IC_16_180_AL", 16, 500, 180},
    {"IC_24_80_AL",  24, 700, 80},
    {"IC_32_180_AL", 32, 300, 180},
    {"IC_48_20_AL",  48, 800, 20},
};

constexpr QRgb letterColor = 0x1B2733;

constexpr const char *applicationGlyph = "stethoscope";
constexpr QRgb applicationColor = blue;
// clang-format on

} // namespace Icons
