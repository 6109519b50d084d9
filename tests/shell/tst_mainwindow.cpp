#include "runningprogram.h"

#include "catalogues/cataloguepane.h"
#include "controls/basic/textfield.h"
#include "controls/calendar/calendarview.h"
#include "controls/list/listview.h"
#include "controls/navigation/treeview.h"
#include "controls/theme/theme.h"
#include "lists/frmdpliun.h"
#include "shell/frames.h"
#include "shell/moduleforms.h"
#include "shell/recordentrybar.h"
#include "shell/viewswitch.h"
#include "shell/viewtable.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <map>

namespace {

/// The view-dependent controls that show, by name.
QString shownControls(RunningProgram &program)
{
    QStringList shown;
    for (const char *name :
         {"calCont1", "dtpDatu7", "frmRahm1", "frmRahm2", "frmRahm3", "frmRahm4", "frmRahm5",
          "repCont1", "repCont2", "repCont3", "repCont4", "repCont5", "repCont6", "repCont8",
          "trvList1", "trvList2", "txtDeta2", "txtDeta4", "txtReTex", "ID_ABC",   "ID_Suche"}) {
        for (const QWidget *control : program.window().findChildren<QWidget *>(name)) {
            if (control->isVisible())
                shown << name;
        }
    }
    return shown.join(' ');
}

/// The captions of the columns that take room.
QStringList shownCaptions(const ListView &list)
{
    QStringList captions;
    for (const ListColumn &column : list.columns()) {
        if (!list.headerRect(column.item).isEmpty())
            captions.append(column.caption);
    }
    return captions;
}

/// The open panes but the navigation pane, by id.
QString openPanes(RunningProgram &program)
{
    QStringList open;
    for (const int id : {9403, 9405, 9406, 9407, 9501, 9502, 9503, 9504, 9505, 9506, 9507, 9508, 9509}) {
        if (!program.window().dcpDoc01->pane(id).isClosed())
            open << QString::number(id);
    }
    return open.join(' ');
}

/// The lists that views give columns of their own.
QList<ListView *> sharedLists(RunningProgram &program)
{
    const Lists lists = program.forms().lists();
    return {&lists.repCont1, &lists.repCont5, &lists.repCont6};
}

/// Where Tab, or Shift+Tab, stops on its way round from the module's item; nothing if it never comes back.
QWidgetList goRound(RunningProgram &program, Qt::Key key)
{
    QWidgetList stops;
    program.moduleItem(program.state().lngAktMod)->setFocus();
    while (!stops.contains(QApplication::focusWidget())) {
        stops << QApplication::focusWidget();
        QTest::keyClick(stops.last(), key);
    }
    return QApplication::focusWidget() == stops.first() ? stops : QWidgetList();
}

QList<int> visibleTabs(RunningProgram &program)
{
    QList<int> ids;
    for (const RibbonTab &tab : program.ribbon().tabs()) {
        if (tab.isVisible)
            ids << tab.id;
    }
    return ids;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void viewShowsItsControlsAndPanes_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("controls");
        QTest::addColumn<QString>("panes");
        const auto row = [](int view, const char *controls, const char *panes = "") {
            QTest::addRow("%d", view) << view << controls << panes;
        };
        row(9100, "");
        row(9110, "repCont2 trvList1 ID_ABC");
        row(9111, "repCont2");
        row(9120, "repCont5 txtDeta2 txtDeta4", "9403");
        row(9121, "repCont6 txtDeta2 txtDeta4", "9406 9507");
        row(9122, "frmRahm1 frmRahm2 repCont3 repCont6 txtDeta2 txtDeta4",
            "9403 9405 9501 9502 9503 9504 9505");
        row(9123, "frmRahm4 repCont5 txtDeta2 txtDeta4 txtReTex", "9403 9508");
        row(9124, "frmRahm3 txtDeta2 txtDeta4", "9403");
        row(9130, "repCont4");
        row(9131, "repCont1 ID_Suche");
        row(9132, "repCont1");
        row(9133, "repCont1");
        row(9140, "calCont1 dtpDatu7", "9506");
        row(9141, "frmRahm1 repCont1");
        row(9142, "calCont1 dtpDatu7", "9506");
        row(9143, "calCont1 dtpDatu7", "9506");
        row(9150, "repCont5 repCont6", "9403 9407 9509");
        row(9151, "repCont5 repCont6", "9403 9509");
        row(9160, "");
        row(9161, "");
        row(9170, "repCont8 trvList2 ID_ABC");
        row(9171, "repCont8 trvList2 ID_ABC ID_Suche");
    }

    /// Once by a switch from the fullest view, and once as the view that the program starts in.
    void viewShowsItsControlsAndPanes()
    {
        QFETCH(int, view);
        QFETCH(QString, controls);
        QFETCH(QString, panes);
        RunningProgram program(
            {{"System", "StaSei", "0"}, {"Layout", "SuPost", "-1"}, {"Layout", "SuKett", "-1"}});
        program.goTo(TabId::Patientenrechnung);
        program.goTo(TabId{view});

        for (int run = 0; run < 2; ++run) {
            if (run == 1)
                program.restart();
            QCOMPARE(toInt(program.state().lngAktAns), view);
            QCOMPARE(program.ribbon().selectedTab().value_or(9100), view);
            QCOMPARE(program.ribbon().isMinimized(), view == 9100);
            for (const int tab : visibleTabs(program))
                QCOMPARE(tab / 10, view / 10);
            QCOMPARE(shownControls(program), controls);
            QCOMPARE(openPanes(program), panes);
        }
        QCOMPARE(program.messages, QStringList());
    }

    void aSwitchGivesAViewTheColumnsThatItStartsWith()
    {
        RunningProgram program({{"System", "StaSei", "0"}});
        const auto columns = [&program] {
            QStringList layouts;
            for (const ListView *list : sharedLists(program))
                layouts << list->layoutText();
            return layouts;
        };
        for (const View &view : allViews()) {
            program.goTo(view.id);
            program.restart();
            const QStringList atStart = columns();
            program.goTo(TabId::Startseite);
            for (ListView *list : sharedLists(program))
                list->setColumns({});
            program.goTo(view.id);
            QVERIFY2(columns() == atStart, qPrintable(QString::number(toInt(view.id))));
        }
    }

    void aListShowsNoColumnsOfAnotherView()
    {
        RunningProgram program;
        ListView &list = *program.forms().listPane().repCont5;
        program.goTo(TabId::Uebersicht);
        QVERIFY(list.columns().isEmpty());
        for (const TabId view : {TabId::Laborauftraege, TabId::Belege, TabId::Laborberichte}) {
            program.goTo(view);
            const QList<ListColumn> columns = list.columns();
            const auto resizable = std::ranges::find_if(
                columns, [](const ListColumn &column) { return column.has(ListColumn::Resizable); });
            list.setColumnWidth(resizable->item, 77);
            emit program.window().comBar01->executed(CmdId::SaveLayout);
            const QString layout = list.layoutText();

            program.goTo(TabId::Uebersicht);
            QVERIFY(list.isVisible());
            QVERIFY2(list.columns().isEmpty(), qPrintable(QString::number(toInt(view))));
            program.goTo(view);
            QCOMPARE(list.layoutText() == layout, view != TabId::Belege);
        }
    }

    void eachViewGivesItsListsTheirColumns()
    {
        // The first caption that shows, of each list in view; "-" for a list without columns.
        const std::map<int, QString> expected = {
            {9110, "repCont2 Kurzbezeichnung"},
            {9111, "repCont2 Kurzbezeichnung"},
            {9120, "repCont5 -"},
            {9121, "repCont6 Datum"},
            {9122, "repCont3 Rechnung, repCont6 Datum"},
            {9123, "repCont5 Datum"},
            {9130, "repCont4 Rechnung"},
            {9131, "repCont1 Rechnung"},
            {9132, "repCont1 Datum"},
            {9133, "repCont1 Datum"},
            {9141, "repCont1 Betreff"},
            {9150, "repCont5 Auftrag, repCont6 Ident"},
            {9151, "repCont5 Auftrag, repCont6 Ident"},
            {9170, "repCont8 Bezeichnung"},
            {9171, "repCont8 Bezeichnung"},
        };
        RunningProgram program;
        QList<View> views(allViews().begin(), allViews().end());
        for (int round = 0; round < 2; ++round) {
            for (const View &view : views) {
                program.goTo(view.id);
                QStringList lists;
                for (ListView *list :
                     program.window().findChildren<ListView *>(QRegularExpression("^repCont[1-68]$"))) {
                    if (!list->isVisible())
                        continue;
                    const QStringList captions = shownCaptions(*list);
                    lists << list->objectName() + ' ' + (captions.isEmpty() ? "-" : captions.first());
                }
                lists.sort();
                const auto row = expected.find(toInt(view.id));
                QCOMPARE(lists.join(", "), row == expected.end() ? QString() : row->second);
            }
            std::ranges::reverse(views);
        }
        QCOMPARE(program.messages, QStringList());
    }

    void saveLayoutKeepsTheLayoutOfTheViewsList()
    {
        const std::map<int, QString> expected = {
            {9110, "RepCo1"}, {9111, "RepCo1"}, {9122, "RepCo8"}, {9130, "RepCo2"},  {9131, "RepCo3"},
            {9132, "RepCo4"}, {9133, "RepCo4"}, {9141, "RepCo9"}, {9150, "RepCo5a"}, {9151, "RepCo5c"},
        };
        const QStringList sections = {"RepCo1",  "RepCo2",  "RepCo3", "RepCo4",
                                      "RepCo5a", "RepCo5c", "RepCo8", "RepCo9"};
        RunningProgram program;
        for (const View &view : allViews()) {
            program.goTo(view.id);
            for (const QString &section : sections)
                IniWrSt(program.state().strIniPfa, section, "SSpLa" + section.mid(5), "");
            emit program.window().comBar01->executed(CmdId::SaveLayout);
            QStringList written;
            for (const QString &section : sections) {
                if (!program.setting(section, "SSpLa" + section.mid(5)).isEmpty())
                    written << section;
            }
            const auto row = expected.find(toInt(view.id));
            QCOMPARE(written.join(' '), row == expected.end() ? QString() : row->second);
        }
    }

    void lineWrapBreaksTheViewsColumns_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<QList<int>>("items"); // One for each of the six lists; 0 for none.
        QTest::newRow("Rechnungen") << 9130 << QList{0, 2, 11, 6, 0, 0};
        QTest::newRow("Kassenbuch") << 9133 << QList{2, 2, 11, 6, 0, 0};
        QTest::newRow("Terminliste") << 9141 << QList{4, 2, 11, 6, 0, 0};
        QTest::newRow("Belege") << 9123 << QList{0, 2, 11, 6, 54, 0};
        QTest::newRow("Laborauftraege") << 9151 << QList{0, 2, 11, 6, 5, 0};
        QTest::newRow("Ketten") << 9171 << QList{0, 2, 11, 6, 0, 2};
    }

    void lineWrapBreaksTheViewsColumns()
    {
        QFETCH(int, view);
        RunningProgram program;
        program.goTo(TabId::Laborberichte);
        program.goTo(TabId::Buchungsjournal);
        program.goTo(TabId{view});
        emit program.window().comBar01->executed(CmdId::Pagebreak);

        QList<int> items;
        for (const ListView *list : program.forms().lookControls().ordinaryLists()) {
            items << 0;
            for (const ListColumn &column : list->columns())
                items.last() += column.has(ListColumn::WordBreak) ? column.item : 0;
        }
        QTEST(items, "items");
        QCOMPARE(program.messages, QStringList());
    }

    void everySetUpFindsTheColumnsThatItNames()
    {
        QList<RunningProgram::Setting> settings = {{"Layout", "GrdZei", "-1"}};
        for (const char *key : {"KrSteu", "FakAnz", "ZeiAnz", "ManAnz"})
            settings.append({"Layout", key, "-1"});
        settings.append({"System", "GesAn2", "-1"});
        RunningProgram program(settings);
        for (const View &view : allViews()) {
            program.goTo(view.id);
            for (int toggle = 0; toggle < 2; ++toggle)
                emit program.window().comBar01->executed(CmdId::Pagebreak);
        }
        QCOMPARE(program.messages, QStringList());
    }

    void eachSearchBarHasItsOwnSetting()
    {
        const std::pair<const char *, int> settings[] = {{"SuAdre", 9110}, {"SuMand", 9111}, {"SuRech", 9130},
                                                         {"SuPost", 9131}, {"SuBuch", 9132}, {"SuKass", 9133},
                                                         {"SuTerm", 9141}, {"SuLaBe", 9150}, {"SuLaAu", 9151},
                                                         {"SuEint", 9170}, {"SuKett", 9171}};
        for (const auto &[key, expected] : settings) {
            RunningProgram program({{"Layout", key, "-1"}});
            QList<int> views;
            for (const View &view : allViews()) {
                program.goTo(view.id);
                if (program.window().comBar01->toolBar("ID_Suche")->isVisible())
                    views << toInt(view.id);
            }
            QCOMPARE(views, {expected});
        }
    }

    void aCatalogueArrivesAtTheTopWithItsList()
    {
        RunningProgram program({{"GUI", "Pane01", "0"}});
        frmMain &window = program.window();
        window.resize(1400, 1000);
        program.goTo(TabId::Krankenblatt);
        auto &pane = static_cast<CataloguePane &>(program.forms().form(PanId::PanKatAE));
        const QPoint top = window.mainArea->mapTo(&window, QPoint(window.mainArea->width() / 2, 5));
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, pane.mapTo(&window, QPoint(50, -10)));
        QTest::mouseMove(window.windowHandle(), top);
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, top);

        QTRY_VERIFY(pane.width() > 1000);
        QTRY_VERIFY(pane.rect().contains(pane.repCont7().mapTo(&pane, pane.repCont7().rect().bottomRight())));
    }

    void mainAreaFollowsTheWindow()
    {
        RunningProgram program;
        const frmMain &window = program.window();
        program.goTo(TabId::Adressen);
        QCOMPARE(window.repCont2->geometry(), window.mainArea->rect());

        program.goTo(TabId::Patientenrechnung);
        program.window().resize(1000, 700);
        QTRY_COMPARE(window.frmRahm2->geometry().bottomRight(), window.mainArea->rect().bottomRight());
        QCOMPARE(window.repCont6->y(), window.frmRahm1->height());
        QCOMPARE(window.repCont6->geometry().bottom() + 1, window.frmRahm2->y());

        program.window().resize(1, 1);
        QTRY_COMPARE(window.repCont6->width(), window.mainArea->width());

        // While the program is busy the area is laid out when the work is done, not at each resize.
        program.state().blnBeschf = true;
        program.window().resize(900, 600);
        QTRY_VERIFY(window.mainArea->width() > window.repCont6->width());
        QTest::qWait(50);
        QVERIFY(window.mainArea->width() > window.repCont6->width());
    }

    void theWorkspaceShowsWhereNoControlCoversIt()
    {
        RunningProgram program;
        frmMain &window = program.window();
        // As the window shows it, with what lies behind.
        const auto colourAt = [&window](const QWidget *widget, QPoint point) {
            return window.grab({widget->mapTo(&window, point), QSize(1, 1)}).toImage().pixelColor(0, 0);
        };
        program.goTo(TabId::Uebersicht);
        QCOMPARE(colourAt(window.mainArea, window.mainArea->rect().center()),
                 Theme::color(Theme::Role::Workspace));

        // The frames fill their own background, and those that fill the area take all of it.
        program.goTo(TabId::Patientenrechnung);
        QCOMPARE(colourAt(window.frmRahm2, {2, 2}), window.frmRahm2->palette().color(QPalette::Window));
        QVERIFY(window.frmRahm2->palette().color(QPalette::Window) != Theme::color(Theme::Role::Workspace));
        for (const auto &[view, frame] :
             {std::pair(TabId::Dokumente, window.frmRahm3), {TabId::Belege, window.frmRahm4}}) {
            program.goTo(view);
            QCOMPARE(frame->geometry(), window.mainArea->rect());
        }
    }

    void moduleSwitchSetsUpTheColumnsAgain()
    {
        RunningProgram program({{"System", "LasTa4", "9141"}});
        program.goTo(TabId::OffenePosten);
        const QString openItems = program.window().repCont1->layoutText();
        program.click(ShtId::Termin);
        QVERIFY(program.window().repCont1->layoutText() != openItems);
        program.click(ShtId::Finanz);
        QCOMPARE(program.window().repCont1->layoutText(), openItems);
    }

    void entryStepsRunOnlyOnARealChange()
    {
        RunningProgram program({{"Layout", "KalAnz", "5"}});
        CalendarView &calendar = *program.window().calCont1;
        program.goTo(TabId::Kalender);
        calendar.setKind(CalendarKind::Day);
        STaSe(program.state(), program.forms(), ShtId::Termin, false);
        program.goTo(TabId::Tagesplan1);
        QCOMPARE(calendar.kind(), CalendarKind::Day);
        program.goTo(TabId::Kalender);
        QCOMPARE(calendar.kind(), CalendarKind::Month);

        TreeView &catalogues = *program.forms().kataloge().trvList2;
        catalogues.addNode("K1", "Gruppe", 580);
        STaSe(program.state(), program.forms(), ShtId::Kataloge, true);
        QCOMPARE(catalogues.topLevelItemCount(), 0);
        QVERIFY(program.moduleItem(ShtId::Kataloge)->isChecked());
    }

    void inputIsDroppedWhileBusy()
    {
        RunningProgram program;
        program.goTo(TabId::Rechnungen);
        program.state().blnBeschf = true;
        program.click(ShtId::Labor);
        program.ribbon().chooseTab(9131);
        emit program.window().comBar01->executed(CmdId::StyleAqua);

        QCOMPARE(program.state().lngAktAns, TabId::Rechnungen);
        QVERIFY(program.moduleItem(ShtId::Finanz)->isChecked());
        QCOMPARE(program.setting("GUI", "PrgLay"), "P1");
    }

    void arrowKeysSwitchModules()
    {
        RunningProgram program;
        program.moduleItem(ShtId::Start)->setFocus();
        for (int step = 0; step < 3; ++step)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(program.state().lngAktAns, TabId::Rechnungen);
    }

    void tabKeyPassesEveryControlOfEveryView()
    {
        RunningProgram program({{"GUI", "Pane02", "0"}, {"GUI", "Pane05", "0"}, {"Layout", "SuLaBe", "-1"}});
        for (const View &view : allViews()) {
            program.goTo(view.id);
            // In the record-entry bar, Tab skips the date's buttons and Shift+Tab goes forward from the date.
            const bool hasEntryBar = view.shows(View::EntryBar);
            const QWidgetList forward = goRound(program, Qt::Key_Tab);
            for (QWidget *control : program.window().findChildren<QWidget *>()) {
                if (control->isVisible() && control->isEnabled() && control->focusPolicy() & Qt::TabFocus
                    && !control->focusProxy() && !program.window().frmRahm1->isAncestorOf(control))
                    QVERIFY2(forward.contains(control), qPrintable(QString::number(toInt(view.id))));
            }
            if (!hasEntryBar)
                QCOMPARE(goRound(program, Qt::Key_Backtab).size(), forward.size());
        }
    }

    void tabOrderDoesNotDependOnTheWayThere()
    {
        RunningProgram program({{"GUI", "Pane01", "0"}, {"GUI", "Pane05", "0"}});
        program.goTo(TabId::Krankenblatt);
        const QWidgetList first = goRound(program, Qt::Key_Tab);
        program.goTo(TabId::Patientenrechnung);
        program.goTo(TabId::Krankenblatt);
        QCOMPARE(goRound(program, Qt::Key_Tab), first);

        program.goTo(TabId::Kalender);
        const QWidgetList entries = goRound(program, Qt::Key_Tab);
        RibbonBar &tabs =
            static_cast<CataloguePane &>(program.forms().form(PanId::PanKatTE)).comBar02().ribbon();
        tabs.chooseTab(toInt(TabId::Ketten));
        QVERIFY(!goRound(program, Qt::Key_Tab).isEmpty());
        tabs.chooseTab(toInt(TabId::Eintraege));
        QCOMPARE(goRound(program, Qt::Key_Tab), entries);
    }

    void focusGoesToWhatTakesThePlaceOfItsControl()
    {
        RunningProgram program;
        const frmMain &window = program.window();
        QVERIFY(program.moduleItem(ShtId::Start)->hasFocus());
        program.goTo(TabId::Belege);
        window.frmRahm4->txtReTex->setFocus();
        const std::pair<TabId, const QWidget *> steps[] = {
            {TabId::Patientenrechnung, window.frmRahm1->txtDatu1},
            {TabId::Krankenblatt, window.repCont6},
            {TabId::Belege, window.frmRahm4->txtDaVon},
            {TabId::Dokumente, program.forms().patient().txtDeta4},
        };
        for (const auto &[view, control] : steps) {
            program.ribbon().chooseTab(toInt(view));
            QVERIFY2(control->hasFocus(), qPrintable(control->objectName()));
        }
    }

    void commandsAreDispatchedAndRemembered()
    {
        RunningProgram program;
        const QColor blue = Theme::color(Theme::Role::Chrome);
        for (const int id : {2101, 2102, 2103, 2104, 2105, 2305, 2308})
            emit program.window().comBar01->executed(id);
        const QColor black = Theme::color(Theme::Role::Chrome);
        QVERIFY(black != blue);
        QVERIFY(!program.window().comBar01->actionTable().isChecked(2307));

        Theme::setStyleFiles({}, {});
        program.restart();
        QCOMPARE(Theme::color(Theme::Role::Chrome), black);
        QList<int> ticked;
        for (const int id : {2101, 2102, 2103, 2104, 2105, 2307, 2308, 2309, 2310}) {
            if (program.window().comBar01->actionTable().isChecked(id))
                ticked << id;
        }
        QCOMPARE(ticked, (QList{2101, 2102, 2103, 2308}));
    }

    void pinningIsKeptPerGroupOfViews()
    {
        RunningProgram program;
        DockingManager &panes = *program.window().dcpDoc01;
        const std::pair<TabId, const char *> flags[] = {
            {TabId::Krankenblatt, "Pane01"}, {TabId::Belege, "Pane03"}, {TabId::Laborberichte, "Pane04"}};
        for (const auto &[view, key] : flags) {
            program.goTo(view);
            QVERIFY(program.setting("GUI", key) != "False");
            emit panes.paneAction(DockingManager::Action::Pinned, toInt(findView(view)->catalogues[0]));
            QCOMPARE(program.setting("GUI", key), "False");
        }
        program.goTo(TabId::Laborauftraege);
        QVERIFY(!panes.pane(9509).isAutoHidden());

        program.goTo(TabId::Patientenrechnung);
        QVERIFY(panes.pane(9501).isAutoHidden());
        emit panes.paneAction(DockingManager::Action::Expanded, 9503);
        program.goTo(TabId::Krankenblatt);
        emit panes.paneAction(DockingManager::Action::Expanded, 9507);
        program.goTo(TabId::Patientenrechnung);
        QVERIFY(panes.pane(9503).isSelected());
    }

    void theFirstViewPinsItsPanesAsTheSettingsSay()
    {
        for (const char *hidden : {"0", "-1"}) {
            RunningProgram program({{"System", "StaSei", "0"},
                                    {"System", "LasSht", "9003"},
                                    {"System", "LasTa2", "9121"},
                                    {"GUI", "Pane01", hidden}});
            QCOMPARE(program.state().lngAktAns, TabId::Krankenblatt);
            QCOMPARE(program.window().dcpDoc01->pane(toInt(PanId::PanKatAE)).isAutoHidden(),
                     hidden[0] == '-');
        }
    }

    void closingSavesOnlyAUsefulRectangle()
    {
        RunningProgram program;
        program.window().setGeometry(41, 37, 700, 500);
        const QRect frame = program.window().frameGeometry();
        const QString width = QString::number(frame.width());
        program.restart();
        QCOMPARE(program.setting("GUI", "FenBre"), width);
        QCOMPARE(QStringList({program.setting("GUI", "FenLin"), program.setting("GUI", "FenObe"),
                              program.setting("GUI", "FenHoh")}),
                 QStringList({QString::number(frame.x()), QString::number(frame.y()),
                              QString::number(frame.height())}));

        program.window().resize(600, 500);
        program.restart();
        QCOMPARE(program.setting("GUI", "FenBre"), width);

        program.window().showMaximized();
        program.restart();
        QVERIFY(program.window().isMaximized());
        QCOMPARE(program.setting("GUI", "FenBre"), width);

        program.window().showMinimized();
        program.restart();
        QVERIFY(program.window().isMinimized());
        QCOMPARE(program.setting("GUI", "FenBre"), width);
    }

    void onlyAnAddressViewNamesTheAddressNode()
    {
        const std::tuple<const char *, QString, QString> cases[] = {
            {"9111", "9111", "P02"}, {"9120", "0", "P01"}, {"-7", "0", "P01"}};
        for (const auto &[lastView, setUp, node] : cases) {
            RunningProgram program({{"System", "LasTa1", lastView}});
            QCOMPARE(program.state().strLetAns, setUp);
            QCOMPARE(program.state().strAktKno, node);
        }
    }

    void idsOutOfPlaceAreHarmless()
    {
        RunningProgram program({{"System", "StaSei", "0"},
                                {"System", "LasSht", "2147483647"},
                                {"System", "LasTa3", "9110"},
                                {"System", "LasTa4", "-7"}});
        QCOMPARE(visibleTabs(program).size(), 21);
        QCOMPARE(shownControls(program), "");
        // While busy, the bar goes back to the module that the program is in, which is none.
        program.state().blnBeschf = true;
        program.click(ShtId::Labor);
        QVERIFY(!program.moduleItem(ShtId::Labor)->isChecked());
        program.state().blnBeschf = false;

        program.click(ShtId::Finanz);
        QCOMPARE(visibleTabs(program), (QList{9130, 9131, 9132, 9133}));
        QCOMPARE(shownControls(program), "repCont2 ID_ABC");

        program.click(ShtId::Termin);
        QVERIFY(!program.moduleItem(ShtId::Finanz)->isChecked());
        QCOMPARE(program.messages, QStringList("STaSe 91"));
        QCOMPARE(shownControls(program), "repCont2");
        QVERIFY(!program.state().blnBeschf);
        QVERIFY(!QApplication::overrideCursor());
    }

    void unreadableSettingsAreReportedFromGlDbugOn()
    {
        RunningProgram program({{"GUI", "FenBre", "breit"},
                                {"System", "TimAkt", "?"},
                                {"System", "StaSei", "?"},
                                {"System", "LasSht", "9004"},
                                {"Layout", "GruEin", "?"},
                                {"Layout", "FakAnz", "Wahr"}});
        QCOMPARE(program.messages, (QStringList{"Main 13", "Main 13", "SOpn 13"}));
        QCOMPARE(program.state().lngAktMod, ShtId::Start);
        const ActionTable &actions = program.window().comBar01->actionTable();
        QVERIFY(!actions.isChecked(76008));
        QVERIFY(actions.isChecked(73317) && actions.isChecked(73214));
    }

    void clickSelectsTheAppointmentUnderThePointer()
    {
        RunningProgram program;
        program.goTo(TabId::Kalender);
        CalendarView &calendar = *program.window().calCont1;
        const QDate today = QDate::currentDate();
        Appointment appointment;
        appointment.id = 7;
        appointment.start = QDateTime(today, QTime(0, 0));
        appointment.end = QDateTime(today, QTime(23, 30));
        calendar.setAppointments({appointment});

        QTest::mouseClick(&calendar, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!calendar.selectedAppointment());
        QTest::mouseClick(&calendar, Qt::LeftButton);
        QCOMPARE(calendar.selectedAppointment(), 7);
    }
};

PRAXIS_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
