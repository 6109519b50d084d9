#include "commands/smenu.h"
#include "commands/toolbars.h"
#include "controls/bars/commandbars.h"
#include "controls/images/imagemanager.h"
#include "platform/paths.h"
#include "settings/basreg.h"
#include "settings/settingsreader.h"
#include "state/state.h"
#include "support/testing.h"

#include <QPushButton>
#include <QSignalSpy>

#include <algorithm>

namespace {

/// What SMenu works on, with the built program folder and an empty settings file of its own.
struct Surface
{
    Surface()
    {
        state.programFolder = programPath(builtProgramFolder());
        state.strIniPfa = programPath(home.path("praxis.ini"));
    }

    void build() { SMenu(state, SMeLi(), bars, images, btnDatu1); }
    /// Makes the home the program folder, which so lacks all its files.
    void leaveProgramFolder() { state.programFolder = programPath(home.path()); }

    TemporaryHome home;
    State state;
    ImageManager images;
    CommandBars bars;
    QPushButton btnDatu1;
};

QImage pictureOf(const QIcon &icon, qreal scale = 1)
{
    return icon.pixmap(icon.availableSizes().value(0), scale).toImage();
}

bool isBlank(const QImage &picture)
{
    QImage blank = picture;
    blank.fill(Qt::transparent);
    return picture == blank;
}

template<typename Predicate>
QList<int> actionsWhere(const ActionTable &actions, Predicate predicate)
{
    QList<int> ids;
    std::ranges::copy_if(actions.ids(), std::back_inserter(ids), predicate);
    return ids;
}

} // namespace

class TestSMenu : public QObject
{
    Q_OBJECT

private slots:
    void buildsTheWholeSurface();
    void largeButtonsFollowTheSystemFont();
    void startStates_data();
    void startStates();
    void keysDoWhatTheTabsPromise();
    void toolTipsComeFromTheFile();
    void shippedToolTipsCoverTabsAndRightSideButtons();
    void searchFieldFollowsItsSetting_data();
    void searchFieldFollowsItsSetting();
    void filtersSurroundTheDay_data();
    void filtersSurroundTheDay();
    void everyImageInUseHasAPicture();
    void neighboursCanBeToldApart();
    void aMissingStripSparesTheRest();
};

void TestSMenu::buildsTheWholeSurface()
{
    Surface surface;
    surface.build();
    const CommandBars &bars = surface.bars;
    const RibbonBar &ribbon = bars.ribbon();

    QList<int> tabIds;
    int groups = 0;
    int controls = 0;
    for (const RibbonTab &tab : ribbon.tabs()) {
        tabIds.append(tab.id);
        QCOMPARE(tab.caption, QString("Ribbon Tab #%1").arg(tabIds.size()));
        groups += tab.groups.size();
        for (const RibbonGroup &group : tab.groups)
            controls += group.controls.size();
    }
    QCOMPARE(tabIds, QList({9110, 9111, 9120, 9122, 9121, 9123, 9124, 9130, 9131, 9132, 9133,
                            9140, 9141, 9142, 9143, 9150, 9151, 9160, 9161, 9170, 9171}));
    QCOMPARE(groups, 75);
    QCOMPARE(controls, 230);
    QCOMPARE(ribbon.applicationButton()->entries().size(), 11);
    QCOMPARE(ribbon.applicationMenuFooter()->caption(), "Beenden");
    QCOMPARE(ribbon.quickAccessControls().size(), 3);
    QCOMPARE(bars.toolBar("ID_Suche")->controls().size(), 27);
    QCOMPARE(bars.toolBar("ID_ABC")->controls().size(), 30);
    QCOMPARE(bars.keyBindings().size(), 37);
    QCOMPARE(bars.actionTable().ids().size(), 132);

    const BarControl &templates = bars.control(73411);
    QCOMPARE(templates.items().size(), 17);
    QCOMPARE(templates.items().first().text, "Rezept DIN A6 hoch blau");
    QCOMPARE(templates.currentIndex(), -1);

    QVERIFY(bars.statusBar().isVisibleTo(&bars));
    QCOMPARE(bars.statusBar().panes().size(), 4);
    const QRegularExpression longDate(R"(^(\w+tag|Mittwoch), \d\d\.\d\d\.\d{4}$)");
    QVERIFY(bars.statusBar().panes().first().text.contains(longDate));
}

void TestSMenu::largeButtonsFollowTheSystemFont()
{
    for (const auto &[smallFont, width] : {std::pair(true, 70), std::pair(false, 90)}) {
        Surface surface;
        surface.state.blnKlSchr = smallFont;
        surface.build();
        QCOMPARE(surface.state.intBtnBre, width);
        QCOMPARE(surface.bars.control(73101).width(), width);
        QCOMPARE(surface.bars.control(73914).width(), width); // a balance box
    }
}

void TestSMenu::startStates_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<QList<int>>("checked");

    QTest::newRow("blue") << 1 << QList{2307};
    QTest::newRow("aqua") << 4 << QList{2310};
    QTest::newRow("below the first") << 0 << QList<int>();
    QTest::newRow("beyond the last") << 5 << QList<int>();
}

void TestSMenu::startStates()
{
    QFETCH(int, scheme);
    QFETCH(QList<int>, checked);
    Surface surface;
    surface.state.intPrgLay = scheme;
    surface.build();

    const ActionTable &actions = surface.bars.actionTable();
    QCOMPARE(actionsWhere(actions, [&](int id) { return actions.isChecked(id); }), checked);
    QCOMPARE(actionsWhere(actions, [&](int id) { return !actions.isEnabled(id); }),
             QList({73107, 73707, 73907, 74007, 6232, 6233, 73606, 74306}));
}

void TestSMenu::keysDoWhatTheTabsPromise()
{
    Surface surface;
    surface.build();
    RibbonBar &ribbon = surface.bars.ribbon();
    surface.bars.show();
    QVERIFY(QTest::qWaitForWindowActive(&surface.bars));

    const QList<RibbonTab> tabs = ribbon.tabs();
    const QRegularExpression promise(R"(^\(Strg\+(.)\) )");
    for (const RibbonTab &tab : tabs.first(17)) {
        for (const RibbonTab &other : tabs)
            ribbon.setTabVisible(other.id, other.id == tab.id);
        const QString letter = promise.match(tab.toolTip).captured(1);
        QCOMPARE(letter.size(), 1);
        QTest::keyClick(&surface.bars, Qt::Key(letter[0].unicode()), Qt::ControlModifier);
        QCOMPARE(ribbon.selectedTab().value_or(0), tab.id);
    }

    // "F3" on a button is only a text: the key has a command of its own.
    const QSignalSpy executed(&surface.bars, &CommandBars::executed);
    QTest::keyClick(&surface.bars, Qt::Key_F3);
    QCOMPARE(executed, QList<QVariantList>{{103}});
}

void TestSMenu::toolTipsComeFromTheFile()
{
    Surface surface;
    surface.leaveProgramFolder();
    for (const int id : {9131, 9170, 8123, 6236, 73313, 2201, 75005})
        IniWrSt(surface.state.programFolder + "\\Optionen.ini", "ToolTips", QString::number(id), "Datei");
    surface.build();

    const RibbonBar &ribbon = surface.bars.ribbon();
    QCOMPARE(ribbon.tab(9131).toolTip, "(Strg+P) Datei");
    QCOMPARE(ribbon.tab(9110).toolTip, "(Strg+P) ");
    QCOMPARE(ribbon.tab(9170).toolTip, "Datei");
    QCOMPARE(ribbon.tab(9171).toolTip, "");

    const std::pair<int, QStringList> expectations[] = {
        {8123, {"Datei"}},
        {8125, {""}},
        {6236, {"Datei", "Datei"}},         // on two tabs
        {73313, {"Datei"}},                 // replaces its own
        {73911, {"Saldo aller Buchungen"}}, // keeps its own
        {2201, {"", ""}},                   // in the menu and the quick-access bar
        {75005, {"Geben Sie bitte hier Ihre Suchanfrage ein"}},
    };
    for (const auto &[id, expected] : expectations) {
        QStringList toolTips;
        for (const BarControl *control : surface.bars.controls()) {
            if (control->id() == id)
                toolTips.append(control->toolTip());
        }
        QCOMPARE(toolTips, expected);
    }
}

void TestSMenu::shippedToolTipsCoverTabsAndRightSideButtons()
{
    Surface surface;
    surface.build();

    const RibbonBar &ribbon = surface.bars.ribbon();
    for (const RibbonTab &tab : ribbon.tabs())
        QVERIFY2(!tab.toolTip.isEmpty() && !tab.toolTip.endsWith(' '), qPrintable(tab.caption));
    for (const BarControl *control : ribbon.rightSideControls())
        QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->caption()));
    QCOMPARE(ribbon.tab(9151).toolTip, "(Strg+G) Laboraufträge"); // the file is in the right code page
}

void TestSMenu::searchFieldFollowsItsSetting_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<int>>("combos");
    QTest::addColumn<QString>("field");

    QTest::newRow("first") << "Suche7"
                           << "1" << QList{74212} << "Betreff";
    QTest::newRow("last") << "Suche1"
                          << "6" << QList{73116} << "Mandant";
    QTest::newRow("one key for two") << "Suche4"
                                     << "3" << QList{73917, 74017} << "Kontonummer";
    for (const char *value : {"", "0", "7", "-1", "-2147483648", "zwei"})
        QTest::addRow("\"%s\"", value) << "Suche1" << value << QList{73116} << "";
}

void TestSMenu::searchFieldFollowsItsSetting()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QList<int>, combos);
    QFETCH(QString, field);
    Surface surface;
    IniWrSt(surface.state.strIniPfa, "System", key, value);
    surface.build();

    for (const BarControl *control : surface.bars.toolBar("ID_Suche")->controls()) {
        if (control->kind() == Bars::Kind::ComboBox)
            QCOMPARE(control->text(), combos.contains(control->id()) ? field : QString());
    }
}

void TestSMenu::filtersSurroundTheDay_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<int>("week");

    QTest::newRow("New Year on a Saturday") << "01.01.2022" << 1;
    QTest::newRow("the Sunday after it") << "02.01.2022" << 2;
    QTest::newRow("end of a week begun by New Year") << "07.01.2023" << 1;
    QTest::newRow("end of an ordinary year") << "31.12.2025" << 53;
    QTest::newRow("end of the longest year") << "31.12.2028" << 54;
}

void TestSMenu::filtersSurroundTheDay()
{
    QFETCH(QString, day);
    QFETCH(int, week);
    const QDate today = QDate::fromString(day, "dd.MM.yyyy");
    Surface surface;
    addSearchToolBar(surface.bars, SettingsReader(surface.state, "SMenu"), today);

    using Items = QList<BarControl::Item>;
    QCOMPARE(surface.bars.control(75018).text(), day);
    QCOMPARE(surface.bars.control(75019).items(),
             Items({{"Letzte Woche", week - 1}, {"Diese Woche", week}, {"Nächste Woche", week + 1}}));

    const Items months = surface.bars.control(75020).items();
    QCOMPARE(months.size(), 12);
    QCOMPARE(months[2], BarControl::Item({"März", 3}));

    const Items years = surface.bars.control(75021).items();
    QCOMPARE(years.size(), 12);
    QCOMPARE(years[10], BarControl::Item({day.right(4), today.year()}));
}

void TestSMenu::everyImageInUseHasAPicture()
{
    Surface surface;
    surface.build();

    QList<int> ids = {
        700,   701,   705, 713, 716, 726, 743, 749, // modules
        712,   720,   727, 732, 733, 735, 738,      // panes
        401,   524,   525, 531, 533,                // the catalogues' ribbons
        579,   580,   581, 583, 646, 648, 667,      // trees
        505,   510,   511,                          // column headers
        801,   803,                                 // notifications
        13001, 13020,                               // colours
    };
    for (const BarControl *control : surface.bars.controls()) {
        if (control->image() == 0)
            continue;
        ids.append(control->image());
        if (control != surface.bars.ribbon().applicationButton())
            QCOMPARE(pictureOf(control->icon()).width(), control->isLarge() ? 32 : 16);
    }
    for (const int id : ids) {
        for (const qreal scale : {1, 2})
            QVERIFY2(!isBlank(pictureOf(surface.images.icon(id), scale)), qPrintable(QString::number(id)));
    }
    QCOMPARE(pictureOf(surface.btnDatu1.icon()), pictureOf(surface.images.icon(589)));
}

void TestSMenu::neighboursCanBeToldApart()
{
    Surface surface;
    surface.build();

    QList<QList<BarControl *>> neighbourhoods = {surface.bars.toolBar("ID_ABC")->controls(),
                                                 surface.bars.ribbon().applicationButton()->entries()};
    for (const RibbonTab &tab : surface.bars.ribbon().tabs()) {
        neighbourhoods.emplace_back();
        for (const RibbonGroup &group : tab.groups)
            neighbourhoods.last().append(group.controls);
    }
    for (const QList<BarControl *> &controls : neighbourhoods) {
        for (const BarControl *a : controls) {
            for (const BarControl *b : controls) {
                QVERIFY2(a->image() == b->image() || pictureOf(a->icon()) != pictureOf(b->icon()),
                         qPrintable(QString("%1 and %2").arg(a->image()).arg(b->image())));
            }
        }
    }
}

void TestSMenu::aMissingStripSparesTheRest()
{
    Surface surface;
    surface.leaveProgramFolder();
    QVERIFY(QDir(surface.home.path()).mkdir("Skins"));
    const QString onlyStrip = "Skins/IC_32_180_AL.png";
    QVERIFY(QFile::copy(builtProgramFolder() + '/' + onlyStrip, surface.home.path(onlyStrip)));
    surface.build();

    QVERIFY(surface.bars.control(73112).icon().isNull());
    QVERIFY(!isBlank(pictureOf(surface.bars.control(73101).icon())));
    QCOMPARE(surface.bars.toolBar("ID_ABC")->controls().size(), 30);
}

PRAXIS_TEST_MAIN(TestSMenu)
#include "tst_smenu.moc"
