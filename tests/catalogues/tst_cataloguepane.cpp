#include "catalogues/cataloguebars.h"
#include "catalogues/cataloguepane.h"
#include "controls/bars/commandbars.h"
#include "controls/basic/focus.h"
#include "controls/calendar/datepicker.h"
#include "controls/images/imagemanager.h"
#include "controls/list/listview.h"
#include "platform/paths.h"
#include "settings/basreg.h"
#include "settings/helpers.h"
#include "state/state.h"
#include "support/bars.h"
#include "support/testing.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

#include <functional>

using enum PanId;

namespace {

/// The panes in the order of their flags blnMulMa1 to blnMulMa9.
constexpr PanId allPanes[] = {PanKatAE, PanKatBE, PanKatDE, PanKatGE, PanKatLE,
                              PanKatME, PanKatPE, PanKatRE, PanKatTE};

constexpr int chainsTab = toInt(TabId::Ketten);

/// Leads the Tab key as the main window does.
struct Window : QWidget
{
    bool focusNextPrevChild(bool next) override { return focusNextStop(*this, next); }
};

/// What a pane needs of a program, with a settings file of its own, and a window to show a pane in.
struct Program
{
    Program()
    {
        state.strIniPfa = programPath(folder.filePath("Praxis.ini"));
        state.intBtnBre = 70;
        auto *layout = new QHBoxLayout(&window);
        layout->setContentsMargins({});
        layout->setSizeConstraint(QLayout::SetNoConstraint);
        layout->addWidget(outside);
        window.resize(1000, 600);
    }

    CataloguePane &create(PanId id) { return *new CataloguePane(id, state, images, &window); }

    CataloguePane &show(PanId id, QSize size = {380, 600}) { return show(create(id), size); }

    CataloguePane &show(CataloguePane &pane, QSize size = {380, 600})
    {
        pane.setFixedSize(size);
        window.layout()->addWidget(&pane);
        window.show();
        pane.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("The window did not become active");
        outside->setFocus();
        return pane;
    }

    QTemporaryDir folder;
    State state;
    ImageManager images;
    Window window;
    QLineEdit *const outside = new QLineEdit; ///< Holds the focus while the pane doesn't.
};

/// The ids of \a controls; a menu stands in brackets, the width of a dropped-down list after a slash.
QString outline(const QList<BarControl *> &controls)
{
    QStringList ids;
    for (const BarControl *control : controls) {
        ids << (control->beginsGroup() ? "|" : "") + QString::number(control->id());
        if (!control->entries().isEmpty())
            ids.last() += '[' + outline(control->entries()) + ']';
        if (control->dropDownWidth())
            ids.last() += '/' + QString::number(control->dropDownWidth());
    }
    return ids.join(' ');
}

QString outline(const RibbonTab &tab)
{
    QString text = QString::number(tab.id) + ' ' + tab.caption;
    for (const RibbonGroup &group : tab.groups)
        text += QString(" %1(%2)").arg(group.id).arg(outline(group.controls));
    return text;
}

/// A row of a pane's bars as the tests expect it: what it is, what it shows and where it stands.
struct Row
{
    int id;
    QString shape; ///< "tab", "group" or what shapeOf() gives for a control.
    QString caption = {};
    int image = 0;
    QString toolTip = {};
    QString prompt = {};
    bool separated = false; ///< A separator stands before it.
};

QString describe(const Row &row, const QString &keyText = {})
{
    return QString("%1%2 %3 \"%4\" %5 \"%6\" \"%7\" %8")
        .arg(row.separated ? "| " : "")
        .arg(row.id)
        .arg(row.shape, row.caption)
        .arg(row.image)
        .arg(row.toolTip, row.prompt, keyText);
}

QStringList describe(std::span<const Row> rows)
{
    QStringList lines;
    for (const Row &row : rows)
        lines << describe(row);
    return lines;
}

QStringList describe(const QList<BarControl *> &controls)
{
    QStringList lines;
    for (const BarControl *control : controls) {
        lines << describe({control->id(), shapeOf(*control), control->caption(), control->image(),
                           control->toolTip(), control->prompt(), control->beginsGroup()},
                          control->shortcutText());
    }
    return lines;
}

QStringList describe(const RibbonBar &ribbon)
{
    QStringList lines;
    for (const RibbonTab &tab : ribbon.tabs()) {
        lines << describe({tab.id, "tab", tab.caption, 0, tab.toolTip});
        for (const RibbonGroup &group : tab.groups) {
            lines << describe({group.id, "group", group.caption});
            lines << describe(group.controls);
        }
    }
    return lines;
}

// clang-format off
Row catalogueBox(int id)
{
    return {id, "combo", "", 0, "Bitte wählen Sie den gewünschten Katalog", "Hier Katalog wählen..."};
}

Row groupBox(int id)
{
    return {id, "combo", "", 0, "Bitte wählen Sie die gewünschte Gruppe", "Hier Gruppe wählen..."};
}

Row searchField(int id)
{
    return {id, "edit", "", 0, "Geben Sie bitte hier den Begriff ein und bestätigen mit der ENTER-Taste",
            "Hier Suchbegriff eingeben", true};
}

const Row anamnesisRibbon[] = {
    {9170, "tab", "Anamnesetexte"},
    {9470, "group", "Einfügen"},
    {6209, "large", "Anamnese &Texte", 401, "Fügt die markierten Anamnesetexte in das Krankenblatt ein"},
    {9471, "group", "Suchen"},
    catalogueBox(75104),
    {6221, "small", "&Favoriten", 525, "Zeigt nur die Anamnesetexte, die als Favoriten gekennzeichnet sind"},
    searchField(75102),
    {6232, "small", "&Vollständig", 524, "Hebt das Suchergebnis auf und zeigt wieder alle Anamnesetexte an"},
};

const Row justificationRibbon[] = {
    {9170, "tab", "Begründungen"},
    {9470, "group", "Einfügen"},
    {6209, "large", "Begründungs &Positionen", 401, "Fügt die markierten Begründungen in die Rechnung ein"},
    {9471, "group", "Suchen"},
    catalogueBox(75104),
    {6221, "small", "&Favoriten", 525, "Zeigt nur die Begründungen, die als Favoriten gekennzeichnet sind"},
    searchField(75102),
    {6232, "small", "&Vollständig", 524, "Hebt das Suchergebnis auf und zeigt wieder alle Begründungen an"},
};

const Row diagnosisRibbon[] = {
    {9170, "tab", "Diagnosen"},
    {9470, "group", "Einfügen"},
    {6209, "split", "Diagnose &Texte", 401, "Fügt die markierten Diagnosen in die Rechnung ein"},
    {9471, "group", "Suchen"},
    catalogueBox(75104),
    {6221, "small", "&Favoriten", 525, "Zeigt nur die Diagnosen, die als Favoriten gekennzeichnet sind"},
    searchField(75102),
    {6232, "small", "&Vollständig", 524, "Hebt das Suchergebnis auf und zeigt wieder alle Diagnosen an"},
    {9171, "tab", "Diagnoseketten"},
    {9474, "group", "Einfügen"},
    {6210, "split", "Ketten Ei&nfügen", 401, "Fügt die markierten Diagnoseketten in die Rechnung ein"},
    {9475, "group", "Suchen"},
    catalogueBox(75105),
    searchField(75103),
    {6233, "small", "&Vollständig", 524, "Hebt das Suchergebnis auf und zeigt wieder alle Diagnoseketten an"},
};

/// What the split insert buttons of the diagnoses drop down.
const Row diagnosisKinds[] = {
    {6245, "small", "Als Dauerdiagnose Einfügen"},
    {6246, "small", "Als Tagesdiagnose Einfügen"},
};

const Row feeRibbon[] = {
    {9170, "tab", "Gebühren"},
    {9470, "group", "Einfügen"},
    {6209, "large", "Gebühren &Positionen", 401, "Fügt die markierten Gebührenziffern in die Rechnung ein"},
    {9471, "group", "Suchen"},
    catalogueBox(75104),
    searchField(75102),
    {9472, "group", ""},
    {6208, "small", "&Vorschlag", 533, "Zeigt die zur gestellten ICD-10 Diagnose abrechnungsfähigen Gebührenziffern"},
    {6221, "small", "&Favoriten", 525, "Zeigt nur die Gebührenziffern, die als Favoriten gekennzeichnet sind"},
    {6232, "small", "&Vollständig", 524, "Hebt das Suchergebnis auf und zeigt wieder alle Gebührenziffern an"},
    {9171, "tab", "Gebührenketten"},
    {9474, "group", "Einfügen"},
    {6210, "large", "Ketten Ei&nfügen", 401, "Fügt die markierten Gebührenketten in die Rechnung ein"},
    {9475, "group", "Suchen"},
    catalogueBox(75105),
    searchField(75103),
    {6233, "small", "&Vollständig", 524, "Hebt das Suchergebnis auf und zeigt wieder alle Gebührenketten an"},
};

// The favourites' tooltip spells "Laborparamater" on purpose.
const Row laboratoryRibbon[] = {
    {9170, "tab", "Laborparameter"},
    {9470, "group", "Einfügen"},
    {6209, "large", "Labor &Parameter", 401, "Fügt die markierten Laborparameter in die Rechnung ein"},
    {9471, "group", "Suchen"},
    catalogueBox(75104),
    {6221, "small", "&Favoriten", 525, "Zeigt nur die Laborparamater, die als Favoriten gekennzeichnet sind"},
    searchField(75102),
    {6232, "small", "&Vollständig", 524, "Hebt das Suchergebnis auf und zeigt wieder alle Laborparameter an"},
    {9171, "tab", "Laborketten"},
    {9474, "group", "Einfügen"},
    {6210, "large", "Ketten Ei&nfügen", 401, "Fügt die markierten Laborketten in die Rechnung ein"},
    {9475, "group", "Suchen"},
    catalogueBox(75105),
    searchField(75103),
    {6233, "small", "&Vollständig", 524, "Hebt das Suchergebnis auf und zeigt wieder alle Laborketten an"},
};

const Row remedyRibbon[] = {
    {9170, "tab", "Heilmittel"},
    {9470, "group", "Einfügen"},
    {6209, "large", "Heilmittel &Positionen", 401, "Fügt die markierten Heilmittel in die Rechnung ein"},
    {9471, "group", "Suchen"},
    catalogueBox(75104),
    {6221, "small", "&Favoriten", 525, "Zeigt nur die Heilmittel, die als Favoriten gekennzeichnet sind"},
    searchField(75102),
    {6232, "small", "&Vollständig", 524, "Hebt das Suchergebnis auf und zeigt wieder alle Heilmittel an"},
    {9171, "tab", "Heilmittelketten"},
    {9474, "group", "Einfügen"},
    {6210, "large", "Ketten Ei&nfügen", 401, "Fügt die markierten Heilmittelketten in die Rechnung ein"},
    {9475, "group", "Suchen"},
    catalogueBox(75105),
    searchField(75103),
    {6233, "small", "&Vollständig", 524, "Hebt das Suchergebnis auf und zeigt wieder alle Heilmittelketten an"},
};

const Row templateRibbon[] = {
    {9170, "tab", "Terminbetreffs"},
    {9470, "group", "Einfügen"},
    {6209, "large", "Termin &Betreffs", 401, "Fügt die markierte Terminvorgabe in den Kalender ein"},
    {9471, "group", "Suchen"},
    groupBox(75104),
    {6221, "small", "&Favoriten", 525, "Zeigt nur die Terminvorgaben, die als Favoriten gekennzeichnet sind"},
    searchField(75102),
    {6232, "small", "&Vollständig", 524, "Hebt das Suchergebnis auf und zeigt wieder alle Terminvorgaben an"},
    {9171, "tab", "Patienten"},
    {9474, "group", "Einfügen"},
    {6210, "large", "Patienten Ei&nfügen", 401, "Legt für den markierten Patienten einen Termin an"},
    {9475, "group", "Suchen"},
    groupBox(75105),
    searchField(75103),
    {6233, "small", "&Vollständig", 524, "Hebt das Suchergebnis auf und zeigt wieder alle Patienten an"},
};

const Row timeBar[] = {
    {75006, "label", "von :", 0, "Wann soll der Termin beginnen?"},
    {75022, "combo", "", 0, "Wann soll der Termin beginnen?"},
    {75006, "label", "Uhr", 0, "Wann soll der Termin beginnen?"},
    {75006, "label", "bis :", 0, "Wann soll der Termin enden?"},
    {75023, "combo", "", 0, "Wann soll der Termin enden?"},
    {75006, "label", "Uhr", 0, "Wann soll der Termin enden?"},
    {75024, "popup", "&Farbwahl", 13001},
};

const Row viewPopup = {75101, "popup", "Ansicht", 531, "Ändert die Tabellenansicht"};
const Row shading = {11024, "small", "Zeilen&marker"};
const Row wrapping = {11023, "small", "Zeilen&umbruch"};
const Row gridLines = {11025, "small", "&Gitternetzlinien"};
const Row multipleSelection = {11026, "small", "&Multiselektion", 0, "", "", true};
const Row views[] = {shading, wrapping, gridLines, multipleSelection};
const Row diagnosisViews[] = {shading, wrapping, gridLines, {11021, "small", "&Gruppierung"}, multipleSelection};
const Row feeViews[] = {shading, wrapping, gridLines, {11021, "small", "&Gruppierung"},
                        {11022, "small", "&Vorschauzeile"}, multipleSelection};
// clang-format on

void addRows(ListView &list)
{
    list.setRecords(QList<ListRecord>(3, {{1, "A1", "Beratung", "", 10.72, 1}}));
}

void doubleClickRow(ListView &list, int row)
{
    QWindow *window = list.window()->windowHandle();
    QTest::mouseDClick(window, Qt::LeftButton, {}, list.mapTo(list.window(), list.itemRect(row, 2).center()));
}

} // namespace

class TestCataloguePane : public QObject
{
    Q_OBJECT

private slots:
    void panesDifferAsDescribed_data();
    void panesDifferAsDescribed();
    void barsHoldTheRowsOfTheirTables_data();
    void barsHoldTheRowsOfTheirTables();
    void menusAnimateAsTheSettingSays();
    void eachPaneFollowsItsOwnSelectionFlag();
    void listFollowsTheSettings();
    void shadesEvenRowsOnRequest();
    void lateBuildEqualsBuildAtCreation();
    void everythingStaysReachable_data();
    void everythingStaysReachable();
    void layoutWaitsForPaneCreationAndScrollsWhenLow();
    void pickerShowsThisMonthInALargeFont();
    void tabKeyPassesThroughThePane_data();
    void tabKeyPassesThroughThePane();
    void keysActOnlyInsideThePane();
    void reportsTabsAndEntriesUnderTheirGuards();
    void markedDaysBecomeTheTreatmentDays();
    void shadesListedDaysOnRequest();
    void filtersWriteTheSelectedTabsRecord();
    void filtersFocusTheListOrNotify_data();
    void filtersFocusTheListOrNotify();
    void filtersLeaveTheFocusAloneWhileTheListIsHidden();
    void timesStayInOrder_data();
    void timesStayInOrder();
};

void TestCataloguePane::panesDifferAsDescribed_data()
{
    QTest::addColumn<PanId>("id");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QString>("moreViews");
    QTest::addColumn<int>("actions");
    QTest::addColumn<QString>("columns");

    const auto entries = [](const char *caption, int dropDown, const char *menu = "") {
        return QString("9170 %1 9470(6209%2) 9471(75104/%3 6221 |75102 6232)")
            .arg(caption, menu)
            .arg(dropDown);
    };
    const auto chains = [](const char *caption, int dropDown, const char *menu = "") {
        return QString("9171 %1 9474(6210%2) 9475(75105/%3 |75103 6233)").arg(caption, menu).arg(dropDown);
    };
    const char *kinds = "[6245 6246]";
    const QStringList diagnoses = {entries("Diagnosen", 220, kinds), chains("Diagnoseketten", 140, kinds)};
    const QStringList fees = {"9170 Gebühren 9470(6209) 9471(75104/220 |75102) 9472(6208 6221 6232)",
                              chains("Gebührenketten", 220)};
    const QStringList lab = {entries("Laborparameter", 140), chains("Laborketten", 140)};
    const QStringList remedies = {entries("Heilmittel", 160), chains("Heilmittelketten", 160)};
    const QStringList templates = {entries("Terminbetreffs", 140), chains("Patienten", 140)};
    const char *plain = "Ziffer Bezeichnung";
    const char *priced = "Ziffer Bezeichnung Preis";

    QTest::newRow("frmKatAE") << PanKatAE << QStringList{entries("Anamnesetexte", 220)} << "" << 36 << plain;
    QTest::newRow("frmKatBE") << PanKatBE << QStringList{entries("Begründungen", 140)} << "" << 36 << plain;
    QTest::newRow("frmKatDE") << PanKatDE << diagnoses << "11021 " << 40 << plain;
    QTest::newRow("frmKatGE") << PanKatGE << fees << "11021 11022 " << 41 << priced;
    QTest::newRow("frmKatLE") << PanKatLE << lab << "" << 39 << priced;
    QTest::newRow("frmKatPE") << PanKatPE << lab << "" << 39 << priced;
    QTest::newRow("frmKatME") << PanKatME << remedies << "" << 39 << priced;
    QTest::newRow("frmKatRE") << PanKatRE << remedies << "" << 39 << priced;
    QTest::newRow("frmKatTE") << PanKatTE << templates << "" << 61 << "Bezeichnung";
}

void TestCataloguePane::panesDifferAsDescribed()
{
    QFETCH(PanId, id);
    QFETCH(QString, moreViews);
    Program program;
    CataloguePane &pane = program.show(id);
    const CommandBars &bars = pane.comBar02();
    QCOMPARE(pane.objectName(), QTest::currentDataTag());
    QCOMPARE(pane.dtpDatu1() == nullptr, id == PanKatTE);
    if (const DatePicker *picker = pane.dtpDatu1())
        QCOMPARE(picker->todayButtonCaption() + '|' + picker->noneButtonCaption() + '|' + picker->toolTip(),
                 "Markiere Heute|Markiere Keine|Markieren Sie bitte hier die Behandlungstage des Patienten");
    QCOMPARE(bars.toolBar("ID_Suche") != nullptr, id == PanKatTE);

    QFETCH(QStringList, tabs);
    QStringList outlines;
    for (const RibbonTab &tab : bars.ribbon().tabs())
        outlines << outline(tab);
    QCOMPARE(outlines, tabs); // Unlike QTEST, QCOMPARE names the first row of two lists that differs.
    QCOMPARE(bars.ribbon().selectedTab(), 9170);
    QCOMPARE(outline(bars.ribbon().rightSideControls()), "75101[11024 11023 11025 " + moreViews + "|11026]");
    QTEST(int(bars.actionTable().ids().size()), "actions");
    for (const BarControl *control : bars.controls()) {
        const int command = control->id();
        const bool off = command == 6232 || command == 6233 || (command == 11026 && id == PanKatTE);
        QVERIFY2(control->isEnabled() != off && !control->isChecked(), QByteArray::number(command));
    }

    QString letters;
    for (const BarControl *letter : bars.toolBar("ID_ABC")->controls())
        letters += letter->caption();
    QCOMPARE(letters, "ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ");
    QCOMPARE(bars.control(153).toolTip(), "Zeigt alle Einträge, die mit Ö beginnen");

    QStringList seen;
    QCOMPARE(pane.repCont7().columns().size(), 6);
    for (const ListColumn &column : pane.repCont7().columns()) {
        QVERIFY(column.has(ListColumn::ReadOnly) && !column.has(ListColumn::Resizable));
        if (!pane.repCont7().headerRect(column.item).isEmpty())
            seen << column.caption;
    }
    QTEST(seen.join(' '), "columns");
}

void TestCataloguePane::barsHoldTheRowsOfTheirTables_data()
{
    QTest::addColumn<PanId>("id");
    QTest::addColumn<QStringList>("ribbon");
    QTest::addColumn<QStringList>("views");
    QTest::addColumn<QStringList>("timeBar");

    // clang-format off
    QTest::newRow("frmKatAE") << PanKatAE << describe(anamnesisRibbon)     << describe(views)          << QStringList();
    QTest::newRow("frmKatBE") << PanKatBE << describe(justificationRibbon) << describe(views)          << QStringList();
    QTest::newRow("frmKatDE") << PanKatDE << describe(diagnosisRibbon)     << describe(diagnosisViews) << QStringList();
    QTest::newRow("frmKatGE") << PanKatGE << describe(feeRibbon)           << describe(feeViews)       << QStringList();
    QTest::newRow("frmKatLE") << PanKatLE << describe(laboratoryRibbon)    << describe(views)          << QStringList();
    QTest::newRow("frmKatPE") << PanKatPE << describe(laboratoryRibbon)    << describe(views)          << QStringList();
    QTest::newRow("frmKatME") << PanKatME << describe(remedyRibbon)        << describe(views)          << QStringList();
    QTest::newRow("frmKatRE") << PanKatRE << describe(remedyRibbon)        << describe(views)          << QStringList();
    QTest::newRow("frmKatTE") << PanKatTE << describe(templateRibbon)      << describe(views)          << describe(timeBar);
    // clang-format on
}

void TestCataloguePane::menusAnimateAsTheSettingSays()
{
    using enum Bars::MenuAnimation;
    const Bars::MenuAnimation expected[] = {AsDesktop, None, Fade, Fade, Slide, Slide, AsDesktop, AsDesktop};
    for (int digit = 0; digit < int(std::size(expected)); ++digit) {
        Program program;
        program.state.intMenAni = digit;
        QCOMPARE(program.create(PanKatAE).comBar02().menuAnimation(), expected[digit]);
    }
}

void TestCataloguePane::barsHoldTheRowsOfTheirTables()
{
    QFETCH(PanId, id);
    QFETCH(QStringList, ribbon);
    QFETCH(QStringList, views);
    QFETCH(QStringList, timeBar);
    Program program;
    const CommandBars &bars = program.create(id).comBar02();
    const RibbonBar &tabs = bars.ribbon();

    QCOMPARE(describe(tabs), ribbon);
    for (const BarControl *control : bars.controls()) {
        if (control->kind() == Bars::Kind::SplitButton)
            QCOMPARE(describe(control->entries()), describe(diagnosisKinds));
    }
    QCOMPARE(describe(tabs.rightSideControls()), QStringList(describe(viewPopup)));
    QCOMPARE(describe(tabs.rightSideControls().first()->entries()), views);
    const ToolBar *times = bars.toolBar("ID_Suche");
    QCOMPARE(times ? describe(times->controls()) : QStringList(), timeBar);

    std::vector<Row> letters;
    for (char16_t code = u'A'; code <= u'Z'; ++code)
        letters.push_back({code, "small", QChar(code), 0,
                           QString("Zeigt alle Einträge, die mit %1 beginnen").arg(QChar(code))});
    letters.push_back({142, "small", "Ä", 0, "Zeigt alle Einträge, die mit Ä beginnen"});
    letters.push_back({153, "small", "Ö", 0, "Zeigt alle Einträge, die mit Ö beginnen"});
    letters.push_back({154, "small", "Ü", 0, "Zeigt alle Einträge, die mit Ü beginnen"});
    QCOMPARE(describe(bars.toolBar("ID_ABC")->controls()), describe(letters));
}

void TestCataloguePane::eachPaneFollowsItsOwnSelectionFlag()
{
    constexpr bool State::*flags[] = {&State::blnMulMa1, &State::blnMulMa2, &State::blnMulMa3,
                                      &State::blnMulMa4, &State::blnMulMa5, &State::blnMulMa6,
                                      &State::blnMulMa7, &State::blnMulMa8, &State::blnMulMa9};
    for (std::size_t set = 0; set < std::size(flags); ++set) {
        Program program;
        program.state.*flags[set] = true;
        for (const PanId id : allPanes) {
            CataloguePane &pane = program.create(id);
            const bool multiple = id == allPanes[set] && id != PanKatTE;
            QCOMPARE(pane.repCont7().hasMultipleSelection(), multiple);
            QCOMPARE(pane.comBar02().control(KatCmd::MultipleSelection).isChecked(), multiple);
            if (const DatePicker *picker = pane.dtpDatu1()) {
                QCOMPARE(picker->multipleSelection(), multiple);
                QCOMPARE(picker->selectedDays(), multiple ? QList<QDate>() : QList{QDate::currentDate()});
            }
        }
    }
}

void TestCataloguePane::listFollowsTheSettings()
{
    Program program;
    const auto write = [&](const char *section, const char *key, const char *value) {
        IniWrSt(program.state.strIniPfa, section, key, value);
    };

    write("Layout", "KraZei", "70000");
    write("Layout", "FntFar", "rot");
    write("Katalog", "KatGrl", "abc");
    const ListView &unreadable = program.create(PanKatGE).repCont7();
    QCOMPARE(unreadable.previewLineCount(), 0);
    QCOMPARE(unreadable.textColor(), QColor(Qt::black));
    QCOMPARE(unreadable.gridLines(), Qt::Orientations());
    QVERIFY(unreadable.hasFixedRowHeight());
    QVERIFY(!unreadable.column(2).has(ListColumn::WordBreak));
    QVERIFY(!unreadable.isPreviewVisible());

    write("Layout", "FntGro", "12");
    write("Layout", "KraZei", "5");
    write("Layout", "FntFar", "65280"); // Beyond 16 bits.
    for (const char *key : {"KatGrl", "KatZei", "KatVor"})
        write("Katalog", key, "-1");
    for (const PanId id : allPanes) {
        const ListView &list = program.create(id).repCont7();
        QCOMPARE(list.font().pointSize(), 12);
        QCOMPARE(list.previewLineCount(), 5);
        QCOMPARE(list.textColor(), QColor(0, 255, 0));
        QCOMPARE(list.gridLines(), Qt::Horizontal | Qt::Vertical);
        QVERIFY(!list.hasFixedRowHeight());
        QVERIFY(list.column(2).has(ListColumn::WordBreak));
        QCOMPARE(list.isPreviewVisible(), id == PanKatGE);
    }
}

void TestCataloguePane::shadesEvenRowsOnRequest()
{
    Program program;
    program.state.lngFarZei = 0x00ff00;
    const auto shadedRows = [](ListView &list) {
        addRows(list);
        const QImage image = list.grab().toImage();
        QList<int> rows;
        for (int row = 0; row < list.rowCount(); ++row) {
            if (image.pixelColor(list.itemRect(row, 2).topRight() + QPoint(-4, 4)) == Qt::green)
                rows << row;
        }
        return rows;
    };

    ListView &diagnoses = program.show(PanKatDE).repCont7();
    QCOMPARE(shadedRows(diagnoses), {});
    program.state.blnKatMkr = true;
    QCOMPARE(shadedRows(diagnoses), QList({0, 2}));
    QCOMPARE(shadedRows(program.show(PanKatGE).repCont7()), {});
}

void TestCataloguePane::lateBuildEqualsBuildAtCreation()
{
    Program program;
    CataloguePane &pane = program.create(PanKatDE);
    QVERIFY(pane.children().isEmpty());

    const QList<QDate> days = {QDate(2024, 3, 3)};
    program.state.datBehTag = days;
    program.state.blnGrdGkp = true;
    IniWrSt(program.state.strIniPfa, "Katalog", "KatZei", "-1");
    program.show(pane);

    const auto *list = pane.findChild<ListView *>("repCont7");
    QVERIFY(list && list->isVisible());
    QVERIFY(!list->isGroupByBoxVisible());
    QVERIFY(list->hasFixedRowHeight());
    QCOMPARE(program.state.datBehTag, days);
    QVERIFY(program.create(PanKatGE).repCont7().isGroupByBoxVisible());
}

void TestCataloguePane::everythingStaysReachable_data()
{
    QTest::addColumn<PanId>("id");
    QTest::addColumn<int>("width");
    for (const PanId id : allPanes) {
        for (const int width : {220, 380, 500})
            QTest::addRow("%d at %d", toInt(id), width) << id << width;
    }
}

void TestCataloguePane::everythingStaysReachable()
{
    QFETCH(PanId, id);
    QFETCH(int, width);
    Program program;
    CataloguePane &pane = program.show(id, {width, 500});
    const auto place = [&](const QWidget *widget) {
        return QRect(widget->mapTo(&pane, QPoint()), widget->size());
    };

    // From top to bottom, each part across the whole width and right below the one before.
    const CommandBars &bars = pane.comBar02();
    const QWidget *parts[] = {&bars.ribbon(), bars.toolBar("ID_Suche"), pane.dtpDatu1(), &pane.repCont7(),
                              bars.toolBar("ID_ABC")};
    int top = 0;
    for (const QWidget *part : parts) {
        if (!part)
            continue;
        QCOMPARE(place(part), QRect(0, top, width, part->height()));
        top += part->height();
        for (const QWidget *child : part->findChildren<QWidget *>()) {
            if (child->isVisible() && child->focusPolicy() != Qt::NoFocus)
                QVERIFY2(place(part).contains(place(child)), qPrintable(child->accessibleName()));
        }
    }
    QCOMPARE(top, pane.height());
    QVERIFY(pane.repCont7().height() >= 120);
    QVERIFY(pane.repCont7().headerRect(4).right() < width);

    if (width < 380)
        return;
    for (const RibbonGroup &group : bars.ribbon().tabs().first().groups) {
        for (const BarControl *control : group.controls) {
            const auto *widget = pane.findChild<QWidget *>(QString::number(control->id()));
            QVERIFY2(widget && widget->isVisible(), QByteArray::number(control->id()));
        }
    }
    if (const DatePicker *picker = pane.dtpDatu1()) {
        const QDate today = QDate::currentDate();
        QCOMPARE(picker->firstMonth(), QDate(today.year(), today.month(), 1).addMonths(-1));
        QVERIFY(picker->monthCount() >= 2);
    }
}

void TestCataloguePane::layoutWaitsForPaneCreationAndScrollsWhenLow()
{
    Program program;
    CataloguePane &pane = program.show(PanKatGE);
    const QRect before = pane.repCont7().geometry();

    program.state.blnPanAuf = true;
    pane.setFixedSize(300, 500);
    QCOMPARE(pane.repCont7().geometry(), before);

    program.state.blnPanAuf = false;
    pane.setFixedSize(400, 250);
    QScrollBar *scrollBar = pane.findChild<QScrollArea *>()->verticalScrollBar();
    QTRY_VERIFY(scrollBar->isVisible());
    const int width = 400 - scrollBar->width();
    QTRY_COMPARE(pane.dtpDatu1()->geometry(), QRect(0, 0, width, 133));
    scrollBar->triggerAction(QScrollBar::SliderToMaximum);
    const QWidget *letters = pane.comBar02().toolBar("ID_ABC");
    const int lettersTop = 250 - letters->heightForWidth(width);
    QCOMPARE(letters->mapTo(&pane, QPoint()).y(), lettersTop);
    QCOMPARE(pane.repCont7().mapTo(&pane, QPoint()).y(), lettersTop - 72);
}

void TestCataloguePane::pickerShowsThisMonthInALargeFont()
{
    for (const int points : {11, 14}) {
        Program program;
        program.window.setFont(QFont(program.window.font().family(), points));
        const DatePicker &picker = *program.show(PanKatAE).dtpDatu1();
        QVERIFY(picker.dayRect(QDate::currentDate()).height() >= picker.fontMetrics().height() - 1);
    }
}

void TestCataloguePane::tabKeyPassesThroughThePane_data()
{
    QTest::addColumn<PanId>("id");
    QTest::addColumn<QString>("order");
    QTest::newRow("picker first") << PanKatLE << "ribbon dtpDatu1 repCont7 ID_ABC";
    QTest::newRow("list first, laboratory") << PanKatPE << "ribbon repCont7 dtpDatu1 ID_ABC";
    QTest::newRow("list first, remedies") << PanKatRE << "ribbon repCont7 dtpDatu1 ID_ABC";
    QTest::newRow("times") << PanKatTE << "ribbon ID_Suche repCont7 ID_ABC";
}

void TestCataloguePane::tabKeyPassesThroughThePane()
{
    QFETCH(PanId, id);
    Program program;
    CataloguePane &pane = program.show(id);
    const QStringList parts = {"ID_Suche", "dtpDatu1", "repCont7", "ID_ABC"};
    const auto focusedPart = [&]() -> QString {
        for (const QWidget *widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
            if (parts.contains(widget->objectName()))
                return widget->objectName();
        }
        return "ribbon";
    };

    QStringList visited;
    for (int step = 0; step < 100; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (!holdsFocus(pane))
            break;
        if (!visited.endsWith(focusedPart()))
            visited << focusedPart();
    }
    QTEST(visited.join(' '), "order");
    QVERIFY(program.outside->hasFocus());
}

void TestCataloguePane::keysActOnlyInsideThePane()
{
    Program program;
    CataloguePane &pane = program.show(PanKatAE);
    QList<int> reported;
    connect(&pane.comBar02(), &CommandBars::executed, this, [&](int id) { reported << id; });
    const auto pressFunctionKeys = [&] {
        for (int key = Qt::Key_F1; key <= Qt::Key_F12; ++key)
            QTest::keyClick(program.window.windowHandle(), Qt::Key(key));
    };

    pressFunctionKeys();
    QCOMPARE(reported, {});
    pane.repCont7().setFocus();
    pressFunctionKeys();
    QCOMPARE(reported, QList({101, 102, 103, 104, 105, 106, 108, 110, 111}));
}

void TestCataloguePane::reportsTabsAndEntriesUnderTheirGuards()
{
    Program program;
    program.state.blnMulMa4 = true;
    CataloguePane &single = program.show(PanKatDE);
    CataloguePane &multiple = program.show(PanKatGE);
    const QSignalSpy tabs(&single, &CataloguePane::tabChosen);
    const QSignalSpy notifications(&single, &CataloguePane::notify);

    program.state.blnBeschf = true;
    single.comBar02().ribbon().chooseTab(chainsTab);
    program.state.blnBeschf = false;
    for (BarControl *control : single.comBar02().controls())
        control->execute();
    QVERIFY(tabs.isEmpty() && notifications.isEmpty());
    QCOMPARE(program.state.udtSuKett, udtSuLeer);
    single.comBar02().ribbon().chooseTab(toInt(TabId::Eintraege));
    QCOMPARE(tabs.size(), 1);
    QCOMPARE(tabs[0][0].value<TabId>(), TabId::Eintraege);

    for (CataloguePane *pane : {&single, &multiple}) {
        const QSignalSpy entries(pane, &CataloguePane::entryChosen);
        addRows(pane->repCont7());
        doubleClickRow(pane->repCont7(), 1);
        QCOMPARE(pane->repCont7().selectedRows(), {1});
        QCOMPARE(entries.size(), pane == &single ? 1 : 0);
    }
}

void TestCataloguePane::markedDaysBecomeTheTreatmentDays()
{
    Program program;
    program.state.blnMulMa5 = true;
    program.state.blnBeschf = true; // Holds nothing back here.
    DatePicker &picker = *program.show(PanKatLE).dtpDatu1();
    const QList<QDate> &days = program.state.datBehTag;
    const QDate first = picker.firstMonth();
    const auto click = [&](int day, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(&picker, Qt::LeftButton, modifiers, picker.dayRect(first.addDays(day)).center());
    };

    click(2, Qt::NoModifier);
    click(3, Qt::ShiftModifier);
    click(9, Qt::ControlModifier);
    QCOMPARE(days, QList({first.addDays(2), first.addDays(3), first.addDays(9)}));

    const QDate sunday(2024, 3, 3);
    program.create(PanKatPE).dtpDatu1()->selectRange(sunday, sunday);
    QCOMPARE(days, {sunday});
    QCOMPARE(picker.selectedDays().size(), 3);
    QCOMPARE(picker.dayLook(sunday).textColor, QColor(255, 0, 0));

    program.state.blnPanAuf = true;
    click(5, Qt::NoModifier);
    QCOMPARE(days, {sunday});
    program.state.blnPanAuf = false;
    picker.clearSelection();
    QCOMPARE(days, {QDate::currentDate()});
}

void TestCataloguePane::shadesListedDaysOnRequest()
{
    Program program;
    program.state.lngMarFar = 0xB9EBFF;
    program.state.strMarTag = {
        {"1.3.2024", "0"}, {"2.3.2024", "-1"},    {},
        {"kein Tag", "0"}, {"3.3.2024", "False"}, {"4.3.2024", "?"},
    };
    const DatePicker &picker = *program.create(PanKatLE).dtpDatu1();
    const auto looks = [&] {
        QString text;
        for (int day = 1; day <= 5; ++day) {
            const DayLook look = picker.dayLook(QDate(2024, 3, day));
            text += look.backColor != QColor(255, 235, 185) ? '.' : look.bold ? 'B' : 's';
        }
        return text;
    };

    QCOMPARE(looks(), ".....");
    program.state.blnMarTag = true;
    QCOMPARE(looks(), ".sBs.");
}

void TestCataloguePane::filtersWriteTheSelectedTabsRecord()
{
    Program program;
    const State &state = program.state;
    CataloguePane &pane = program.create(PanKatDE);
    CommandBars &bars = pane.comBar02();
    bars.control(KatCmd::SearchEntries).setText("Husten");
    bars.control(KatCmd::SearchChains).setText(" Grippe");

    pane.FSuLe("Ä", 142);
    pane.FSuLe("B", 66);
    QCOMPARE(state.udtSuEint, typSuFil(typSuFil::InitialLetter, "B"));
    pane.FSuGr();
    QCOMPARE(state.udtSuEint, typSuFil(typSuFil::Group, "B"));
    QCOMPARE(state.udtSuKett, udtSuLeer);

    bars.ribbon().selectTab(chainsTab);
    pane.FSuch();
    QCOMPARE(state.udtSuKett, typSuFil(typSuFil::Term, " Grippe"));
    QCOMPARE(bars.control(KatCmd::SearchChains).text(), "");
    pane.FSuAu();
    QCOMPARE(state.udtSuKett, udtSuLeer);
    QCOMPARE(state.udtSuEint.text, "B");
    QCOMPARE(bars.control(KatCmd::SearchEntries).text(), "Husten");
    QVERIFY(bars.control(142).isChecked() && bars.control(66).isChecked());

    // Another pane writes the same record, even if the letter has no button.
    program.create(PanKatAE).FSuLe("ß", 225);
    QCOMPARE(state.udtSuEint.text, "ß");

    bars.ribbon().clearSelection();
    pane.FSuLe("C", 67);
    pane.FSuch();
    pane.FSuAu();
    QCOMPARE(state.udtSuEint.text, "ß");
    QCOMPARE(state.udtSuKett, udtSuLeer);
}

using Filter = std::function<void(CataloguePane &)>;

void TestCataloguePane::filtersFocusTheListOrNotify_data()
{
    QTest::addColumn<PanId>("id");
    QTest::addColumn<int>("tab");
    QTest::addColumn<Filter>("filter");
    QTest::addColumn<QVariantList>("notification");

    const auto notFound = [](const QString &article, const QString &what) {
        return QVariantList{what + " nicht gefunden",
                            article + " von Ihnen gesuchte " + what + ", konnte nicht gefunden werden", 801};
    };
    const Filter letter = [](CataloguePane &pane) { pane.FSuLe("M", 77); };
    const Filter group = &CataloguePane::FSuGr;
    const Filter term = &CataloguePane::FSuch;
    QTest::newRow("letter") << PanKatTE << 9171 << letter << notFound("Die", "Eintrag");
    QTest::newRow("group") << PanKatBE << 9170 << group << notFound("Die", "Eintrag");
    QTest::newRow("chain") << PanKatME << 9171 << term << notFound("Der", "Eintrag");
    QTest::newRow("template") << PanKatTE << 9170 << term << notFound("Der", "Eintrag");
    QTest::newRow("patient") << PanKatTE << 9171 << term << notFound("Der", "Patient");
    QTest::newRow("cancel") << PanKatAE << 9170 << Filter(&CataloguePane::FSuAu) << QVariantList();
}

void TestCataloguePane::filtersFocusTheListOrNotify()
{
    QFETCH(PanId, id);
    QFETCH(int, tab);
    QFETCH(Filter, filter);
    QFETCH(QVariantList, notification);
    Program program;
    CataloguePane &pane = program.show(id);
    pane.comBar02().ribbon().selectTab(tab);
    QSignalSpy notifications(&pane, &CataloguePane::notify);

    filter(pane);
    QCOMPARE(notifications.value(0), notification);
    QCOMPARE(holdsFocus(pane.repCont7()), notification.isEmpty());

    // Rows that arrive while the filter lets pending events run count as found.
    notifications.clear();
    program.outside->setFocus();
    BarControl &field =
        pane.comBar02().control(tab == chainsTab ? KatCmd::SearchChains : KatCmd::SearchEntries);
    field.setText("Rat");
    QMetaObject::invokeMethod(
        &pane, [&] { addRows(pane.repCont7()); }, Qt::QueuedConnection);
    filter(pane);
    QVERIFY(notifications.isEmpty());
    QVERIFY(holdsFocus(pane.repCont7()));
    QCOMPARE(field.text(), "Rat");
}

void TestCataloguePane::filtersLeaveTheFocusAloneWhileTheListIsHidden()
{
    Program program;
    CataloguePane &pane = program.show(PanKatAE);
    addRows(pane.repCont7());
    pane.hide();
    program.state.blnGlDbug = true;
    MessageLog log;

    pane.FSuLe("M", 77);
    pane.FSuGr();
    pane.FSuch();
    pane.FSuAu();
    QCOMPARE(program.window.focusWidget(), program.outside);
    QCOMPARE(QStringList(log.messages).replaceInStrings(QRegularExpression(":.*"), {}),
             QStringList({"FSuLe 5", "FSuGr 5", "FSuch 5", "FSuAu 5"}));
}

void TestCataloguePane::timesStayInOrder_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("in order, end") << 1 << "08:00-12:00"
                                   << "08:00-12:00";
    QTest::newRow("in order, start") << 2 << "08:00-12:00"
                                     << "08:00-12:00";
    QTest::newRow("equal, end") << 1 << "08:45-08:45"
                                << "08:45-09:00";
    QTest::newRow("equal, start") << 2 << "08:45-08:45"
                                  << "08:30-08:45";
    QTest::newRow("reversed, end") << 1 << "10:45-08:15"
                                   << "10:45-11:00";
    QTest::newRow("reversed, start") << 2 << "13:15-07:00"
                                     << "06:45-07:00";
    QTest::newRow("last item") << 1 << "22:45-08:15"
                               << "22:30-22:45";
    QTest::newRow("first item") << 2 << "08:00-06:00"
                                << "06:00-06:15";
    QTest::newRow("neither") << 3 << "10:00-09:00"
                             << "10:00-09:00";
}

void TestCataloguePane::timesStayInOrder()
{
    QFETCH(int, which);
    QFETCH(QString, before);
    Program program;
    CataloguePane &pane = program.create(PanKatTE);
    BarControl &start = pane.comBar02().control(KatCmd::StartTime);
    BarControl &end = pane.comBar02().control(KatCmd::EndTime);
    const auto range = [&] { return start.text() + '-' + end.text(); };
    QCOMPARE(range(), "08:00-08:15");

    start.setCurrentIndex(int(start.items().indexOf(BarControl::Item{before.first(5)})));
    end.setCurrentIndex(int(end.items().indexOf(BarControl::Item{before.last(5)})));
    pane.FZeit(CataloguePane::GivesWay(which));
    QTEST(range(), "after");
}

PRAXIS_TEST_MAIN(TestCataloguePane)

#include "tst_cataloguepane.moc"
