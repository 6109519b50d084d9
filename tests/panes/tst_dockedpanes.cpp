#include "controls/bars/commandbars.h"
#include "controls/docking/dockingmanager.h"
#include "controls/images/imagemanager.h"
#include "panes/sdocp.h"
#include "panes/textpanes.h"
#include "platform/errortrap.h"
#include "platform/paths.h"
#include "settings/basreg.h"
#include "state/state.h"
#include "support/testing.h"

#include <QClipboard>
#include <QFile>

#include <map>

namespace {

constexpr int catalogues[] = {9507, 9501, 9502, 9504, 9503, 9505, 9508, 9509, 9506};

/// One run of the program, as far as the panes go.
struct Program
{
    explicit Program(const QString &file, bool restoresLayout = true, PanId failing = {})
    {
        state.strIniPfa = file;
        state.blnDocLay = restoresLayout;
        SDocp(state, *manager, bars, images, [&](PanId id) {
            if (id == failing)
                throw Error(Error::InvalidArgument, "Kein Formular");
            flagWasSet = flagWasSet && state.blnPanAuf;
            return forms[toInt(id)] = new QWidget;
        });
    }

    int autoHiddenCatalogues() const
    {
        return std::ranges::count_if(catalogues, [&](int id) { return manager->pane(id).isAutoHidden(); });
    }

    QList<int> groupOf(int id) const
    {
        QList<int> ids;
        for (const DockPane *pane : manager->pane(id).group().panes)
            ids.append(pane->id());
        return ids;
    }

    State state;
    ImageManager images;
    CommandBars bars;
    DockingManager *manager = new DockingManager;
    std::map<int, QWidget *> forms;
    bool flagWasSet = true;
};

/// The three text panes, with their fields found by name.
struct TextPanes : QWidget
{
    TextField &field(const QString &name) const { return *findChild<TextField *>(name); }

    State state;
    frmDPTop1 top1{state, this};
    frmDPTop2 top2{state, this};
    frmDPTop3 top3{state, this};
};

} // namespace

class TestDockedPanes : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_home.emplace();
        m_file = programPath(m_home->path("Praxis.ini"));
        IniWrSt(m_file, "GUI", "Pane01", "-1");
    }

    void theFirstStartStoresTheDefaultLayout()
    {
        IniWrSt(m_file, "GUI", "Pane02", "0");
        IniWrSt(m_file, "GUI", "Pane03", "True");
        IniWrSt(m_file, "GUI", "Pane04", "vielleicht");
        IniWrSt(m_file, "GUI", "Pane05", "-1");
        const Program program(m_file);
        const State &state = program.state;
        QCOMPARE((QList{state.blnPane01, state.blnPane02, state.blnPane03, state.blnPane04, state.blnPane05}),
                 (QList{true, false, true, false, true}));
        QVERIFY(program.flagWasSet && !state.blnPanAuf);
        QCOMPARE(program.bars.clientWidget(), program.manager);

        // clang-format off
        const std::map<int, std::pair<QString, int>> looks = {
            {9403, {"", 0}},                 {9404, {"", 0}},                 {9405, {"Test #1", 0}},
            {9406, {"Test #2", 0}},          {9407, {"Test 3", 0}},           {9501, {"Docpane Tab #2", 733}},
            {9502, {"Docpane Tab #3", 738}}, {9503, {"Docpane Tab #5", 735}}, {9504, {"Docpane Tab #4", 720}},
            {9505, {"Docpane Tab #6", 732}}, {9506, {"Docpane Tab #9", 727}}, {9507, {"Docpane Tab #1", 712}},
            {9508, {"Docpane Tab #7", 735}}, {9509, {"Docpane Tab #8", 732}},
        };
        // The heights that the panes at the top and bottom may take, and the widths of those at the sides.
        const std::map<int, DockPane::TrackLimits> limits = {
            {9403, {10, 400}}, {9404, {100, 600}}, {9405, {20, 400}}, {9406, {70, 500}}, {9407, {20, 400}},
        };
        // clang-format on
        QCOMPARE(program.forms.size(), 14);
        for (const auto &[id, form] : program.forms) {
            const DockPane &pane = program.manager->pane(id);
            QCOMPARE(pane.widget(), form);
            QCOMPARE(pane.options(), id < 9405 ? 45 : id < 9500 ? 39 : 5);
            QCOMPARE(std::pair(pane.title(), pane.iconId()), looks.at(id));
            if (id > 9500)
                QCOMPARE(pane.trackLimits(Qt::Horizontal), DockPane::TrackLimits(220, 500));
            else
                QCOMPARE(pane.trackLimits(id == 9404 ? Qt::Horizontal : Qt::Vertical), limits.at(id));
            QVERIFY(!pane.name().isEmpty());
        }
        // The bare panes have names for screen readers only.
        QCOMPARE(program.manager->pane(9403).name() + '|' + program.manager->pane(9404).name(),
                 "Listenbereich|Navigationsbereich");
        QCOMPARE(program.groupOf(9503), QList({9501, 9502, 9504, 9503, 9505}));
        QCOMPARE(program.autoHiddenCatalogues(), 9);
        QVERIFY(program.manager->pane(9501).isSelected());
        QCOMPARE(IniReLa(m_file, "DocPan", "PanLay"), program.manager->layoutText());
    }

    void aLaterStartRestoresAndWritesNothing()
    {
        const Program first(m_file);
        first.manager->pane(9504).select();
        first.manager->pane(9507).setAutoHidden(false);
        IniWrSt(m_file, "DocPan", "PanLay", first.manager->layoutText());
        const QByteArray before = contents();

        const Program second(m_file);
        QVERIFY(!second.manager->pane(9507).isAutoHidden());
        QCOMPARE(second.autoHiddenCatalogues(), 8);
        QVERIFY(second.manager->pane(9501).isSelected());
        QCOMPARE(second.state.intKatPan, PanId::PanKatDE);
        QCOMPARE(second.manager->pane(9406).trackLimits(Qt::Vertical), DockPane::TrackLimits(70, 500));
        QCOMPARE(contents(), before);
    }

    void thePanesStayAsCreatedWithoutAUsableLayout()
    {
        const Program unrestored(m_file, false);
        QVERIFY(!IniSect(m_file, "DocPan"));
        QCOMPARE(unrestored.autoHiddenCatalogues(), 0);
        QCOMPARE(unrestored.state.intKatPan, PanId::PanKatDE);

        IniWrSe(m_file, "DocPan");
        const Program damaged(m_file);
        QCOMPARE(damaged.autoHiddenCatalogues(), 0);
        QVERIFY(damaged.manager->pane(9501).isSelected());
        QCOMPARE(IniReLa(m_file, "DocPan", "PanLay"), "");
    }

    void aFormThatFailsCostsOnlyItsOwnPane()
    {
        const Program failed(m_file, true, PanId::PanKatDE);
        QVERIFY(!failed.state.blnPanAuf);
        QCOMPARE(failed.groupOf(9502), QList{9502});
        QVERIFY(failed.manager->pane(9506).isAutoHidden());

        const Program next(m_file); // Its stored layout lacks that pane.
        QCOMPARE(next.manager->pane(9501).widget(), next.forms.at(9501));
    }

    void textFieldsFillTheirForms()
    {
        TextPanes panes;
        for (QWidget *form : QWidgetList{&panes.top1, &panes.top2, &panes.top3})
            form->resize(600, 100);
        panes.show();
        QCOMPARE(panes.top1.txtDeta6->geometry(), QRect(2, 2, 596, 96));
        QCOMPARE(panes.top2.txtDeta1->geometry(), QRect(2, 2, 297, 96));
        QCOMPARE(panes.top2.txtDeta3->geometry(), QRect(302, 2, 295, 96));
        QCOMPARE(panes.top3.txtDeta8->geometry(), QRect(0, 0, 600, 100));
        QVERIFY(!panes.top1.txtDeta7->isVisible());
        QCOMPARE((QStringList{panes.top1.txtDeta6->accessibleName(), panes.top2.txtDeta1->accessibleName(),
                              panes.top2.txtDeta3->accessibleName(), panes.top3.txtDeta8->accessibleName()}),
                 (QStringList{"Text", "Text links", "Text rechts", "Text"}));
        QVERIFY(!panes.top1.txtDeta6->viewport()->acceptDrops());

        panes.top1.resize(300, 3);
        QCOMPARE(panes.top1.txtDeta6->geometry(), QRect(2, 2, 596, 96));

        QVERIFY(QTest::qWaitForWindowActive(&panes));
        panes.top2.txtDeta1->setFocus();
        QTest::keyClick(panes.top2.txtDeta1, Qt::Key_Tab);
        QVERIFY(panes.top2.txtDeta3->hasFocus());
    }

    void pasting_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("caretAfter");
        const QString longText(40000, 'a');
        // clang-format off
        QTest::newRow("at the caret")     << "txtDeta6" << "Montag" << 3 << 3 << "neu" << "Monneutag" << 6;
        QTest::newRow("over a selection") << "txtDeta1" << "Montag" << 4 << 2 << "neu" << "Moneuag" << 5;
        QTest::newRow("nothing")          << "txtDeta8" << "Montag" << 2 << 4 << "" << "Moag" << 2;
        QTest::newRow("lines and markup") << "txtDeta8" << "" << 0 << 0 << "<b>\r\nx" << "<b>\nx" << 5;
        QTest::newRow("appended")         << "txtDeta3" << "Tag" << 0 << 2 << "X" << "TagX" << 4;
        QTest::newRow("far in")           << "txtDeta6" << longText + "z" << 40000 << 40000 << "X"
                                          << longText + "Xz" << 40001;
        // clang-format on
    }

    void pasting()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, anchor);
        QFETCH(int, caret);
        QFETCH(QString, clipboard);
        TextPanes panes;
        TextField &field = panes.field(name);
        field.insertPlainText(text);
        QTextCursor cursor = field.textCursor();
        cursor.setPosition(anchor);
        cursor.setPosition(caret, QTextCursor::KeepAnchor);
        field.setTextCursor(cursor);
        QGuiApplication::clipboard()->setText(clipboard);

        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        QTEST(field.toPlainText(), "result");
        QTEST(field.textCursor().position(), "caretAfter");
        QVERIFY(!field.textCursor().hasSelection());
        QVERIFY(panes.state.blnGeaend);
        QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field.toPlainText(), text);
    }

    void someKeysCountAsEdits()
    {
        constexpr struct
        {
            QKeyCombination keys;
            bool inOthers;
            bool inAppendingField;
        } cases[] = {
            {Qt::Key_A, true, true},
            {Qt::KeypadModifier | Qt::Key_5, true, true},
            {Qt::Key_Delete, false, true},
            {Qt::Key_Backspace, false, true},
            {Qt::Key_F8, false, false},
            {Qt::ShiftModifier | Qt::Key_A, false, false},
            {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_V, false, false},
        };
        TextPanes panes;
        for (const QString name : {"txtDeta1", "txtDeta3", "txtDeta6", "txtDeta8"}) {
            for (const auto &[keys, inOthers, inAppendingField] : cases) {
                panes.state.blnGeaend = false;
                QTest::keyClick(&panes.field(name), keys.key(), keys.keyboardModifiers());
                QVERIFY2(panes.state.blnGeaend == (name == "txtDeta3" ? inAppendingField : inOthers),
                         qPrintable(name + ' ' + QKeySequence(keys).toString()));
            }
        }
    }

private:
    QByteArray contents() const
    {
        QFile file(hostPath(m_file));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::optional<TemporaryHome> m_home;
    QString m_file;
};

PRAXIS_TEST_MAIN(TestDockedPanes)
#include "tst_dockedpanes.moc"
