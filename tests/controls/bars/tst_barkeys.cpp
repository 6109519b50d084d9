#include "samplewindow.h"

#include "support/testing.h"

#include <QClipboard>
#include <QDialog>
#include <QMenu>

using namespace Sample;

namespace {

/// Types as the user does: each modifier goes down first and comes up last, wherever the focus then is.
void press(QKeyCombination key)
{
    QTest::keyClick(QGuiApplication::focusWindow(), key.key(), key.keyboardModifiers());
}

int focusedId()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toInt() : 0;
}

enum class Focus { Nowhere, Field, List, Pane };

} // namespace

class TestBarKeys : public QObject
{
    Q_OBJECT

private slots:
    void aKeyReportsAccordingToTheFocus_data()
    {
        QTest::addColumn<Focus>("focus");
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QList<int>>("expected");
        const auto row = [](const char *name, Focus focus, QKeyCombination key, const QList<int> &expected) {
            QTest::newRow(name) << focus << key << expected;
        };

        row("without a focus", Focus::Nowhere, Qt::Key_F2, {102});
        row("before a list's own use", Focus::List, Qt::CTRL | Qt::Key_A, {115});
        row("other modifiers", Focus::List, Qt::SHIFT | Qt::Key_F2, {});
        row("a shortcut text binds nothing", Focus::List, Qt::Key_F3, {});
        row("the pane's key wins inside it", Focus::Pane, Qt::Key_F2, {202});
        row("the window's other keys act there", Focus::Pane, Qt::Key_F7, {107});
        row("no editing key in a field", Focus::Field, Qt::CTRL | Qt::Key_K, {116});
        row("access key", Focus::Field, Qt::ALT | Qt::Key_H, {Add});
        row("the pane's access key", Focus::Pane, Qt::ALT | Qt::Key_H, {PaneInsert});
        row("the last ampersand", Focus::List, Qt::ALT | Qt::Key_L, {Delete});
        row("a check box's access key", Focus::List, Qt::ALT | Qt::Key_G, {Grouping});
        row("a binding before an access key", Focus::List, Qt::ALT | Qt::Key_K, {6302});
        row("an access key of another tab", Focus::List, Qt::ALT | Qt::Key_T, {});
        row("a letter outside the bars", Focus::List, Qt::Key_H, {});
    }
    void aKeyReportsAccordingToTheFocus()
    {
        QFETCH(Focus, focus);
        QFETCH(QKeyCombination, key);
        QFETCH(QList<int>, expected);
        Window w;
        w.ribbon.selectTab(SecondTab);
        QVERIFY(w.show());
        w.ribbon.selectTab(FirstTab);
        QWidget *const target = QWidgetList{nullptr, w.field, w.list, w.paneList}[int(focus)];
        target ? target->setFocus() : w.field->clearFocus();

        press(key);
        QCOMPARE(w.reported, expected);
        QCOMPARE(QApplication::focusWidget(), target);
    }

    void aTextFieldKeepsItsEditingKeys()
    {
        Window w;
        QVERIFY(w.show());
        w.field->setText("alt");
        QApplication::clipboard()->setText("zwei Worte");
        for (const QKeyCombination key : {Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_V,
                                          QKeyCombination(Qt::Key_Home), Qt::CTRL | Qt::Key_Delete})
            press(key);
        QCOMPARE(w.field->text(), "Worte");
        QCOMPARE(w.reported, {});
    }

    void aTabsKeySelectsItWhileItIsVisible()
    {
        Window w;
        QVERIFY(w.show());
        press(Qt::CTRL | Qt::Key_P);
        QCOMPARE(w.takeReported(), {FirstTab});

        w.ribbon.setTabVisible(FirstTab, false);
        press(Qt::CTRL | Qt::Key_P);
        QCOMPARE(w.takeReported(), QList<int>({SecondTab, RibbonBar::TabChanged}));
        QCOMPARE(w.ribbon.selectedTab(), SecondTab);

        w.ribbon.setTabVisible(SecondTab, false);
        press(Qt::CTRL | Qt::Key_P);
        QCOMPARE(w.reported, {FirstTab});
        QCOMPARE(w.ribbon.selectedTab(), std::nullopt);
    }

    void dialogsAndMenusKeepTheirKeys()
    {
        Window w;
        QVERIFY(w.show());
        w.click(View);
        press(Qt::Key_F2);
        QApplication::activePopupWidget()->close();

        QDialog dialog(&w.bars);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        press(Qt::Key_F2);
        QCOMPARE(w.reported, {});
    }

    void aSharedAccessKeyMovesTheFocusInsteadOfGuessing()
    {
        Window w;
        QVERIFY(w.show());
        for (const int id : {Cut, Paste, Cut}) {
            press(Qt::ALT | Qt::Key_A);
            QCOMPARE(focusedId(), id);
        }
        press(Qt::Key_Return);
        QCOMPARE(w.reported, {Cut});
    }

    void accessKeysReachIntoCollapsedGroups()
    {
        Window w;
        QVERIFY(w.show(260));
        QVERIFY(!w.widget(Add)->isVisible());
        press(Qt::ALT | Qt::Key_H);
        QCOMPARE(w.takeReported(), {Add});

        for (const QKeyCombination key :
             QList<QKeyCombination>{Qt::ALT | Qt::Key_A, Qt::Key_Down, Qt::Key_Right, Qt::Key_Space})
            press(key);
        QCOMPARE(w.takeReported(), {Delete});
        QVERIFY(!QApplication::activePopupWidget());

        // In the drop-down, only its own access keys act.
        for (const QKeyCombination key : {QKeyCombination(Qt::Key_H), Qt::ALT | Qt::Key_H}) {
            QTest::mouseClick(w.widget(10)->findChild<QAbstractButton *>(), Qt::LeftButton);
            for (const QKeyCombination other : {QKeyCombination(Qt::Key_F2), Qt::ALT | Qt::Key_G, key})
                press(other);
            QCOMPARE(w.takeReported(), {Add});
        }
    }

    void altLeadsToTheRibbonAndArrowsThroughIt()
    {
        Window w;
        QVERIFY(w.show());
        const std::pair<Qt::Key, int> steps[] = {
            {Qt::Key_Alt, FirstTab}, {Qt::Key_Left, Application}, {Qt::Key_Right, FirstTab},
            {Qt::Key_Down, Add},     {Qt::Key_Right, Delete},     {Qt::Key_Right, Copy},
            {Qt::Key_Down, Cut},     {Qt::Key_Right, Lines},      {Qt::Key_Up, Grouping},
            {Qt::Key_Down, Lines},
        };
        for (const auto &[key, id] : steps) {
            press(key);
            QCOMPARE(focusedId(), id);
        }
        press(Qt::Key_K);
        QCOMPARE(w.reported, {Copy});
        press(Qt::Key_Escape);
        QVERIFY(w.field->hasFocus());
    }

    void onlyTheButtonThatTheKeyboardReachedShowsAFrame()
    {
        Window w;
        QVERIFY(w.show());
        const auto picture = [&w](int id) { return w.widget(id)->grab().toImage(); };
        const QImage first = picture(FirstTab);
        const QImage third = picture(ThirdTab);
        const QImage help = picture(Help);
        press(Qt::Key_Alt);
        QCOMPARE(focusedId(), FirstTab);
        QVERIFY(picture(FirstTab) != first);
        QCOMPARE(picture(ThirdTab), third);
        QCOMPARE(picture(Help), help);
    }

    void aCommandEndsTheKeyboardsWayThroughTheBars_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<int>("expected");
        const auto row = [](const char *name, int width, const QList<QKeyCombination> &keys, int expected) {
            QTest::newRow(name) << width << keys << expected;
        };
        const QKeyCombination alt(Qt::Key_Alt), down(Qt::Key_Down), tab(Qt::Key_Tab);

        row("its access key", 900, {alt, Qt::Key_K}, Copy);
        row("Return", 900, {alt, down, Qt::Key_Return}, Add);
        row("Space on a check box", 900,
            {alt, down, Qt::Key_Right, Qt::Key_Right, down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Space},
            Grouping);
        row("a bound key", 900, {alt, Qt::Key_F7}, 107);
        row("an entry of a submenu", 900, {alt, tab, tab, tab, Qt::Key_Return, Qt::Key_S, Qt::Key_Return},
            Blue);
        row("in a collapsed group's drop-down", 260, {alt, down, down, Qt::Key_Right, Qt::Key_Space}, Delete);
        row("left from the first wraps to the last", 260, {alt, down, down, Qt::Key_Left, Qt::Key_Space},
            Paste);
        row("right from the last wraps to the first", 260,
            {alt, down, down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Space}, Add);
    }
    void aCommandEndsTheKeyboardsWayThroughTheBars()
    {
        QFETCH(int, width);
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(int, expected);
        Window w;
        QVERIFY(w.show(width));
        w.list->setFocus();

        for (const QKeyCombination key : keys)
            press(key);
        QCOMPARE(w.takeReported(), {expected});
        QVERIFY(!QApplication::activePopupWidget());
        QTRY_VERIFY(w.list->hasFocus());
        // The letters are the list's again.
        press(Qt::Key_K);
        QCOMPARE(w.reported, {});
    }

    void theArrowsChooseTheTabTheyReach()
    {
        Window w;
        QVERIFY(w.show());
        w.list->setFocus();
        // The focus, and the tab that is chosen after each key. Down from the second tab leads to its first
        // group, though the second stands below the tab.
        const std::tuple<Qt::Key, int, int> steps[] = {
            {Qt::Key_Alt, FirstTab, FirstTab},   {Qt::Key_Right, SecondTab, SecondTab},
            {Qt::Key_Right, ThirdTab, ThirdTab}, {Qt::Key_Right, View, ThirdTab},
            {Qt::Key_Left, ThirdTab, ThirdTab},  {Qt::Key_Left, SecondTab, SecondTab},
            {Qt::Key_Down, Insert, SecondTab},   {Qt::Key_Right, Template, SecondTab},
            {Qt::Key_Left, Insert, SecondTab},   {Qt::Key_Up, SecondTab, SecondTab},
            {Qt::Key_Left, FirstTab, FirstTab},  {Qt::Key_Left, Application, FirstTab},
        };
        for (const auto &[key, focused, chosen] : steps) {
            press(key);
            QCOMPARE(focusedId(), focused);
            QCOMPARE(w.ribbon.selectedTab().value_or(0), chosen);
        }
        QCOMPARE(w.reported, QList<int>(4, RibbonBar::TabChanged));
    }

    void escapeReturnsToABarsFieldAndThenLeavesIt()
    {
        Window w;
        QVERIFY(w.show());
        w.widget(SearchField)->setFocus();
        for (const Qt::Key key : {Qt::Key_Alt, Qt::Key_Right, Qt::Key_Escape})
            press(key);
        QCOMPARE(focusedId(), SearchField);
        press(Qt::Key_Escape);
        QVERIFY(w.field->hasFocus());

        // Into the client if what had the focus has gone meanwhile.
        w.list->setFocus();
        press(Qt::Key_Alt);
        w.list->hide();
        press(Qt::Key_Escape);
        QVERIFY(w.field->hasFocus());
    }

    void aPageThatGoesKeepsOnlyTheKeyboardInTheRibbon()
    {
        Window w;
        QVERIFY(w.show());
        w.list->setFocus();
        w.widget(SumField)->setFocus();
        w.click(SecondTab);
        QVERIFY(w.list->hasFocus());

        Bar::focusByKeyboard(*w.widget(Insert));
        press(Qt::CTRL | Qt::Key_P);
        QCOMPARE(focusedId(), FirstTab);

        // Nor does a click lead back to a button that the keyboard has passed.
        w.pane->ribbon().focusTabRow();
        w.widget(SumField)->setFocus();
        w.click(SecondTab);
        QVERIFY(w.field->hasFocus());
    }

    void altLeadsFromAPaneOutwardAndBack()
    {
        Window w;
        QVERIFY(w.show());
        w.paneList->setFocus();
        press(Qt::Key_Alt);
        QVERIFY(w.pane->ribbon().isAncestorOf(QApplication::focusWidget()));
        press(Qt::Key_Alt);
        QVERIFY(w.ribbon.isAncestorOf(QApplication::focusWidget()));
        press(Qt::Key_Alt);
        QVERIFY(w.paneList->hasFocus());
    }

    void tabVisitsLateWidgetsWhereTheyStand()
    {
        Window w;
        QVERIFY(w.show());
        w.ribbon.selectTab(SecondTab);
        Bar::focusByKeyboard(*w.widget(Application));
        for (const int id : QList<int>{FirstTab, SecondTab, ThirdTab, View, Help, Insert, Template, 5, 6,
                                       Lines, SearchField, Month, Grouping}) {
            press(Qt::Key_Tab);
            QCOMPARE(focusedId(), id);
        }
        press(Qt::Key_Tab);
        QVERIFY(w.field->hasFocus());
    }
};

PRAXIS_TEST_MAIN(TestBarKeys)
#include "tst_barkeys.moc"
