#include "controls/bars/actiontable.h"
#include "controls/calendar/calendarview.h"
#include "controls/calendar/datepicker.h"
#include "controls/images/imagemanager.h"
#include "controls/list/listview.h"
#include "panes/sgrla.h"
#include "panes/sinit.h"
#include "platform/paths.h"
#include "settings/basreg.h"
#include "settings/defaults.h"
#include "settings/helpers.h"
#include "state/state.h"
#include "support/testing.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>

Q_DECLARE_METATYPE(CalendarKind)

namespace {

constexpr Qt::Orientations bothLines = Qt::Horizontal | Qt::Vertical;

/// The controls, and a settings file with the defaults but for \a changes such as "Layout/GrdZei=-1".
struct Program
{
    explicit Program(const QStringList &changes = {})
    {
        state.strIniPfa = programPath(folder.filePath("look.ini"));
        writeTogether(state.strIniPfa, [&] {
            for (const Defaults::Section &section : {Defaults::System, Defaults::Layout}) {
                for (const Defaults::Key &key : section.keys)
                    IniWrSt(state.strIniPfa, section.name, key.name, key.text);
            }
            for (const QString &change : changes) {
                const QString path = change.section('=', 0, 0);
                IniWrSt(state.strIniPfa, path.section('/', 0, 0), path.section('/', 1),
                        change.section('=', 1));
            }
        });
        for (const int id : {2101, 2102, 2103, 2104, 2105, 74105, 74106, 74107, 74108, 74109, 74117})
            actions.add(id);
        for (QComboBox &combo : combos)
            combo.setEditable(true);
    }

    QList<int> checked() const
    {
        QList<int> ids = actions.ids();
        ids.removeIf([this](int id) { return !actions.isChecked(id); });
        return ids;
    }

    QTemporaryDir folder;
    State state;
    ImageManager images;
    ActionTable actions;
    ListView list1, list2, list3, list4, list5, records, list8;
    CalendarView calendar;
    DatePicker picker;
    QComboBox combos[3];
    QLabel field;
    const LookControls controls{list1,  list2,     list3,     list4,     list5,  records, list8,   calendar,
                                picker, combos[0], combos[1], combos[2], images, actions, {&field}};
    const QList<ListView *> six{&list1, &list2, &list3, &list4, &list5, &list8};
};

/// The switches that are on in \a list.
QStringList switches(const ListView &list)
{
    const std::pair<const char *, bool> all[] = {
        {"edit", list.isEditingAllowed()},    {"grid", list.gridLines() == bothLines},
        {"wrap", !list.hasFixedRowHeight()},  {"groups", list.isGroupByBoxVisible()},
        {"preview", list.isPreviewVisible()}, {"header", list.isHeaderVisible()},
    };
    QStringList names;
    for (const auto &[name, on] : all) {
        if (on)
            names << name;
    }
    return names;
}

} // namespace

class LookTest : public QObject
{
    Q_OBJECT

private slots:
    void listsFollowTheSettings_data()
    {
        QTest::addColumn<QString>("changes");
        QTest::addColumn<QString>("six");
        QTest::addColumn<QString>("records");
        QTest::addColumn<QList<int>>("checked");
        // clang-format off
        QTest::newRow("defaults")
            << "" << "edit grid preview header" << "grid preview header" << QList{2104, 2105, 74105};
        QTest::newRow("the six's keys")
            << "Layout/GrdZei=-1 Layout/GrdGkp=1 Layout/GrdGrl=0 Layout/GrdPrv=0 Layout/SpaKop=0"
            << "edit wrap groups" << "grid preview header" << QList{2101, 2102, 74105};
        QTest::newRow("each key its own")
            << "Layout/GrdGkp=-1 Layout/GrdPrv=0"
            << "edit grid groups header" << "grid preview header" << QList{2102, 2104, 74105};
        QTest::newRow("the record list's keys")
            << "Layout/LinTyp=0 Layout/SpalUb=0 Layout/GrdMkr=-1"
            << "edit grid preview header" << "preview" << QList{2103, 2104, 2105, 74105};
        QTest::newRow("unreadable")
            << "Layout/GrdGrl=x Layout/GrdPrv= Layout/SpaKop=x Layout/LinTyp=x Layout/SpalUb=x"
            << "edit" << "grid preview header" << QList{74105};
        // clang-format on
    }

    void listsFollowTheSettings()
    {
        QFETCH(QString, changes);
        Program program(changes.split(' ', Qt::SkipEmptyParts));
        SInit(program.state, program.controls);
        for (const ListView *list : program.six)
            QTEST(switches(*list).join(' '), "six");
        QTEST(switches(program.records).join(' '), "records");
        QTEST(program.checked(), "checked");
    }

    void fontsColoursAndTexts()
    {
        // A family that the machine has, other than the one that every font falls back on.
        const QStringList families = QFontDatabase::families();
        const auto other = std::ranges::find_if(families, [](const QString &family) {
            return family.compare(QGuiApplication::font().family(), Qt::CaseInsensitive) != 0;
        });
        if (other == families.end())
            QSKIP("Needs a second font family");
        Program program({"Layout/FntGro=11", "Layout/KraGro=14", "Layout/FntFar=65280", "Layout/KraZei=3",
                         "Layout/FntNam=" + *other});
        program.state.blnKraEdi = true;
        SInit(program.state, program.controls);

        for (const ListView *list : program.six + QList{&program.records}) {
            QCOMPARE(list->font().pointSize(), list == &program.records ? 14 : 11);
            QCOMPARE(list->font().family() == *other, list != &program.records);
            QCOMPARE(list->textColor(), QColor(0, 255, 0));
            QCOMPARE(list->previewLineCount(), 3);
        }
        QCOMPARE(program.field.font().pointSize(), 11);
        QCOMPARE(program.state.lngMarFar, 12184575);
        QVERIFY(program.records.isEditingAllowed());
        const QString noEntries = "Es sind keine Einträge vorhanden";
        const QString noInvoices = "Es sind keine Rechnungen vorhanden";
        const QMargins usualIndent(20, -2, 20, 4);
        const std::tuple<const ListView *, QString, QMargins> emptyTextsAndIndents[] = {
            {&program.list1, noEntries, usualIndent},
            {&program.list2, "Es sind keine Adressen vorhanden", usualIndent},
            {&program.list3, noInvoices, usualIndent},
            {&program.list4, noInvoices, usualIndent},
            {&program.list5, noEntries, usualIndent},
            {&program.records, noEntries, {194, -2, 150, 6}},
            {&program.list8, noEntries, {82, -2, 60, 4}},
        };
        for (const auto &[list, emptyText, indent] : emptyTextsAndIndents) {
            QCOMPARE(list->emptyText(), emptyText);
            QCOMPARE(list->previewIndent(), indent);
        }
    }

    // Not the settings file's defaults: the six lists count what doesn't convert as 0, the record list keeps
    // its own.
    void unreadableNumbersCountAsNothing()
    {
        Program program({"Layout/KraZei=viele", "Layout/FntFar=rot"});
        program.records.setPreviewLineCount(2);
        SInit(program.state, program.controls);
        for (const ListView *list : program.six) {
            QCOMPARE(list->previewLineCount(), 0);
            QCOMPARE(list->textColor(), QColor(Qt::black));
        }
        QCOMPARE(program.records.previewLineCount(), 2);
    }

    // With messages on, each setting that doesn't convert is reported in its turn.
    void damagedSettingsAreReportedInTheOrderOfReading()
    {
        const QStringList look{"Layout/KalAnz", "System/TiSpBr", "Layout/ZeiFar", "Layout/FntGro",
                               "Layout/KraGro", "Layout/FntFar", "Layout/KraZei", "Layout/GrdZei",
                               "Layout/GrdGkp", "Layout/GrdGrl", "Layout/GrdPrv", "Layout/SpaKop",
                               "Layout/GrdMkr", "System/KalScl"};
        const QStringList recordList{"Layout/KraZei", "Layout/LinTyp", "Layout/SpalUb"};
        Program program(QStringList(look + recordList).replaceInStrings(QRegularExpression("$"), "=kaputt"));
        program.state.blnGlDbug = true;
        const MessageLog log;
        SInit(program.state, program.controls);

        QStringList reported;
        for (const QString &message : log.messages) {
            const QRegularExpressionMatch setting = QRegularExpression(R"(\[(\w+)\] (\w+))").match(message);
            reported << setting.captured(1) + '/' + setting.captured(2);
        }
        QCOMPARE(reported, look + recordList);
    }

    void calendarKind_data()
    {
        QTest::addColumn<QString>("KalAnz");
        QTest::addColumn<CalendarKind>("kind");
        QTest::addColumn<int>("mask");
        QTest::addColumn<QList<int>>("checked");
        QTest::newRow("day") << "1" << CalendarKind::Day << 2 << QList{74105};
        QTest::newRow("work week") << "2" << CalendarKind::WorkWeek << 62 << QList{74106};
        QTest::newRow("full week") << "3" << CalendarKind::WorkWeek << 127 << QList{74107};
        QTest::newRow("week") << "4" << CalendarKind::Week << 2 << QList{74108};
        QTest::newRow("month") << "5" << CalendarKind::Month << 2 << QList{74109};
        QTest::newRow("out of range") << "6" << CalendarKind::Week << 2 << QList<int>{};
        QTest::newRow("unreadable") << "x" << CalendarKind::Week << 2 << QList<int>{};
    }

    void calendarKind()
    {
        QFETCH(QString, KalAnz);
        Program program({"Layout/KalAnz=" + KalAnz});
        program.calendar.setOptions({.workWeekMask = 2});
        program.calendar.setKind(CalendarKind::Week);
        SInit(program.state, program.controls);
        QTEST(program.calendar.kind(), "kind");
        QTEST(program.calendar.options().workWeekMask, "mask");
        QTEST(program.checked().mid(2), "checked");
    }

    void timeColumn_data()
    {
        QTest::addColumn<QString>("TiSpBr");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<int>("width");
        QTest::newRow("set") << "450" << false << 90;
        QTest::newRow("automatic") << "450" << true << CalendarOptions::AutomaticWidth;
        QTest::newRow("unreadable") << "breit" << false << 0;
        QTest::newRow("too large") << "40000" << false << 0;
    }

    void timeColumn()
    {
        QFETCH(QString, TiSpBr);
        QFETCH(bool, automatic);
        Program program({"System/TiSpBr=" + TiSpBr});
        program.state.blnTiSpOp = automatic;
        SInit(program.state, program.controls);
        QTEST(program.calendar.options().timeColumnWidth, "width");
        QCOMPARE(program.actions.isChecked(CmdId::TimeColumnWidth), automatic);
    }

    void calendarAndRecordEntryControls()
    {
        Program program({"System/StaZei=07:15", "System/EndZei=abends", "System/EndTim=-1"});
        program.picker.setNoneButtonCaption("None");
        program.picker.setTodayButtonCaption("Today");
        const int slotBefore = CalendarSlot::indexAt(QTime::currentTime());
        SInit(program.state, program.controls);

        const CalendarOptions &options = program.calendar.options();
        QCOMPARE(options.workDayStart, QTime(7, 15));
        QCOMPARE(options.workDayEnd, CalendarOptions().workDayEnd);
        QVERIFY(options.scaleShowsMinutes && options.timesAsClocks && options.showEndTimes);
        program.calendar.resize(600, 300);
        program.calendar.show();
        const CalendarSlot slot = program.calendar.currentSlot();
        QVERIFY(slot.index == slotBefore || slot.index == CalendarSlot::indexAt(QTime::currentTime()));
        QVERIFY(!program.calendar.slotRect(slot).isNull());

        QCOMPARE(program.picker.firstMonth().month(), QDate::currentDate().addDays(-30).month());
        QCOMPARE(program.picker.noneButtonCaption(), "Keine");
        QCOMPARE(program.picker.todayButtonCaption(), "Heute");
        QCOMPARE(program.picker.toolTip(), "Markieren Sie bitte hier den Behandlungstag des Patienten");
        const auto &[cmbTypen, cmbZiffe, cmbBezei] = program.combos;
        QVERIFY(!cmbTypen.completer() && !cmbZiffe.completer() && cmbBezei.completer());
        QCOMPARE(cmbTypen.view()->minimumWidth(), 127);
        QCOMPARE(cmbZiffe.view()->minimumWidth(), 293);
        QCOMPARE(cmbZiffe.maxVisibleItems(), 20);
        QCOMPARE(cmbBezei.maxVisibleItems(), 20);
    }

    void togglesTurnOverAndBack_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("six");
        QTest::addColumn<QList<int>>("checked");
        // clang-format off
        QTest::newRow("wrap")    << "GrdZei" << "-1" << "edit grid wrap preview header"   << QList{2101, 2104, 2105};
        QTest::newRow("groups")  << "GrdGkp" << "-1" << "edit grid groups preview header" << QList{2102, 2104, 2105};
        QTest::newRow("shading") << "GrdMkr" << "-1" << "edit grid preview header"        << QList{2103, 2104, 2105};
        QTest::newRow("grid")    << "GrdGrl" << "0"  << "edit preview header"             << QList{2105};
        QTest::newRow("preview") << "GrdPrv" << "0"  << "edit grid header"                << QList{2104};
        QTest::newRow("no key")  << "grdzei" << "0"  << "edit grid preview header"        << QList{2104, 2105};
        // clang-format on
    }

    // The lists have no columns here, so line wrap also shows that one failure doesn't stop the rest.
    void togglesTurnOverAndBack()
    {
        QFETCH(QString, key);
        Program program({"Layout/KalAnz=0"});
        State &state = program.state;
        SInit(state, program.controls);
        const auto snapshot = [&] {
            return std::tuple(IniReSt(state.strIniPfa, "Layout", key), switches(program.list8),
                              program.checked(), state.blnGrdGkp, state.blnGrdMkr);
        };
        const auto before = snapshot();
        connect(&program.actions, &ActionTable::changed, this, [&] { QVERIFY(state.blnBeschf); });
        const QHash<const ListView *, int> missingColumn{{&program.list2, 2}};

        SGrLa(state, program.controls, key, missingColumn);
        QTEST(IniReSt(state.strIniPfa, "Layout", key), "stored");
        QTEST(program.checked(), "checked");
        for (const ListView *list : program.six)
            QTEST(switches(*list).join(' '), "six");
        QCOMPARE(switches(program.records).join(' '), "grid preview header");
        QCOMPARE(state.blnGrdGkp, key == "GrdGkp");
        QCOMPARE(state.blnGrdMkr, key == "GrdMkr");
        QVERIFY(!state.blnBeschf);

        SGrLa(state, program.controls, key, missingColumn);
        QVERIFY(snapshot() == before);
    }

    void lineWrapBreaksTheColumnsThatItIsGiven()
    {
        constexpr ListColumn columns[] = {{2}, {3}, {54}};
        Program program;
        for (ListView *list : {&program.list1, &program.list2, &program.list5, &program.records})
            list->setColumns(columns);
        const QHash<const ListView *, int> wrapColumns{
            {&program.list1, 3}, {&program.list5, 54}, {&program.records, 2}};
        const auto broken = [&] {
            QList<int> items;
            for (const ListView *list : {&program.list1, &program.list2, &program.list5, &program.records}) {
                items << 0;
                for (const ListColumn &column : list->columns())
                    items.last() += column.has(ListColumn::WordBreak) ? column.item : 0;
            }
            return items;
        };

        SGrLa(program.state, program.controls, "GrdZei", wrapColumns);
        QCOMPARE(broken(), (QList{3, 0, 54, 0}));
        SGrLa(program.state, program.controls, "GrdZei", wrapColumns);
        QCOMPARE(broken(), (QList{3, 0, 54, 0}));
    }

    void shadingShowsAtOnce()
    {
        Program program;
        constexpr ListColumn columns[] = {{0, "Text", 100}};
        bool drawnShaded = false;
        program.list2.setColumns(columns);
        program.list2.setRecords({{{"Eintrag"}}});
        program.list2.setItemStyler([&](auto &&...) { drawnShaded = program.state.blnGrdMkr; });
        program.list2.resize(300, 200);
        program.list2.show();
        QVERIFY(QTest::qWaitForWindowActive(&program.list2));
        QCoreApplication::processEvents();

        SGrLa(program.state, program.controls, "GrdMkr", {});
        QTRY_VERIFY(drawnShaded);
    }
};

PRAXIS_TEST_MAIN(LookTest)
#include "tst_look.moc"
