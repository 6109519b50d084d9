#include "commands/smenu.h"

#include "commands/commands.h"
#include "commands/keybindings.h"
#include "commands/ribbon.h"
#include "commands/toolbars.h"
#include "controls/bars/commandbars.h"
#include "controls/calendar/dates.h"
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
// clang-format on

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

/// The commands' actions, then those of the colours and the letters.
void addActions(ActionTable &objAktion, const CommandTables &tables)
{
    for (const Command &command : commands) {
        if (command.hasAction)
            objAktion.add(command.id);
    }
    for (const int id : tables.lngFarLei)
        objAktion.add(id);
    for (const int id : tables.lngAlphab)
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
    for (const Command &command : commands) {
        if (command.startsDisabled)
            objAktion.setEnabled(command.id, false);
        if (command.handler == Handler::Scheme && command.scheme == intPrgLay)
            objAktion.setChecked(command.id, true);
    }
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
    const QDate today = Dates::today();
    ActionTable &objAktion = comBar01.actionTable();

    state.intBtnBre = state.blnKlSchr ? 70 : 90;
    loadStrips(imgManag, tables, state);
    comBar01.setImageManager(&imgManag);
    comBar01.setLargeButtonWidth(state.intBtnBre);
    comBar01.addKeyBindings(keyBindings);

    addActions(objAktion, tables);

    buildStatusBar(comBar01.statusBar(), today);
    buildRibbon(comBar01, state.programFolder + "\\Optionen.ini", tables.strBelVor.mid(1));
    addSearchToolBar(comBar01, SettingsReader(state, "SMenu"), today);
    addLetterToolBar(comBar01, tables.lngAlphab);

    setStartStates(objAktion, state.intPrgLay);
    btnDatu1.setIcon(imgManag.icon(calendarImage));
}
