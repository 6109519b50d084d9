#include "controls/docking/dockingmanager.h"
#include "controls/list/listview.h"
#include "lists/columntables.h"
#include "lists/frmdpliun.h"
#include "lists/listevents.h"
#include "lists/lists.h"
#include "platform/conversions.h"
#include "platform/paths.h"
#include "settings/basreg.h"
#include "state/state.h"
#include "support/files.h"
#include "support/testing.h"

#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>

using enum TabId;
using namespace ColumnTables;

namespace {

using Items = QMap<int, QVariant>;

/// A record that ends with the last of \a items; those not named are empty.
ListRecord recordOf(const Items &items)
{
    ListRecord record{QVariantList(items.isEmpty() ? 0 : items.lastKey() + 1)};
    for (const auto &[item, value] : items.asKeyValueRange())
        record.items[item] = value;
    return record;
}

/// The captions of the columns that take room.
QString shownCaptions(const ListView &list)
{
    QStringList captions;
    for (const ListColumn &column : list.columns()) {
        if (!list.headerRect(column.item).isEmpty())
            captions.append(column.caption);
    }
    return captions.join('|');
}

/// The items of the columns that have \a option.
QList<int> itemsWith(const ListView &list, ListColumn::Option option)
{
    QList<int> items;
    for (const ListColumn &column : list.columns()) {
        if (column.has(option))
            items.append(column.item);
    }
    return items;
}

/// The seven lists with their handlers, on a settings file of their own.
struct Program
{
    Program() { state.strIniPfa = programPath(folder.filePath("Praxis.ini")); }

    /// The list called repCont<number>.
    ListView &list(int number)
    {
        ListView *const all[] = {nullptr,       &repCont1, &repCont2, pane.repCont3, &repCont4,
                                 pane.repCont5, &repCont6, nullptr,   &repCont8};
        return *all[number];
    }

    /// Starts in \a view, which has the column \a sets.
    void start(TabId view, const QList<const ColumnTable *> &sets = {})
    {
        state.lngAktAns = view;
        viewSets = sets;
        for (const auto setUp : {SSpLa1, SSpLa2, SSpLa8, SSpLaK})
            setUp(state, lists);
        SSpLa(state, lists, viewSets, {});
    }

    void save(const DockingManager &dcpDoc01 = DockingManager()) { SSpSav(state, lists, dcpDoc01, viewSets); }

    /// Shows a list, with the focus in it, and returns the window that takes the user's input.
    QWindow *activate(ListView &list)
    {
        list.window()->resize(900, 300);
        list.show();
        list.window()->show();
        list.activateWindow();
        list.setFocus();
        return QTest::qWaitForWindowActive(list.window()) ? list.window()->windowHandle() : nullptr;
    }

    QByteArray file() const { return bytesOf(hostPath(state.strIniPfa)); }

    QTemporaryDir folder;
    State state;
    ListView repCont1, repCont2, repCont4, repCont6, repCont8;
    frmDPLiUn pane{state};
    const Lists lists{repCont1, repCont2, *pane.repCont3, repCont4, *pane.repCont5, repCont6, repCont8};
    ListEvents events{state, lists};
    QList<const ColumnTable *> viewSets;
};

struct Expected
{
    TabId view;
    const ColumnTable *table;
    int list;
    int count;
    int totalWidth;
    int wrapItem;
    bool sortable;
    const char *section; ///< Without "RepCo"; the key ends alike.
    int fingerprint;     ///< Of a kept layout. It follows the items and captions, which must stay.
    const char *captions;
};

// clang-format off
constexpr Expected columnSets[] = {
    {Mandanten,         &addresses,       2, 26, 1450,  2, true,  "1",  62294, "Kurzbezeichnung|Geboren|Name|Vorname|Straße|PLZ|Ort|Firma|Privat|Büro|Telefax|Mobil|Email|G|Nr."},
    {Rechnungen,        &invoices,        4, 29, 1230,  6, true,  "2",  48843, "Rechnung|Datum|T|Patient|Betrag|Laborpreis|Anzahlung|Bezahlt|Fälligkeit|Versicherer|Zahlungsziel|W|Berichtdatum|Steuer"},
    {Patientenrechnung, &paneInvoices,    3, 29, 1230, 11, false, "8",  15276, "Rechnung|Datum|Betrag|Fälligkeit|Anzahlung|Bezahlt|T|Patient|Laborpreis|Versicherer|Zahlungsziel|W|Berichtdatum|Steuer"},
    {OffenePosten,      &openItems,       1, 24, 1050,  2, true,  "3",  45569, "Rechnung|Patient|Datum|Fällig|M|Betrag|Offen|Bezahlt|Einzahlung|Mahnfrist|W|Berichtdatum|Steuer"},
    {Buchungsjournal,   &bookings,        1, 27, 1280,  2, true,  "4",  35560, "Datum|Buchungstext|Einnahme|Ausgabe|W|Konto|Geldkonto|Rechnung|Beleg|Kontenbezeichnung|Buchungsart|Steuer|Berichtdatum"},
    {Terminliste,       &appointments,    1, 31,  920,  4, true,  "9",  36095, "Betreff|Startdatum|Von|Bis|Priorität|||Patient|Raum|R|G"},
    {Laborberichte,     &labReports,      5, 28, 1356,  3, false, "5a", 4675,  "Auftrag|F|Auftraggeber|Befundart|Name|Vorname|Geboren|B|Labornummer|Eingang|Ausgang|G|Beschreibung|Befundart|B"},
    {Laborauftraege,    &labOrders,       5, 29, 1205,  5, false, "5c", 2416,  "Auftrag|Datum|D|R|Auftraggeber|Typ|Name|Vorname|Geboren|G|Labornummer|Laborpreis|Gebühren|W|B|BefKosten"},
    {Laborberichte,     &labResults,      6, 12,  480,  2, false, "",   0,     "Ident|Testbezeichnung|Ergebnis|Grenz|Einheit|Normalwert"},
    {Laborauftraege,    &labFees,         6, 20,  437,  5, false, "",   0,     "Ident|Ziffer|Testbezeichnung|H|P|K|Betrag|Gesamt"},
    {Krankenblatt,      &recordEntries,   6, 22,  538,  8, false, "",   0,     "Datum|Typ|Bezeichnung|"},
    {Belege,            &forms,           5, 70,  629, -1, true,  "",   0,     "Datum|D|Name|Vorname|Geboren|Belegvorlage"},
    {Ketten,            &catalogueGroups, 8,  4,  400,  2, true,  "",   0,     "Bezeichnung"},
};
// clang-format on

QByteArray nameOf(const Expected &set)
{
    return QString("view %1, repCont%2").arg(toInt(set.view)).arg(set.list).toUtf8();
}

} // namespace

class ListsTest : public QObject
{
    Q_OBJECT

private slots:
    void columnSetsAreTheSameAtEveryStart_data()
    {
        QTest::addColumn<Expected>("set");
        for (const Expected &set : columnSets)
            QTest::newRow(nameOf(set)) << set;
    }

    void columnSetsAreTheSameAtEveryStart()
    {
        QFETCH(Expected, set);
        Program program;
        ListView &list = program.list(set.list);
        list.setFixedRowHeight(false);
        for (const bool groupByBox : {true, false}) {
            list.setRecords({{}});
            program.state.blnGrdGkp = groupByBox;
            program.start(set.view, {set.table});

            int totalWidth = 0;
            for (const ListColumn &column : list.columns())
                totalWidth += column.width;
            QCOMPARE(list.rowCount(), 0);
            QCOMPARE(list.columns().size(), set.count);
            for (qsizetype index = 1; index < list.columns().size(); ++index) // each a field of its own
                QVERIFY(list.columns()[index].item > list.columns()[index - 1].item);
            QCOMPARE(totalWidth, set.totalWidth);
            QCOMPARE(shownCaptions(list), set.captions);
            QCOMPARE(itemsWith(list, ListColumn::WordBreak).value(0, -1), set.wrapItem);
            QCOMPARE(itemsWith(list, ListColumn::NotSortable).size(), set.sortable ? 0 : set.count);
            QCOMPARE(itemsWith(list, ListColumn::ReadOnly).size() == set.count, set.list != 6);
            QCOMPARE(list.isGroupByBoxVisible(), groupByBox && set.list != 6);
        }
    }

    void layoutsAreWrittenSavedAndRestored_data() { columnSetsAreTheSameAtEveryStart_data(); }

    void layoutsAreWrittenSavedAndRestored()
    {
        QFETCH(Expected, set);
        Program program;
        ListView &list = program.list(set.list);
        const auto stored = [&] {
            return IniReLa(program.state.strIniPfa, QString("RepCo") + set.section,
                           QString("SSpLa") + set.section);
        };
        const bool kept = *set.section;
        program.start(set.view, {set.table});
        QCOMPARE(stored(), kept ? list.layoutText() : QString());
        if (kept)
            QCOMPARE(stored().section(';', 1, 1).toInt(), set.fingerprint);

        const int item = itemsWith(list, ListColumn::Resizable).value(0, set.wrapItem);
        const int defaultWidth = list.column(item).width;
        list.setColumnWidth(item, 333);
        const DockingManager dcpDoc01;
        program.save(dcpDoc01);
        QCOMPARE(IniReLa(program.state.strIniPfa, "DocPan", "PanLay"), dcpDoc01.layoutText());

        const QByteArray saved = program.file();
        program.start(set.view, {set.table});
        QCOMPARE(list.column(item).width, kept ? 333 : defaultWidth);
        QCOMPARE(program.file(), saved);
    }

    void uselessLayoutLeavesTheDefaultsAndTheFile()
    {
        Program program;
        program.start(Rechnungen);
        const QString defaults = program.repCont4.layoutText();
        program.repCont4.setColumnWidth(2, 333);
        // The list pane's invoices have the same item indexes.
        for (const QString &text : {QString(), QString("Unsinn"), program.repCont4.layoutText().chopped(9),
                                    program.list(3).layoutText()}) {
            IniWrSt(program.state.strIniPfa, "RepCo2", "SSpLa2", text);
            const QByteArray before = program.file();
            SSpLa2(program.state, program.lists);
            QCOMPARE(program.repCont4.layoutText(), defaults);
            QCOMPARE(program.file(), before);
        }
    }

    void viewsShareAListButNotItsLayout()
    {
        Program program;
        program.start(Kassenbuch, {&bookings});
        program.repCont1.setColumnWidth(1, 333);
        program.save();
        for (const auto &[view, sets, width] :
             {std::tuple(OffenePosten, QList<const ColumnTable *>{&openItems}, 110),
              {Buchungsjournal, {&bookings}, 333},
              {Uebersicht, {}, 333}}) {
            program.state.lngAktAns = view;
            SSpLa(program.state, program.lists, sets, {});
            QCOMPARE(program.repCont1.column(1).width, width);
        }
    }

    void setUpGoesOnWhenTheFileCannotBeWritten()
    {
        Program program;
        program.state.strIniPfa = programPath(program.folder.path());
        program.state.blnGrdGkp = true;
        program.start(OffenePosten, {&openItems});
        program.save();
        QCOMPARE(program.repCont1.column(2).width, 220);
        QVERIFY(program.repCont1.isGroupByBoxVisible());
    }

    void recordListFollowsViewAndSettings_data()
    {
        QTest::addColumn<TabId>("view");
        QTest::addColumn<QString>("on");
        QTest::addColumn<QString>("captions");
        QTest::newRow("invoice") << Patientenrechnung << ""
                                 << "Datum|Typ|Ziffer|Bezeichnung|Anz|Einzel|Gesamt|";
        QTest::newRow("invoice with extras")
            << Patientenrechnung << "FakAnz KrSteu"
            << "Datum|Typ|Ziffer|Bezeichnung|Anz|Faktor|Einzel|Gesamt|Steuer|";
        QTest::newRow("record") << Krankenblatt << "FakAnz ZeiAnz KrSteu ManAnz"
                                << "Datum|Typ|Bezeichnung|Therapeut|";
        QTest::newRow("record with billing") << Krankenblatt << "GesAn2 ZeiAnz"
                                             << "Datum|Typ|Ziffer|Bezeichnung|Anz|Einzel|Gesamt|Min.|";
    }

    void recordListFollowsViewAndSettings()
    {
        QFETCH(TabId, view);
        QFETCH(QString, on);
        Program program;
        State &state = program.state;
        state.blnFakAnz = on.contains("FakAnz");
        state.blnZeiAnz = on.contains("ZeiAnz");
        state.blnManAnz = on.contains("ManAnz");
        state.blnGesAn2 = on.contains("GesAn2");
        IniWrSt(state.strIniPfa, "Layout", "KrSteu", on.contains("KrSteu") ? "-1" : "");
        program.repCont6.setFixedRowHeight(view == Krankenblatt);
        program.start(view, {&recordEntries});
        QTEST(shownCaptions(program.repCont6), "captions");
        QCOMPARE(program.repCont6.column(8).has(ListColumn::WordBreak), view == Krankenblatt);
        QCOMPARE(program.repCont6.previewIndent().left(), view == Krankenblatt ? 122 : 194);
    }

    void dropDownsOfferTheLoadedTables()
    {
        Program program;
        program.state.strTypLis = {{"9", "Null"}, {"1", "A"}, {"x", "B"}, {"24", "C"}};
        program.state.strTheLis = {{}, {"7", "Kürzel", "Name"}};
        program.state.blnTypLis = true;
        program.start(Krankenblatt, {&recordEntries});
        QCOMPARE(program.repCont6.columnChoices(6), QList<ListChoice>({{"A", 1}, {"C", 24}}));
        QVERIFY(program.repCont6.columnChoices(17).isEmpty());
        program.state.blnTheLis = true;
        program.start(Krankenblatt, {&recordEntries});
        QCOMPARE(program.repCont6.columnChoices(17), QList<ListChoice>({{"Name", 7}}));
    }

    void rowsShowTheirState_data()
    {
        QTest::addColumn<TabId>("view");
        QTest::addColumn<int>("list");
        QTest::addColumn<Items>("items");
        QTest::addColumn<ItemStyle>("style");
        const auto row = [](const char *name, TabId view, int list, const Items &items,
                            const ItemStyle &style = {}) {
            QTest::newRow(name) << view << list << items << style;
        };
        const QDate today = QDate::currentDate();
        const QColor blue = toColor(16711680), red = toColor(225), green = toColor(44800);

        // clang-format off
        row("settled",          OffenePosten, 1, {{19, 1}});
        row("no voucher",       OffenePosten, 1, {{13, 0}, {18, 0}, {19, {}}}, {.fore = blue});
        row("not dunnable",     OffenePosten, 1, {{13, false}, {18, 5}, {19, 0}}, {.fore = toColor(12632256)});
        row("overdue",          OffenePosten, 1, {{10, today.addDays(-1)}, {13, true}, {18, 5}, {19, 0}}, {.fore = red});
        row("due today",        OffenePosten, 1, {{10, dateText(today)}, {13, true}, {18, 5}, {19, 0}}, {.fore = green});
        row("unreadable term",  OffenePosten, 1, {{10, "bald"}, {13, true}, {18, 5}, {19, 0}});
        row("no term",          OffenePosten, 1, {{13, true}, {18, 5}, {19, 0}}, {.fore = red});
        row("lacks the item",   OffenePosten, 1, {{18, 0}});
        row("unreadable",       OffenePosten, 1, {{19, "x"}});
        row("booking",          Buchungsjournal, 1, {{10, 0}, {16, 2}}, {.fore = red});
        row("cash",             Kassenbuch, 1, {{10, 4}, {16, 2}}, {.fore = blue});
        row("plain booking",    Kassenbuch, 1, {{10, 4}, {16, 1}});
        row("coming",           Terminliste, 1, {{5, today}, {12, 1}}, {.bold = true});
        row("coloured",         Terminliste, 1, {{5, today.addDays(-1)}, {12, "7"}}, {.back = toColor(777)});
        row("beyond palette",   Terminliste, 1, {{5, "bald"}, {12, 21}});
        row("no start",         Terminliste, 1, {{12, 7}}, {.back = toColor(777)});
        row("VIP",              Adressen, 2, {{25, true}}, {.fore = green});
        row("no VIP",           Adressen, 2, {{25, 1}});
        row("invoice",          Rechnungen, 4, {{4, 0}, {5, "L"}}, {.fore = toColor(33023), .bold = true});
        row("small letter",     Rechnungen, 4, {{4, 1}, {5, "m"}});
        row("pane invoice",     Patientenrechnung, 3, {{9, {}}, {10, "M"}}, {.fore = toColor(16744448), .bold = true});
        row("short invoice",    Patientenrechnung, 3, {{4, 0}, {5, "L"}});
        row("locked entry",     Krankenblatt, 6, {{2, 1}, {6, 101}}, {.fore = toColor(4711), .editable = false});
        row("invoice position", Patientenrechnung, 6, {{2, 1}, {6, 101}}, {.fore = toColor(4711)});
        row("unknown type",     Krankenblatt, 6, {{2, 1}, {6, 24}}, {.editable = false});
        row("no entry id",      Krankenblatt, 6, {{2, "x"}, {6, 101}});
        row("high",             Laborberichte, 6, {{4, " ++"}}, {.fore = toColor(255)});
        row("raised",           Laborberichte, 6, {{4, "+"}}, {.fore = toColor(255)});
        row("lowered",          Laborberichte, 6, {{4, "-"}}, {.fore = toColor(255)});
        row("low",              Laborberichte, 6, {{4, "--"}}, {.fore = toColor(255)});
        row("borderline",       Laborberichte, 6, {{4, "(-)"}}, {.fore = blue});
        row("borderline high",  Laborberichte, 6, {{4, "(+)"}}, {.fore = blue});
        row("trailing blank",   Laborberichte, 6, {{4, "+ "}});
        row("fee",              Laborauftraege, 6, {{4, "+"}});
        // clang-format on
    }

    void rowsShowTheirState()
    {
        QFETCH(TabId, view);
        QFETCH(int, list);
        QFETCH(Items, items);
        Program program;
        State &state = program.state;
        state.lngAktAns = view;
        state.blnRowCol = true;
        state.lngFarPal[7] = 777;
        state.lngLabFar = {0, 255, 16711680, 65280};
        state.strTypLis = {
            {"101", "", "", "1"}, {"x", "", "", "2"}, {"101", "", "", "4711"}, {"101", "", "", "3"}};
        program.list(list).setRecords({recordOf(items)});
        const auto style = [&] { return program.list(list).itemStyle(0, 0); };
        QTEST(style(), "style");

        state.blnLaden = true;
        QCOMPARE(style(), ItemStyle());
        state.blnLaden = state.blnRowCol = false;
        if (list == 1)
            QCOMPARE(style(), ItemStyle());
    }

    void everySecondRowIsStriped()
    {
        Program program;
        State &state = program.state;
        state.lngFarZei = 111;
        state.lngZeiFar = 222;
        for (const int number : {1, 2, 3, 4, 5, 6, 8}) {
            ListView &list = program.list(number);
            list.setRecords({{}, {}, {}});
            const bool isRecordList = number == 6;
            state.blnLaden = false;
            state.blnGrdMkr = isRecordList;
            state.blnZeiMar = !isRecordList;
            QCOMPARE(list.itemStyle(0, 0).back, QColor());
            std::swap(state.blnGrdMkr, state.blnZeiMar);
            QCOMPARE(list.itemStyle(1, 0).back, QColor());
            QCOMPARE(list.itemStyle(2, 0).back, toColor(isRecordList ? 222 : 111));
            state.blnLaden = true;
            QCOMPARE(list.itemStyle(2, 0).back.isValid(), !isRecordList);

            // A group row is striped, except in the record list, and no rule colours it.
            const ListColumn column{0, "A", 50};
            list.setColumns({&column, 1});
            QVERIFY(list.loadLayoutText(list.layoutText().replace(";;;", ";0:0;;")));
            state.blnLaden = false;
            state.lngAktAns = Krankenblatt;
            QCOMPARE(list.itemStyle(0, -1), isRecordList ? ItemStyle() : ItemStyle{.back = toColor(111)});
        }
    }

    void columnDragsOfTheSavedMainListsAskForASave()
    {
        Program program;
        program.start(OffenePosten, {&openItems});
        for (const auto &[number, busy, saves] :
             {std::tuple(1, false, 2), {2, false, 2}, {4, false, 2}, {4, true, 0}, {3, false, 0}}) {
            const QSignalSpy asked(&program.events, &ListEvents::layoutChanged);
            ListView &list = program.list(number);
            QWindow *window = program.activate(list);
            program.state.blnBeschf = busy;
            const QRect header = list.headerRect(2);
            for (const auto &[from, distance] : {std::pair(header.topRight(), 20), {header.center(), 300}}) {
                QTest::mousePress(window, Qt::LeftButton, {}, from);
                QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(distance, 0));
            }
            QCOMPARE(asked.size(), saves);
        }
    }

    void plainEnterIsSwallowed()
    {
        Program program;
        program.start(Laborberichte, {&labReports, &labResults});
        for (const int number : {2, 3, 5}) {
            ListView &list = program.list(number);
            QVERIFY(list.loadLayoutText(list.layoutText().replace(";;;", ";2:0;;")));
            list.setRecords({{}});
            QWindow *window = program.activate(list);
            list.setFocusedRow(0);
            QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
            QCOMPARE(list.rowCount(), number == 5 ? 1 : 2);
            QTest::keyClick(window, Qt::Key_Return, Qt::ShiftModifier);
            QCOMPARE(list.rowCount(), number == 5 ? 2 : 1);
            QTest::keyClick(window, Qt::Key_Return);
            QCOMPARE(list.rowCount(), 1);
        }
    }

    void typeAheadKeepsTheLetter()
    {
        Program program;
        program.start(Adressen);
        program.repCont2.setRecords({recordOf({{2, "Anton"}}), recordOf({{2, "Berta"}})});
        QWindow *window = program.activate(program.repCont2);
        QTest::keyClick(window, 'a');
        QTest::mouseClick(window, Qt::LeftButton, {}, program.repCont2.itemRect(0, 2).center());
        QTest::keyClick(window, 'C', Qt::ShiftModifier);
        QTest::keyClick(window, '1');
        program.state.blnBeschf = true;
        QTest::keyClick(window, 'd');
        QCOMPARE(program.state.udtSuAdre, udtSuLeer);

        program.state.blnBeschf = false;
        QTest::keyClick(window, 'b');
        QCOMPARE(program.state.udtSuAdre, (typSuFil{typSuFil::TypeAhead, "B"}));
        QCOMPARE(program.repCont2.selectedRows(), QList<int>{0});
    }

    void F2EditsTheRecordList()
    {
        Program program;
        program.start(Krankenblatt, {&recordEntries});
        ListView &list = program.repCont6;
        list.setColumnOptions(8, ListColumn::MultiLine, false);
        list.setRecords({recordOf({{2, 1}, {6, 1}, {8, "alt"}}), recordOf({{2, 1}, {6, 102}})});
        QWindow *window = program.activate(list);
        const auto edits = [&](Qt::KeyboardModifiers modifiers = {}) {
            QTest::keyClick(window, Qt::Key_F2, modifiers);
            return QApplication::focusWidget() != list.focusProxy();
        };
        list.setFocusedRow(0);
        QVERIFY(!edits());
        QTest::mouseClick(window, Qt::LeftButton, {}, list.itemRect(1, 8).center());
        QVERIFY(!edits());
        QTest::keyClick(window, Qt::Key_Up);
        QVERIFY(!edits(Qt::ShiftModifier));
        list.setEditingAllowed(false);
        QVERIFY(!edits());
        list.setEditingAllowed(true);
        QVERIFY(edits());

        QTest::keyClicks(QApplication::focusWidget(), "neu\r");
        QTRY_COMPARE(list.row(0).record->items[8], "neu");
    }

    void recordItemsOpenTheirOwnEditors()
    {
        Program program;
        program.start(Patientenrechnung, {&recordEntries});
        ListView &list = program.repCont6;
        list.setRecords(QList<ListRecord>(2, recordOf({{2, 1}, {6, 1}, {9, 1}})));
        QWindow *window = program.activate(list);
        // "Typ" drops down its choices; "Anz" takes digits in a plain field.
        for (const auto &[item, dropsDown] : {std::pair(6, true), {9, false}}) {
            QTest::mouseClick(window, Qt::LeftButton, {}, list.itemRect(0, item).center());
            QTest::keyClick(window, Qt::Key_Return);
            QWidget *editor = QApplication::focusWidget();
            QVERIFY(editor != list.focusProxy());
            QCOMPARE(editor->inherits("QComboBox"), dropsDown);
            QTest::mouseClick(window, Qt::LeftButton, {}, list.itemRect(1, 7).center());
        }
    }

    void itemTextGetsAnAtSign()
    {
        Program program;
        program.start(Krankenblatt, {&recordEntries});
        for (const auto &[text, busy, result] :
             {std::tuple("Text", false, "@ext"), {"", false, "@"}, {"Text", true, "Text"}}) {
            program.repCont6.setRecords({recordOf({{8, text}})});
            program.state.blnBeschf = busy;
            program.events.rewriteItemText(0, 8);
            QCOMPARE(program.repCont6.row(0).record->items[8], result);
        }
    }

    void droppedFilesAreKept()
    {
        Program program;
        QWindow *window = program.activate(program.repCont6);
        const auto drop = [window](const QList<QUrl> &urls) {
            QMimeData data;
            data.setUrls(urls);
            QDragEnterEvent enter({50, 100}, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
            QDropEvent drop({50, 100}, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
            if (QApplication::sendEvent(window, &enter) && enter.isAccepted())
                QApplication::sendEvent(window, &drop);
        };
        drop({QUrl("file:///a"), QUrl("file:///b"), QUrl("file:///c")});
        drop({QUrl("file:///y"), QUrl("file:///x")});
        drop({QUrl("mailto:someone")});
        QCOMPARE(program.state.strRepPar, QStringList({"", programPath("/y"), programPath("/x")}));
    }

    void FMarkSelectsAllAddresses()
    {
        Program program;
        program.start(Adressen);
        for (const auto &[count, movesFocus, focused] :
             {std::tuple(0, true, -1), {1, true, -1}, {3, true, 1}, {3, false, -1}}) {
            program.repCont2.setRecords(QList<ListRecord>(count));
            program.state.blnKraFoc = movesFocus;
            program.events.FMark();
            QCOMPARE(program.repCont2.selectedRows().size(), count);
            QCOMPARE(program.repCont2.focusedRow(), focused);
        }
    }

    void bothListsFillThePane()
    {
        Program program;
        program.start(Laborberichte, {&labReports, &labResults});
        program.pane.show();
        for (const int height : {400, 10}) {
            program.pane.resize(600, height);
            for (const int number : {3, 5}) {
                QTRY_COMPARE(program.list(number).geometry(), QRect(0, 0, 600, height));
                QVERIFY(program.list(number).isHidden());
            }
        }
    }
};

PRAXIS_TEST_MAIN(ListsTest)
#include "tst_lists.moc"
