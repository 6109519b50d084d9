#include "shell/program.h"

#include "commands/smenu.h"
#include "controls/bars/commandbars.h"
#include "controls/calendar/dates.h"
#include "controls/images/picturereader.h"
#include "lists/listevents.h"
#include "panes/sdocp.h"
#include "panes/slayo.h"
#include "platform/errortrap.h"
#include "platform/paths.h"
#include "settings/baswindow.h"
#include "settings/clsfenster.h"
#include "settings/settingsreader.h"
#include "settings/sreg.h"
#include "settings/switching.h"
#include "shell/frmdptask.h"
#include "shell/frmmain.h"
#include "shell/recordentrybar.h"
#include "shell/sopn.h"
#include "shell/viewswitch.h"
#include "shell/viewtable.h"

#include <QToolButton>

#include <functional>

namespace {

struct Switch
{
    const char *section;
    const char *key;
    bool State::*variable;
};

// clang-format off
/// Failures are shown from GlDbug on.
constexpr Switch switches[] = {
    {"GUI",    "TskAni", &State::blnTskAni},
    {"System", "GlDbug", &State::blnGlDbug},
    {"System", "PopFen", &State::blnPopFen},
    {"System", "TiSpOp", &State::blnTiSpOp},
    {"System", "KraFoc", &State::blnKraFoc},
    {"System", "KraEdi", &State::blnKraEdi},
    {"System", "MulMa1", &State::blnMulMa1},
    {"System", "MulMa2", &State::blnMulMa2},
    {"System", "MulMa3", &State::blnMulMa3},
    {"System", "MulMa4", &State::blnMulMa4},
    {"System", "MulMa5", &State::blnMulMa5},
    {"System", "MulMa6", &State::blnMulMa6},
    {"System", "MulMa7", &State::blnMulMa7},
    {"System", "MulMa8", &State::blnMulMa8},
    {"System", "MulMa9", &State::blnMulMa9},
    {"System", "TimAkt", &State::blnTimAkt},
    {"Layout", "ZeiMar", &State::blnZeiMar},
    {"Layout", "DocLay", &State::blnDocLay},
};
// clang-format on

void readPlacement(const SettingsReader &settings, clsFenster &objFenst)
{
    settings.read("GUI", "FenMax", objFenst.FeSta);
    if (objFenst.FeSta != clsFenster::Maximised && objFenst.FeSta != clsFenster::Minimised)
        objFenst.FeSta = clsFenster::Normal; // An unknown state would leave the window without a size.
    settings.read("GUI", "FenLin", objFenst.FeLin);
    settings.read("GUI", "FenObe", objFenst.FeObn);
    settings.read("GUI", "FenBre", objFenst.FeBre);
    settings.read("GUI", "FenHoh", objFenst.FeHoh);
}

QIcon windowIcon(const State &state)
{
    // QIcon's own loading would first look through every image plug-in, at a noticeable cost to the start.
    return readPicture(hostPath(state.programFolder + "\\Skins\\window.png"), "png");
}

} // namespace

Program::Program(const QString &programFolder, const QString &name)
{
    state.programFolder = programFolder;
    state.strExeNam = name;
}

void Program::Main()
{
    frmMain &window = forms.mainWindow();
    {
        const Switching guard(state, window);
        state.blnLaden = true;
        state.strWinVer = WindowVers();
        state.blnKlSchr = WindowFont();
        SReg(state);

        clsFenster objFenst(&window);
        state.lngArbHoh = clsFenster::FenMet(clsFenster::WorkAreaHeight);
        readPlacement(SettingsReader(state, "Main"), objFenst);
        readSettings();
        setUpInterface();
        objFenst.FenMov();
        window.SPosi();
        state.blnLaden = false;
    }
    window.show();
}

void Program::readSettings()
{
    const SettingsReader settings(state, "Main");
    state.intMenAni = settings.optionDigit("GUI", "MenAni").value_or(0);
    state.intPrgLay = settings.optionDigit("GUI", "PrgLay").value_or(0);
    for (const Switch &entry : switches)
        settings.read(entry.section, entry.key, state.*entry.variable);
    settings.read("Layout", "ZeiFar", state.lngZeiFar);

    state.strAktKno = "P01";
    // A StaSei that is no Boolean opens Start, as the setting's default does.
    state.lngAktMod = settings.boolean("System", "StaSei").value_or(true)
                          ? ShtId::Start
                          : ShtId{settings.longNumber("System", "LasSht").value_or(0)};
    for (int position = 0; TabId * view : state.lastViews())
        *view = TabId{settings.longNumber("System", QString("LasTa%1").arg(position++)).value_or(0)};
    state.strLetAns = "0";
    state.datBehTag = {Dates::today()};
}

void Program::setUpInterface()
{
    frmMain &window = forms.mainWindow();
    window.setWindowIcon(windowIcon(state));

    const CommandTables tables = SMeLi();
    const auto formOf = [this](PanId pane) { return &forms.form(pane); };
    const std::function<void()> setUps[] = {
        [&] { SLayo(state, window, window.comBar01->actionTable(), 0); },
        [&] { SMenu(state, tables, *window.comBar01, *window.imgManag, *window.frmRahm1->btnDatu1); },
        [&] { SDocp(state, *window.dcpDoc01, *window.comBar01, *window.imgManag, formOf); },
        [&] { SInit(state, forms.lookControls()); },
        [&] { STask(state, forms); },
        [&] { SOpn(state, forms); },
        [&] { SBuSt(state, forms); },
        [&] { SSpLa1(state, forms.lists()); },
        [&] { SSpLa2(state, forms.lists()); },
        [&] { SSpLa8(state, forms.lists()); },
        [&] { SSpLaK(state, forms.lists()); },
        // No list has been shown yet that could hold the columns of another view.
        [&] { SSpLa(state, forms.lists(), columnsOf(state.lngAktAns), {}); },
    };
    // A set-up that fails is left out, and the program starts without it.
    const ErrorTrap trap("Main", state.blnGlDbug);
    for (const std::function<void()> &setUp : setUps)
        trap(setUp);

    QObject::connect(new ListEvents(state, forms.lists(), &window), &ListEvents::layoutChanged, &window,
                     &frmMain::saveLayout);
}
