#include "commands/smenu.h"

#include "commands/keybindings.h"
#include "commands/ribbon.h"
#include "commands/toolbars.h"
#include "controls/bars/commandbars.h"
#include "controls/images/imagemanager.h"
#include "platform/errortrap.h"
#include "settings/settingsreader.h"
#include "state/state.h"

#include <QAbstractButton>
#include <QDate>
#include <QLocale>

#include <numeric>

namespace {

// clang-format off
constexpr const char *documentTemplates[] = {
    "Rezept DIN A6 hoch blau",
    "Rezept DIN A6 quer blau",
    "Rezept DIN A6 quer rosa",
    "Rezept DIN A6 quer grün",
    "Rezept DIN A6 quer weiss",
    "Rezept Neutral DIN Lang",
    "Rezept Neutral DIN A6",
    "Rezept Neutral DIN A5",
    "Bescheinigung Arbeitgeber",
    "Bestätigung Sprechstunde",
    "Bescheinigung Schule",
    "Quittungsformular",
    "Rezept DIN A6 quer Kasse",
    "Rezept DIN A6 quer Privat",
    "Rezept Heilmittelverordnung",
    "Rezept Neutral DIN A6 quer",
    "Quittungsformular UmSt.",
};

/// The commands that can be checked or disabled, apart from the colours and the letters.
constexpr int actionIds[] = {
    CmdId::Pagebreak, CmdId::Groupheader, CmdId::Rowmarker, CmdId::Gridlines, CmdId::Previewline,
    // "Show all" of each list
    73203, 73107, 73707, 73807, 73907, 74007, 74207, 6232, 6233, 73606, 74306,
    // "Search" of each list
    73115, 73134, 73705, 73806, 73905, 74005, 74205, 6219, 6239, 73605, 74305,
    CmdId::CalendarDay, CmdId::CalendarWorkWeek, CmdId::CalendarFullWeek, CmdId::CalendarWeek,
    CmdId::CalendarMonth,
    // The balances
    73914, 73915, 73916, 74014, 74015, 74016,
    // The search toolbar's labels, field choosers and filters
    0, 75005, 75006, 75008, 75009,
    73116, 73715, 73812, 73917, 74017, 74212, 6234, 6235,
    75016, 75017, 75018, 75019, 75020, 75021,
    // The check boxes of the ribbon and of the search toolbar
    CmdId::TimeColumnWidth, 73316, 73213, 73317, 73214, 73319, 73320, 73215, 73318,
    76003, 76004, 76005, 76006, 76007, 76008,
    // Not on any control
    1910, 1911, 1912, 1913, 1914, 1915,
    CmdId::StyleBlue, CmdId::StyleBlack, CmdId::StyleSilver, CmdId::StyleAqua,
};
// clang-format on

/// The "show all" commands that undo a search, of which there is none at the start.
constexpr int disabledActions[] = {73107, 73707, 73907, 74007, 6232, 6233, 73606, 74306};

constexpr int calendarImage = 589;

void countFrom(int first, std::span<int> ids)
{
    std::iota(ids.begin(), ids.end(), first);
}

void loadStrips(ImageManager &imgManag, const CommandTables &tables, const State &state)
{
    const std::pair<const char *, std::span<const int>> strips[] = {
        {"Farbleiste.png", tables.lngFarLei}, {"IC_16_180_AL.png", tables.lngIco16},
        {"IC_24_80_AL.png", tables.lngIco24}, {"IC_32_180_AL.png", tables.lngIco32},
        {"IC_48_20_AL.png", tables.lngIco48}, {"Alphabet.png", tables.lngAlphab},
    };
    const ErrorTrap trap("SMenu", state.blnGlDbug);
    for (const auto &strip : strips)
        trap([&] { imgManag.loadStrip(state.programFolder + "\\Skins\\" + strip.first, strip.second); });
}

void addActions(ActionTable &objAktion, std::span<const int> ids)
{
    for (const int id : ids)
        objAktion.add(id);
}

void buildStatusBar(StatusBar &statusBar, QDate today)
{
    statusBar.addPane({160, QLocale().toString(today, "dddd, dd.MM.yyyy"), Qt::AlignHCenter});
    statusBar.addPane({262});
    statusBar.addPane({StatusBar::Stretch});
    statusBar.addPane({90, {}, Qt::AlignHCenter});
    statusBar.show();
}

void setStartStates(ActionTable &objAktion, int intPrgLay)
{
    for (const int id : disabledActions)
        objAktion.setEnabled(id, false);
    if (intPrgLay >= 1 && intPrgLay <= 4)
        objAktion.setChecked(CmdId::StyleBlue + intPrgLay - 1, true);
}

} // namespace

CommandTables SMeLi()
{
    CommandTables tables;
    tables.strBelVor = {QString()};
    for (const char *name : documentTemplates)
        tables.strBelVor.append(name);
    countFrom(13001, tables.lngFarLei);
    countFrom(13100, tables.lngAlphab);
    countFrom(500, tables.lngIco16);
    countFrom(300, tables.lngIco32);
    countFrom(700, tables.lngIco24);
    countFrom(800, tables.lngIco48);
    return tables;
}

void SMenu(State &state, const CommandTables &tables, CommandBars &comBar01, ImageManager &imgManag,
           QAbstractButton &btnDatu1)
{
    const QDate today = QDate::currentDate();
    ActionTable &objAktion = comBar01.actionTable();

    state.intBtnBre = state.blnKlSchr ? 70 : 90;
    loadStrips(imgManag, tables, state);
    comBar01.setImageManager(&imgManag);
    comBar01.setLargeButtonWidth(state.intBtnBre);
    comBar01.addKeyBindings(keyBindings);

    addActions(objAktion, actionIds);
    addActions(objAktion, tables.lngFarLei);
    addActions(objAktion, tables.lngAlphab);

    buildStatusBar(comBar01.statusBar(), today);
    buildRibbon(comBar01, state.programFolder + "\\Optionen.ini", tables.strBelVor.mid(1));
    addSearchToolBar(comBar01, SettingsReader(state, "SMenu"), today);
    addLetterToolBar(comBar01, tables.lngAlphab);

    setStartStates(objAktion, state.intPrgLay);
    btnDatu1.setIcon(imgManag.icon(calendarImage));
}
