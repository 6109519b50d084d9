#include "catalogues/cataloguebars.h"

#include "catalogues/catalogue.h"
#include "controls/bars/commandbars.h"
#include "state/state.h"

#include <QTime>

#include <vector>

using namespace Bars;

namespace {

constexpr KeyBinding functionKeys[] = {
    {Qt::Key_F1, 101}, {Qt::Key_F2, 102}, {Qt::Key_F3, 103},  {Qt::Key_F4, 104},  {Qt::Key_F5, 105},
    {Qt::Key_F6, 106}, {Qt::Key_F8, 108}, {Qt::Key_F10, 110}, {Qt::Key_F11, 111},
};

/// The ids of a tab and of what it holds.
struct TabIds
{
    TabId tab;
    int insertGroup, searchGroup;
    int insert, catalogue, search, showAll;
};

// clang-format off
constexpr TabIds entriesTab = {TabId::Eintraege, 9470, 9471,
                               KatCmd::InsertEntries, KatCmd::EntriesCatalogue, KatCmd::SearchEntries, KatCmd::AllEntries};
constexpr TabIds chainsTab  = {TabId::Ketten, 9474, 9475,
                               KatCmd::InsertChains, KatCmd::ChainsCatalogue, KatCmd::SearchChains, KatCmd::AllChains};
// clang-format on

constexpr int fieldWidth = 140;
constexpr int magnifierImage = 532;

constexpr Control diagnosisKinds[] = {
    small(6245, "Als Dauerdiagnose Einfügen"),
    small(6246, "Als Tagesdiagnose Einfügen"),
};

constexpr Control suggestion =
    small(6208, "&Vorschlag", 533)
        .withToolTip("Zeigt die zur gestellten ICD-10 Diagnose abrechnungsfähigen Gebührenziffern");

constexpr Control colourChoice = popup(75024, "&Farbwahl", KatCmd::FirstColour);

/// A button of the letter bar. The id is the letter's code in code page 850.
struct Letter
{
    int id;
    QChar character;
};

constexpr Letter umlauts[] = {{142, u'Ä'}, {153, u'Ö'}, {154, u'Ü'}};

MenuAnimation menuAnimation(int intMenAni)
{
    switch (intMenAni) {
    case 1:
        return MenuAnimation::None;
    case 2:
    case 3:
        return MenuAnimation::Fade;
    case 4:
    case 5:
        return MenuAnimation::Slide;
    default:
        return MenuAnimation::AsDesktop;
    }
}

/// Gives \a control an action, which holds its enabled and checked state.
Control withAction(CommandBars &bars, const Control &control)
{
    bars.actionTable().add(control.id);
    return control;
}

void addViewPopup(CommandBars &bars, const Catalogue &catalogue)
{
    std::vector entries = {
        withAction(bars, small(KatCmd::ShadeRows, "Zeilen&marker")),
        withAction(bars, small(KatCmd::WrapRows, "Zeilen&umbruch")),
        small(KatCmd::GridLines, "&Gitternetzlinien"),
    };
    if (catalogue.has(Catalogue::Grouping))
        entries.push_back(withAction(bars, small(KatCmd::GroupRows, "&Gruppierung")));
    if (catalogue.has(Catalogue::Previews))
        entries.push_back(withAction(bars, small(KatCmd::PreviewRows, "&Vorschauzeile")));
    entries.push_back(withAction(bars, small(KatCmd::MultipleSelection, "&Multiselektion").beginningGroup()));

    const Control view[] = {popup(75101, "Ansicht", 531, entries).withToolTip("Ändert die Tabellenansicht")};
    bars.ribbon().addRightSideControls(view);
}

Control insertButton(const Catalogue &catalogue, const Catalogue::Tab &tab, int id)
{
    const Control button = large(id, tab.insertCaption, 401).withToolTip(tab.insertToolTip);
    return catalogue.has(Catalogue::DiagnosisKinds) ? button.split(diagnosisKinds) : button;
}

Control catalogueBox(const Catalogue &catalogue, const Catalogue::Tab &tab, int id)
{
    const bool groups = catalogue.has(Catalogue::Appointments);
    return comboBox(id, fieldWidth, groups ? "Hier Gruppe wählen..." : "Hier Katalog wählen...")
        .withToolTip(groups ? "Bitte wählen Sie die gewünschte Gruppe"
                            : "Bitte wählen Sie den gewünschten Katalog")
        .withDropDown(15, tab.dropDownWidth);
}

Control searchField(int id)
{
    return edit(id, fieldWidth, "Hier Suchbegriff eingeben")
        .withToolTip("Geben Sie bitte hier den Begriff ein und bestätigen mit der ENTER-Taste")
        .beginningGroup();
}

void addTab(CommandBars &bars, const Catalogue &catalogue, const Catalogue::Tab &tab, const TabIds &ids)
{
    const Control insert[] = {insertButton(catalogue, tab, ids.insert)};
    std::vector<Control> search;
    std::vector<Control> suggestions;

    // The two filter buttons stand beside the fields, or follow "Vorschlag" where the tab has it.
    if (catalogue.has(Catalogue::Suggestions) && ids.tab == TabId::Eintraege)
        suggestions.push_back(suggestion);
    std::vector<Control> &filters = suggestions.empty() ? search : suggestions;

    search.push_back(withAction(bars, catalogueBox(catalogue, tab, ids.catalogue)));
    if (tab.favouritesToolTip) {
        filters.push_back(withAction(
            bars, small(KatCmd::Favourites, "&Favoriten", 525).withToolTip(tab.favouritesToolTip)));
    }
    search.push_back(withAction(bars, searchField(ids.search)));
    filters.push_back(
        withAction(bars, small(ids.showAll, "&Vollständig", 524).withToolTip(tab.showAllToolTip)));
    bars.actionTable().setEnabled(ids.showAll, false);

    std::vector<Group> groups = {{ids.insertGroup, "Einfügen", insert},
                                 {ids.searchGroup, "Suchen", search, Flow::Rows, magnifierImage}};
    if (!suggestions.empty())
        groups.push_back({9472, "", suggestions});
    bars.ribbon().addTab(toInt(ids.tab), tab.caption, groups);
}

/// Adds a choice of the quarter hours from 06:00 to 22:45, between \a caption and "Uhr".
void addTime(CommandBars &bars, ToolBar &toolBar, int id, const char *caption, const char *toolTip,
             QTime preset)
{
    constexpr int labelId = 75006;
    toolBar.add(label(labelId, caption).withToolTip(toolTip));
    BarControl &box =
        toolBar.add(withAction(bars, comboBox(id, 55).aligned(Qt::AlignHCenter).withToolTip(toolTip)));
    for (QTime time(6, 0); time.hour() <= 22; time = time.addSecs(15 * 60)) {
        box.addItem(time.toString(u"HH:mm"));
        if (time == preset)
            box.setCurrentIndex(int(box.items().size()) - 1);
    }
    toolBar.add(label(labelId, "Uhr").withToolTip(toolTip));
}

void addTimeBar(CommandBars &bars)
{
    ToolBar &toolBar = bars.addToolBar("ID_Suche", ToolBar::Position::Top);
    addTime(bars, toolBar, KatCmd::StartTime, "von :", "Wann soll der Termin beginnen?", QTime(8, 0));
    addTime(bars, toolBar, KatCmd::EndTime, "bis :", "Wann soll der Termin enden?", QTime(8, 15));
    toolBar.add(colourChoice);
    for (int id = KatCmd::FirstColour; id <= KatCmd::LastColour; ++id)
        bars.actionTable().add(id);
}

void addLetterBar(CommandBars &bars)
{
    ToolBar &toolBar = bars.addToolBar("ID_ABC", ToolBar::Position::Bottom);
    const auto add = [&](const Letter &letter) {
        BarControl &button = toolBar.add(withAction(bars, small(letter.id, "")));
        button.setCaption(letter.character);
        button.setToolTip(QStringLiteral("Zeigt alle Einträge, die mit %1 beginnen").arg(letter.character));
    };
    for (char16_t code = u'A'; code <= u'Z'; ++code)
        add({code, code});
    for (const Letter &umlaut : umlauts)
        add(umlaut);
}

} // namespace

void FDaKo(const State &state, const Catalogue &catalogue, CommandBars &comBar02)
{
    comBar02.addKeyBindings(functionKeys);
    comBar02.setMenuAnimation(menuAnimation(state.intMenAni));
    comBar02.setLargeButtonWidth(state.intBtnBre);

    addViewPopup(comBar02, catalogue);
    addTab(comBar02, catalogue, *catalogue.entries, entriesTab);
    if (catalogue.chains)
        addTab(comBar02, catalogue, *catalogue.chains, chainsTab);
    if (catalogue.has(Catalogue::Appointments))
        addTimeBar(comBar02);
    addLetterBar(comBar02);

    comBar02.ribbon().selectTab(toInt(TabId::Eintraege));
    ActionTable &objKatAkt = comBar02.actionTable();
    objKatAkt.setChecked(KatCmd::MultipleSelection, catalogue.allowsMultipleSelection(state));
    objKatAkt.setEnabled(KatCmd::MultipleSelection, catalogue.multipleSelection != nullptr);
}
