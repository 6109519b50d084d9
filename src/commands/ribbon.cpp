#include "commands/ribbon.h"

#include "commands/keybindings.h"
#include "commands/tabs/adresse.h"
#include "commands/tabs/finanz.h"
#include "commands/tabs/kataloge.h"
#include "commands/tabs/labor.h"
#include "commands/tabs/patient.h"
#include "commands/tabs/termin.h"
#include "commands/tabs/texte.h"
#include "controls/bars/commandbars.h"
#include "settings/basreg.h"
#include "state/ids.h"

#include <algorithm>

using namespace Bars;

namespace {

static_assert(RibbonBar::TabChanged == CmdId::TabWechsel);

/// The ribbon tab of a view.
struct ViewTab
{
    TabId view;
    std::span<const Group> groups;
};

// clang-format off
constexpr Control applicationMenu[] = {
    small(2201, "&Datenbankdatei Öffnen", 590),
    small(2204, "&Datenbankdatei &Komprimieren"),
    small(2202, "&Datenbankdatei &Sichern", 591).beginningGroup(),
    small(2203, "&Datenbankdatei &Zurücksichern"),
    small(2205, "Datenüber&prüfungslauf", 593),
    small(2206, "Datenbank&update", 592),
    small(2207, "&Outlookabgleich", 530).beginningGroup(),
    small(8121, "&Formulardesigner", 598, "Strg+F"),
    small(8122, "&Einstellungen", 612, "Strg+O"),
    small(8126, "&Benutzerdaten", 508).beginningGroup(),
    small(2304, "&Info", 567),
};
constexpr Control applicationButton = popup(0, "", 327, applicationMenu);
constexpr Control exitButton = small(8124, "Beenden", 0, "F11").withToolTip("Beendet das Programm");

constexpr Control stylesMenu[] = {
    small(CmdId::StyleBlue,   "Style Blue"),
    small(CmdId::StyleBlack,  "Style Black"),
    small(CmdId::StyleSilver, "Style Silver"),
    small(CmdId::StyleAqua,   "Style Aqua"),
};
constexpr Control viewMenu[] = {
    small(CmdId::Pagebreak,   "Pagebreak"),
    small(CmdId::Groupheader, "Groupheader"),
    small(CmdId::Rowmarker,   "Rowmarker").beginningGroup(),
    small(CmdId::Gridlines,   "Gridlines"),
    small(CmdId::Previewline, "Previewline"),
    small(CmdId::SaveLayout,  "Save Layout").beginningGroup(),
    small(2305,               "Reset Layout"),
    popup(2306,               "&Styles", 0, stylesMenu).beginningGroup(),
};
/// Their tooltips are those of the tooltip file.
constexpr Control rightSideButtons[] = {
    popup(8120, "View", 597, viewMenu),
    small(8125, "ifap", 669),
    small(8123, "Hilfe", 551, "F1"),
};

constexpr Control quickAccessButtons[] = {
    small(2201, "&Datenbankdatei Öffnen", 590),
    small(2208, "&Wartezimmerliste", 569, "F9"),
    small(8121, "&Formulardesigner", 598),
};

constexpr ViewTab viewTabs[] = {
    {TabId::Adressen,          Tabs::adressen},
    {TabId::Mandanten,         Tabs::mandanten},
    {TabId::Uebersicht,        Tabs::uebersicht},
    {TabId::Patientenrechnung, Tabs::patientenrechnung},
    {TabId::Krankenblatt,      Tabs::krankenblatt},
    {TabId::Belege,            Tabs::belege},
    {TabId::Dokumente,         Tabs::dokumente},
    {TabId::Rechnungen,        Tabs::rechnungen},
    {TabId::OffenePosten,      Tabs::offenePosten},
    {TabId::Buchungsjournal,   Tabs::buchungsjournal},
    {TabId::Kassenbuch,        Tabs::kassenbuch},
    {TabId::Kalender,          Tabs::kalender},
    {TabId::Terminliste,       Tabs::terminliste},
    {TabId::Tagesplan1,        Tabs::tagesplan1},
    {TabId::Tagesplan2,        Tabs::tagesplan2},
    {TabId::Laborberichte,     Tabs::laborberichte},
    {TabId::Laborauftraege,    Tabs::laborauftraege},
    {TabId::TextEinfuegen,     Tabs::textEinfuegen},
    {TabId::TextFormat,        Tabs::textFormat},
    {TabId::Eintraege,         Tabs::eintraege},
    {TabId::Ketten,            Tabs::ketten},
};
// clang-format on

QString storedToolTip(const QString &toolTipFile, int id)
{
    return IniReSt(toolTipFile, "ToolTips", QString::number(id));
}

/// "(Strg+P) " for a tab that Ctrl+P selects; empty for a tab without a key.
QString keyPrefix(int tabId)
{
    const auto binding = std::ranges::find(keyBindings, tabId, &KeyBinding::id);
    return binding == std::end(keyBindings) ? QString()
                                            : QString("(Strg+%1) ").arg(QChar(binding->key.key()));
}

void addTabs(RibbonBar &ribbon, const QString &toolTipFile)
{
    int position = 0;
    for (const ViewTab &tab : viewTabs) {
        const int id = toInt(tab.view);
        ribbon.addTab(id, QString("Ribbon Tab #%1").arg(++position), tab.groups,
                      keyPrefix(id) + storedToolTip(toolTipFile, id));
    }
}

/// Gives each of the \a controls the file's text for its id, where there is one.
void takeToolTips(const QList<BarControl *> &controls, const QString &toolTipFile)
{
    for (BarControl *control : controls) {
        if (const QString text = storedToolTip(toolTipFile, control->id()); !text.isEmpty())
            control->setToolTip(text);
    }
}

} // namespace

void buildRibbon(CommandBars &comBar01, const QString &toolTipFile, const QStringList &documentTemplates)
{
    RibbonBar &ribbon = comBar01.ribbon();
    ribbon.setApplicationButton(applicationButton, exitButton);
    ribbon.addRightSideControls(rightSideButtons);
    addTabs(ribbon, toolTipFile);

    BarControl &templateCombo = comBar01.control(CmdId::DocumentTemplates);
    for (const QString &name : documentTemplates)
        templateCombo.addItem(name);

    takeToolTips(ribbon.rightSideControls(), toolTipFile);
    for (const RibbonTab &tab : ribbon.tabs()) {
        for (const RibbonGroup &group : tab.groups)
            takeToolTips(group.controls, toolTipFile);
    }

    ribbon.addQuickAccessControls(quickAccessButtons);
}
