#include "controls/basic/focus.h"
#include "controls/calendar/datepicker.h"
#include "controls/calendar/drawing.h"
#include "controls/theme/theme.h"
#include "support/drawntext.h"
#include "support/gestures.h"
#include "support/interruptions.h"
#include "support/repaints.h"
#include "support/testing.h"

#include <QSignalSpy>

namespace {

QDate march(int day)
{
    return QDate(2020, 3, 1).addDays(day - 1);
}

QList<QDate> march(const QList<int> &days)
{
    QList<QDate> dates;
    for (const int day : days)
        dates << march(day);
    return dates;
}

/// A picker that shows March and April 2020.
struct Picker : DatePicker
{
    explicit Picker(bool multiple = false)
    {
        setMultipleSelection(multiple);
        ensureVisible(march(1));
        setCurrentDate(march(10));
        resize(380, 133);
        show();
    }

    QPoint at(int day) const { return dayRect(march(day)).center(); }
    void click(int day, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(this, Qt::LeftButton, modifiers, at(day));
    }
};

} // namespace

class DatePickerTest : public QObject
{
    Q_OBJECT

private slots:
private slots:
    void textsShrinkToFitButStayLegible()
    {
        QFont font;
        font.setPointSizeF(11);
        const QString text = "Markiere Heute";
        const QSize whole = QFontMetrics(font).size(0, text);
        QCOMPARE(Drawing::fitted(font, text, whole).pointSizeF(), 11);
        const QFont shrunk = Drawing::fitted(font, text, whole - QSize(whole.width() / 4, 0));
        QVERIFY(shrunk.pointSizeF() < 11
                && QFontMetrics(shrunk).horizontalAdvance(text) <= whole.width() * 3 / 4);
        const qreal least = Drawing::fitted(font, text, {1, 1}).pointSizeF(); // what can still be read
        QVERIFY(least >= 6 && least < 6.5);
    }

    void showsAsManyMonthsAsFit_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("months");
        QTest::newRow("narrow pane") << QSize(220, 133) << 1;
        QTest::newRow("usual pane") << QSize(380, 133) << 2;
        QTest::newRow("low column") << QSize(290, 270) << 2;
        QTest::newRow("tall column") << QSize(290, 620) << 4;
        QTest::newRow("rows and columns") << QSize(380, 320) << 4;
    }

    void showsAsManyMonthsAsFit()
    {
        QFETCH(QSize, size);
        QFETCH(int, months);
        Picker picker;
        picker.resize(size);
        QCOMPARE(picker.firstMonth(), march(1));
        QCOMPARE(picker.monthCount(), months);

        // Each day has a cell of its own that no button covers.
        const QDate end = march(1).addMonths(months);
        for (QDate day = march(1); day < end; day = day.addDays(1)) {
            const QRect cell = picker.dayRect(day);
            QVERIFY(picker.rect().contains(cell));
            QVERIFY(!picker.childAt(cell.topLeft()) && !picker.childAt(cell.bottomRight()));
            QTest::mouseClick(&picker, Qt::LeftButton, {}, cell.center());
            QCOMPARE(picker.selectedDays(), QList{day});
        }
        QVERIFY(picker.dayRect(end).isNull());
        QVERIFY(picker.dayRect(march(0)).isNull());
    }

    void earlierMonthsGiveWayToTheOneAskedFor()
    {
        Picker picker;
        picker.resize(220, 133);
        picker.ensureVisible(march(40));
        picker.resize(380, 133);
        QCOMPARE(picker.firstMonth(), march(1));
        picker.resize(220, 133);
        QCOMPARE(picker.firstMonth(), march(32));
        clickButton(picker, "Voriger Monat");
        QCOMPARE(picker.firstMonth(), march(1));
    }

    void staysLegibleWhenNarrow()
    {
        Picker picker;
        picker.setTodayButtonCaption("Markiere Heute");
        picker.setFont(QFont(picker.font().family(), 14));
        picker.resize(100, 300);
        for (const QAbstractButton *button : picker.findChildren<QAbstractButton *>()) {
            if (button->toolTip().isEmpty())
                QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width());
        }
        // The month's name stays bold and shrinks to stand between the arrows.
        int arrows = 0;
        for (const QAbstractButton *button : picker.findChildren<QAbstractButton *>())
            arrows += button->toolTip().isEmpty() ? 0 : button->width();
        QList<DrawnText> titles = drawnTexts(picker);
        titles.removeIf([](const DrawnText &drawn) { return !drawn.text.endsWith("2020"); });
        QCOMPARE(titles.size(), 1);
        QVERIFY(titles[0].font.bold());
        QVERIFY(QFontMetrics(titles[0].font).horizontalAdvance(titles[0].text) <= picker.width() - arrows);

        // No number touches its neighbour.
        const QImage image = picker.grab().toImage();
        const QRect cell = picker.dayRect(march(25));
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            QCOMPARE(image.pixelColor(cell.left(), y), picker.dayLook(march(25)).backColor);
    }

    void monthsHaveATitleAndWeekdaysFromMonday()
    {
        Picker picker;
        QCOMPARE(picker.at(2).y(), picker.at(8).y());
        QCOMPARE(picker.at(1).x(), picker.at(8).x());
        QVERIFY(picker.at(2).x() < picker.at(8).x());

        // Each month names its weekdays in the muted colour, by one letter where two don't fit, below its
        // title on the heading's colour.
        const auto shown = [&picker] {
            QStringList texts;
            for (const DrawnText &drawn : drawnTexts(picker)) {
                if (drawn.color == Theme::color(Theme::Role::MutedText) && !drawn.text.front().isDigit())
                    texts << drawn.text;
                else if (drawn.text.endsWith("2020"))
                    texts << drawn.text + (drawn.color == Theme::color(Theme::Role::Text) ? "" : " (?)");
            }
            return texts.join(' ');
        };
        QCOMPARE(shown(), "März 2020 Mo Di Mi Do Fr Sa So April 2020 Mo Di Mi Do Fr Sa So");
        const QRect title(0, 0, picker.width() / 2, picker.dayRect(march(1)).top() / 2);
        QCOMPARE(picker.grab(title).toImage().pixelColor(2, 2), Theme::color(Theme::Role::Header));
        picker.resize(80, 300);
        QCOMPARE(shown(), "März 2020 M D M D F S S Apr. 2020 M D M D F S S");
    }

    void scrolls()
    {
        Picker picker;
        picker.ensureVisible({2020, 4, 30});
        QCOMPARE(picker.firstMonth(), march(1));
        picker.ensureVisible({2021, 1, 31});
        QCOMPARE(picker.firstMonth(), QDate(2020, 12, 1));
        clickButton(picker, "Nächster Monat");
        QCOMPARE(picker.firstMonth(), QDate(2021, 1, 1));
        clickButton(picker, "Voriger Monat");
        QCOMPARE(picker.firstMonth(), QDate(2020, 12, 1));
        for (int i = 0; i < 3; ++i)
            turnWheel(picker, {50, 50}, 60);
        QCOMPARE(picker.firstMonth(), QDate(2020, 11, 1));
        QVERIFY(picker.selectedDays().isEmpty());

        // A date that is none changes nothing.
        const QDate current = picker.currentDate();
        picker.ensureVisible({});
        picker.setCurrentDate({});
        QCOMPARE(picker.firstMonth(), QDate(2020, 11, 1));
        QCOMPARE(picker.currentDate(), current);
    }

    void mouseMarksDays()
    {
        Picker picker(true);
        const QSignalSpy changes(&picker, &DatePicker::selectionChanged);
        picker.click(5);
        picker.click(5);
        QCOMPARE(changes.size(), 1);

        picker.click(3, Qt::ShiftModifier);
        QCOMPARE(picker.selectedDays(), march({3, 4, 5}));
        picker.click(4, Qt::ControlModifier);
        QCOMPARE(picker.selectedDays(), march({3, 5}));
        drag(picker, {picker.at(30), picker.at(40), picker.at(32)}, Qt::ControlModifier);
        QCOMPARE(picker.selectedDays(), march({3, 5, 30, 31, 32}));
        drag(picker, {QPoint(90, 5), picker.at(12)});
        QTest::mouseClick(&picker, Qt::RightButton, {}, picker.at(20));
        QCOMPARE(picker.selectedDays(), march({3, 5, 30, 31, 32}));

        picker.setMultipleSelection(false);
        QCOMPARE(picker.selectedDays(), QList{march(3)});
        drag(picker, {picker.at(10), picker.at(12)}, Qt::ControlModifier);
        QCOMPARE(picker.selectedDays(), QList{march(12)});
        picker.selectRange(march(7), march(9));
        QCOMPARE(picker.selectedDays(), QList{march(7)});
    }

    void anInterruptedPressGoesNoFurther()
    {
        for (const auto &[name, interrupt] : interruptions) {
            Picker picker(true);
            QTest::mousePress(picker.windowHandle(), Qt::LeftButton, {}, picker.at(10));
            QTest::mouseMove(picker.windowHandle(), picker.at(12));
            interrupt(picker);
            QTest::mouseMove(picker.windowHandle(), picker.at(20));
            QVERIFY2(picker.selectedDays() == QList{march(10)}, name);

            // A held arrow would go on turning the months.
            const auto *arrow = qobject_cast<QAbstractButton *>(picker.childAt(5, 5));
            QTest::mousePress(picker.windowHandle(), Qt::LeftButton, {}, {5, 5});
            QVERIFY(arrow->isDown());
            interrupt(picker);
            QVERIFY2(!arrow->isDown(), name);
        }
    }

    void keysMarkDays_data()
    {
        QTest::addColumn<bool>("multiple");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QList<int>>("days");
        QTest::newRow("arrows") << true << "Right, Down, Down, Up" << QList{18};
        QTest::newRow("month's ends") << true << "Home, Left, PgDown, End" << QList{31};
        QTest::newRow("month before") << true << "PgUp, End" << QList{0};
        QTest::newRow("beyond the view") << true << "PgDown, PgDown" << QList{71};
        QTest::newRow("run") << true << "Space, Shift+Right, Shift+Right, Shift+Left" << QList{10, 11};
        QTest::newRow("scattered") << true << "Space, Ctrl+Down, Space" << QList{10, 17};
        QTest::newRow("unmarked") << true << "Space, Space" << QList<int>{};
        QTest::newRow("single run") << false << "Space, Shift+Right" << QList{11};
        QTest::newRow("single scattered") << false << "Space, Ctrl+Down, Space" << QList{17};
    }

    void keysMarkDays()
    {
        QFETCH(bool, multiple);
        QFETCH(QString, keys);
        QFETCH(QList<int>, days);
        Picker picker(multiple);
        press(picker, keys);
        QCOMPARE(picker.selectedDays(), march(days));
        QVERIFY(!picker.dayRect(picker.currentDate()).isNull());
    }

    void keysItHasNoUseForGoToItsParent()
    {
        for (const auto &[key, kept] : {std::pair("Right", true), {"Alt+Right", false}, {"Escape", false}}) {
            Picker picker;
            QVERIFY2(keepsKey(picker, key) == kept, key);
            QCOMPARE(picker.currentDate() != march(10), kept);
        }
    }

    void buttonsMarkTodayOrNothing()
    {
        Picker picker(true);
        picker.setTodayButtonCaption("Markiere Heute");
        picker.setNoneButtonCaption("Markiere Keine");
        picker.selectRange(march(3), march(5));
        const QSignalSpy changes(&picker, &DatePicker::selectionChanged);

        clickButton(picker, "Markiere Heute");
        QCOMPARE(picker.selectedDays(), QList{QDate::currentDate()});
        QVERIFY(!picker.dayRect(QDate::currentDate()).isNull());
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        const Repaints repaints(picker);
        clickButton(picker, "Markiere Keine");
        QVERIFY(picker.selectedDays().isEmpty());
        QCOMPARE(changes.size(), 2);
        QTRY_VERIFY(repaints.covers(picker.dayRect(QDate::currentDate())));
    }

    void tabReachesEveryButton()
    {
        Picker picker;
        const QWidgetList stops = tabStops(picker);
        for (QAbstractButton *button : picker.findChildren<QAbstractButton *>())
            QVERIFY2(stops.contains(button), qPrintable(button->text()));
    }

    void hookColoursSundays()
    {
        Picker picker;
        const QImage before = picker.grab().toImage();
        picker.setDayHook(drawSundaysRed);
        const QImage after = picker.grab().toImage();

        QCOMPARE(picker.dayLook(march(8)).textColor, QColor(255, 0, 0));
        for (int day = 2; day <= 8; ++day) {
            const QRect cell = picker.dayRect(march(day));
            QCOMPARE(before.copy(cell) != after.copy(cell), day == 8);
        }
    }

    void screenReaderFindsDays()
    {
        Picker picker;
        QCOMPARE(QAccessible::queryAccessibleInterface(&picker)->text(QAccessible::Name), "Datumsauswahl");
        picker.setCurrentDate({2024, 1, 1});
        picker.setFocus();
        QTRY_VERIFY(picker.hasFocus());
        picker.clearFocus();
        picker.setFocus();
        QVERIFY(!picker.dayRect(picker.currentDate()).isNull());

        picker.click(33);
        QVERIFY(accessibleChild(picker, "März 2020"));
        QVERIFY(accessibleChild(picker, "Nächster Monat"));
        const QAccessibleInterface *day = accessibleChild(picker, "Donnerstag, 2. April 2020");
        QVERIFY(day);
        QCOMPARE(day->rect(), picker.dayRect(march(33)).translated(picker.mapToGlobal(QPoint())));
        QVERIFY(day->state().selected && day->state().focused && !day->state().invisible);
        picker.resize(220, 133);
        QVERIFY(day->state().invisible);
    }
};

PRAXIS_TEST_MAIN(DatePickerTest)
#include "tst_datepicker.moc"
