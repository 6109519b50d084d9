#include "controls/basic/focus.h"
#include "controls/calendar/calendarview.h"
#include "controls/calendar/timesheet.h"
#include "controls/theme/theme.h"
#include "support/gestures.h"
#include "support/interruptions.h"
#include "support/testing.h"

#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>
#include <ranges>

Q_DECLARE_METATYPE(CalendarKind)

namespace {

using enum CalendarKind;

/// Counted from March 2020, whose 11th is a Wednesday.
QDate march(int day)
{
    return QDate(2020, 3, 1).addDays(day - 1);
}

CalendarSlot slot(int day, int hour, int minute = 0)
{
    return {march(day), CalendarSlot::indexAt({hour, minute})};
}

Appointment appointment(int id, int day, QTime start, int minutes)
{
    const QDateTime begin(march(day), start);
    return {id, QString("Termin %1").arg(id), begin, begin.addSecs(minutes * 60)};
}

struct PaintCounter : QObject
{
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }

    int count = 0;
};

/// A calendar that was set up while hidden, on Wednesday at 08:00.
struct Calendar : CalendarView
{
    explicit Calendar(CalendarKind kind, const CalendarOptions &options = {}, QTime time = {8, 0})
    {
        setOptions(options);
        goToDate(march(11));
        scrollToTime(time);
        setKind(kind);
        resize(900, 640);
        show();
    }

    QPoint at(const CalendarSlot &slot) const { return slotRect(slot).center(); }

    QList<Item> itemsOf(QAccessible::Role role) const
    {
        QList<Item> found = items();
        found.removeIf([role](const Item &item) { return item.role != role; });
        return found;
    }
};

} // namespace

class CalendarViewTest : public QObject
{
    Q_OBJECT

private slots:
    void showsTheDaysOfItsKind_data()
    {
        QTest::addColumn<CalendarKind>("kind");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("heading");
        // clang-format off
        QTest::newRow("day")       << Day      <<  62 << 11 <<  1 << "11. März 2020"       << "Mittwoch, 11. März";
        QTest::newRow("five days") << WorkWeek <<  62 <<  9 <<  5 << "9. – 13. März 2020"  << "Montag, 9. März";
        QTest::newRow("all days")  << WorkWeek << 127 <<  9 <<  7 << "9. – 15. März 2020"  << "Mo. 9. März";
        QTest::newRow("weekend")   << WorkWeek <<  65 << 14 <<  2 << "14. – 15. März 2020" << "Samstag, 14. März";
        QTest::newRow("no day")    << WorkWeek <<   0 <<  9 <<  7 << "9. – 15. März 2020"  << "Mo. 9. März";
        QTest::newRow("week")      << Week     <<  62 <<  9 <<  7 << "9. – 15. März 2020"  << "Montag, 9. März";
        QTest::newRow("month")     << Month    <<  62 << -5 << 42 << "März 2020"           << "Montag";
        // clang-format on
    }

    void showsTheDaysOfItsKind()
    {
        QFETCH(CalendarKind, kind);
        QFETCH(int, mask);
        QFETCH(int, first);
        QFETCH(int, count);
        Calendar calendar(kind, {.workWeekMask = mask});
        const QList<QDate> days = calendar.visibleDays();
        QCOMPARE(days.first(), march(first));
        QCOMPARE(days.size(), count);
        QVERIFY(days.contains(calendar.currentSlot().day));
        QTEST(calendar.itemsOf(QAccessible::StaticText).first().name, "title");
        QTEST(calendar.itemsOf(QAccessible::ColumnHeader).first().name, "heading");
        QCOMPARE(calendar.findChild<QScrollBar *>()->isVisible(), kind == Day || kind == WorkWeek);
        QCOMPARE(calendar.accessibleName() + '|' + calendar.findChild<QScrollBar *>()->accessibleName(),
                 "Terminkalender|Uhrzeit");

        for (const QDate day : days) {
            const CalendarSlot clicked{day, calendar.currentSlot().index};
            QTest::mouseClick(&calendar, Qt::LeftButton, {}, calendar.at(clicked));
            QCOMPARE(calendar.currentSlot(), clicked);
        }
        QCOMPARE(calendar.visibleDays(), days);

        calendar.setAppointments({appointment(1, 11, {8, 0}, 60)});
        calendar.resize(1, 1);
        QVERIFY(!calendar.grab().isNull());
        press(calendar, "Down, Space");
    }

    void headingsShortenToFit()
    {
        Calendar calendar(WorkWeek);
        calendar.goToDate({2020, 1, 13});
        QStringList headings;
        for (int width = 1600; width >= 200; width -= 10) {
            calendar.resize(width, 640);
            const QString heading = calendar.itemsOf(QAccessible::ColumnHeader).first().name;
            if (!headings.contains(heading))
                headings << heading;
        }
        QCOMPARE(headings,
                 QStringList({"Montag, 13. Januar", "Montag, 13. Jan.", "Mo. 13. Jan.", "Mo. 13.", "13."}));
    }

    void aWeekStandsInTwoColumns()
    {
        const Calendar calendar(Week);
        QList<QRect> boxes;
        for (int day = 9; day <= 15; ++day)
            boxes << calendar.slotRect(slot(day, 8));
        // Monday to Wednesday on the left, Thursday to Saturday on the right, and Sunday below Saturday.
        for (int index = 0; index < boxes.size(); ++index) {
            QVERIFY(qAbs(boxes[index].width() - boxes[0].width()) <= 1);
            QCOMPARE(boxes[index].left(), boxes[index < 3 ? 0 : 3].left());
        }
        QVERIFY(boxes[6].top() > boxes[5].bottom());
        QCOMPARE(boxes[6].bottom(), boxes[2].bottom());
    }

    void opensScrolledToTheTime()
    {
        Calendar early(Day, {}, {6, 40});
        QVERIFY(early.slotRect(slot(11, 6, 0)).isNull());
        QVERIFY(!early.slotRect(slot(11, 6, 30)).isNull());
        early.resize(900, 1400);
        QVERIFY(!early.slotRect(slot(11, 0, 0)).isNull());
        early.resize(900, 640);
        auto *bar = early.findChild<QScrollBar *>();
        QCOMPARE(bar->value(), slot(11, 6, 30).index);
        bar->setValue(0);
        QVERIFY(!early.slotRect(slot(11, 0, 0)).isNull());
        bar->setValue(slot(11, 6, 30).index);
        early.goToDate({});
        early.scrollToTime({});
        QCOMPARE(early.currentSlot(), slot(11, 6, 30));

        const Calendar late(Day, {}, {23, 59});
        QCOMPARE(late.slotRect(slot(11, 23, 30)).bottom(), late.rect().bottom());
    }

    void timeColumnNeverClipsItsLabels()
    {
        const auto widthFor = [](int wanted) {
            return Calendar(Day, {.timeColumnWidth = wanted}).slotRect(slot(11, 8)).left();
        };
        const int automatic = widthFor(CalendarOptions::AutomaticWidth);
        QVERIFY(automatic > QFontMetrics(QApplication::font()).horizontalAdvance("00:00"));
        QCOMPARE(widthFor(5), automatic);
        QCOMPARE(widthFor(90), 90);
        QVERIFY(widthFor(6000) <= 300);
    }

    void shadesTheHoursOffWork()
    {
        Calendar calendar(Day, {.workDayStart = {9, 0}, .workDayEnd = {12, 30}});
        const QImage image = calendar.grab().toImage();
        const auto colorAt = [&](int hour, int minute) {
            return image.pixelColor(calendar.at(slot(11, hour, minute)));
        };
        QCOMPARE(colorAt(8, 0), Theme::color(Theme::Role::Checked));
        QCOMPARE(colorAt(8, 30), Theme::color(Theme::Role::Shade));
        QCOMPARE(colorAt(9, 0), Theme::color(Theme::Role::Base));
        QCOMPARE(colorAt(12, 0), Theme::color(Theme::Role::Base));
        QCOMPARE(colorAt(12, 30), Theme::color(Theme::Role::Shade));
    }

    void marksTheCurrentTimeOnlyWhileShown()
    {
        Calendar calendar(Day);
        calendar.resize(900, 1400);
        const auto hasMark = [&] {
            const QImage image = calendar.grab().toImage();
            for (int y = 0; y < image.height(); ++y) {
                if (image.pixelColor(500, y) == Theme::color(Theme::Role::Alert))
                    return true;
            }
            return false;
        };
        QVERIFY(!hasMark());
        clickButton(calendar, "Heute");
        QVERIFY(hasMark());

        // It repaints just after each full minute, and then waits for the next.
        auto *timer = calendar.findChild<QTimer *>();
        const auto firesAt = [timer] {
            return (QTime::currentTime().msecsSinceStartOfDay() + timer->remainingTime()) % 60'000;
        };
        QVERIFY(timer->isActive() && firesAt() < 1000);
        QCoreApplication::processEvents();
        PaintCounter paints;
        calendar.installEventFilter(&paints);
        timer->stop();
        QMetaObject::invokeMethod(timer, "timeout");
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 1);
        QVERIFY(timer->isActive() && firesAt() < 1000);

        calendar.hide();
        QVERIFY(!timer->isActive());
        QVERIFY(!CalendarView().findChild<QTimer *>()->isActive());
    }

    void tabReachesEveryButton()
    {
        Calendar calendar(Day);
        const QWidgetList stops = tabStops(calendar);
        for (QAbstractButton *button : calendar.findChildren<QAbstractButton *>())
            QVERIFY2(stops.contains(button), qPrintable(button->text()));
    }

    void theMarkOfNowLeavesEveryLabelWholeOrOut()
    {
        CalendarData data;
        data.page = march(11);
        data.topSlot = slot(11, 11).index;
        data.options.scaleShowsMinutes = true;
        QFont font = QApplication::font();
        // The time scale of a day, with the present time at \a now.
        const auto scaleAt = [&](const QDateTime &now) {
            data.now = now;
            const TimeSheet sheet(data, {0, 0, 400, 300}, font);
            QImage image(sheet.body().left() - 1, 300, QImage::Format_RGB32);
            QPainter painter(&image);
            sheet.paint(painter, false);
            return image;
        };
        const auto row = [](const QImage &image, int y) {
            const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            return QList<QRgb>(pixels, pixels + image.width());
        };

        // Fonts differ in where their digits begin below the top of a line.
        for (int pixels = 10; pixels <= 20; ++pixels) {
            font.setPixelSize(pixels);
            const QImage unmarked = scaleAt(QDateTime(march(12), QTime(12, 0)));
            const auto holdsText = [&](int y) {
                return row(unmarked, y).count(row(unmarked, y)[0]) < unmarked.width();
            };
            for (int minute = 0; minute < 60; ++minute) {
                const QImage marked = scaleAt(QDateTime(march(11), QTime(12, minute)));
                const auto isMarker = [&](int y) {
                    return row(marked, y).contains(Theme::color(Theme::Role::Alert).rgb());
                };
                QVERIFY(std::ranges::any_of(std::views::iota(0, marked.height()), isMarker));
                // A label is a run of rows that are not of one colour.
                for (int y = 0; y < marked.height(); ++y) {
                    bool covered = false;
                    bool shown = false;
                    for (; y < marked.height() && holdsText(y); ++y) {
                        covered |= isMarker(y);
                        shown |= !isMarker(y) && row(marked, y) == row(unmarked, y);
                    }
                    QVERIFY2(
                        !covered || !shown,
                        qPrintable(QString("%1 pixels, 12:%2, above row %3").arg(pixels).arg(minute).arg(y)));
                }
            }
        }
    }

    void keysMoveAndPage_data()
    {
        QTest::addColumn<CalendarKind>("kind");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("day");
        QTest::addColumn<QTime>("time");
        // clang-format off
        QTest::newRow("above the view")   << Day      << "Up, Up"                     << 11 << QTime(7, 0);
        QTest::newRow("work day's end")   << Day      << "End, Right"                 << 12 << QTime(16, 30);
        QTest::newRow("work day's start") << Day      << "Down, Down, Home"           << 11 << QTime(8, 0);
        QTest::newRow("day page")         << Day      << "PgUp, PgUp, Down"           <<  9 << QTime(8, 30);
        QTest::newRow("over the weekend") << WorkWeek << "Right, Right, Right"        << 16 << QTime(8, 0);
        QTest::newRow("back over it")     << WorkWeek << "PgDown, Left, Left, Left"   << 13 << QTime(8, 0);
        QTest::newRow("week's columns")   << Week     << "Right, Down, Right"         << 18 << QTime(8, 0);
        QTest::newRow("week before")      << Week     << "Home, Left"                 <<  5 << QTime(8, 0);
        QTest::newRow("Thursday's left")  << Week     << "Down, Left"                 <<  9 << QTime(8, 0);
        QTest::newRow("month's rows")     << Month    << "Down, Left, End"            << 22 << QTime(8, 0);
        QTest::newRow("month page")       << Month    << "PgDown"                     << 42 << QTime(8, 0);
        QTest::newRow("from the margin")  << Month    << "Up, Up, PgDown"             << 42 << QTime(8, 0);
        // clang-format on
    }

    void keysMoveAndPage()
    {
        QFETCH(CalendarKind, kind);
        QFETCH(QString, keys);
        QFETCH(int, day);
        Calendar calendar(kind);
        press(calendar, keys);
        QCOMPARE(calendar.currentSlot().day, march(day));
        QTEST(calendar.currentSlot().time(), "time");
        QVERIFY(!calendar.slotRect(calendar.currentSlot()).isNull());
    }

    void keysStopAtTheDaysEnds()
    {
        for (const auto &[time, key] : {std::pair(QTime(0, 0), "Up"), {QTime(23, 30), "Down"}}) {
            Calendar calendar(Day, {}, time);
            press(calendar, key);
            QCOMPARE(calendar.currentSlot(), slot(11, time.hour(), time.minute()));
        }
    }

    void keysItHasNoUseForGoToItsParent_data()
    {
        QTest::addColumn<CalendarKind>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("kept");
        QTest::newRow("arrow") << Day << "Right" << true;
        QTest::newRow("page") << Month << "PgUp" << true;
        QTest::newRow("with Ctrl") << Day << "Ctrl+Right" << false;
        QTest::newRow("with Alt") << Week << "Alt+Down" << false;
        QTest::newRow("of no use") << Day << "Escape" << false;
    }

    void keysItHasNoUseForGoToItsParent()
    {
        QFETCH(CalendarKind, kind);
        QFETCH(QString, key);
        QFETCH(bool, kept);
        Calendar calendar(kind);
        QCOMPARE(keepsKey(calendar, key), kept);
        QCOMPARE(calendar.currentSlot() != slot(11, 8), kept);
    }

    void followsItsFont()
    {
        Calendar calendar(Day);
        QFont font = calendar.font();
        font.setPixelSize(30);
        calendar.setFont(font);
        for (const QAbstractButton *button : calendar.findChildren<QAbstractButton *>()) {
            QCOMPARE(button->height(), 2 * calendar.fontMetrics().height());
            QVERIFY(button->width() >= button->height());
        }
        int shown = 0;
        for (int index = 0; index < CalendarSlot::perDay; ++index)
            shown += !calendar.slotRect({march(11), index}).isNull();
        QCOMPARE(calendar.findChild<QScrollBar *>()->pageStep(), shown);
    }

    void wheelScrollsOrPages()
    {
        Calendar calendar(Day);
        const QPoint body = calendar.at(slot(11, 8));
        turnWheel(calendar, body, -120);
        QCOMPARE(calendar.hitTest(body).slot, slot(11, 9));
        turnWheel(calendar, body, -120, Qt::ShiftModifier);
        QCOMPARE(calendar.hitTest(body).slot, slot(12, 9));
        turnWheel(calendar, calendar.itemsOf(QAccessible::ColumnHeader).first().rect.center(), 240);
        QCOMPARE(calendar.hitTest(body).slot, slot(10, 9));

        calendar.setKind(Week);
        turnWheel(calendar, body, -120);
        QCOMPARE(calendar.visibleDays().first(), march(16));
        clickButton(calendar, "Zurück");
        QCOMPARE(calendar.visibleDays().first(), march(9));
    }

    void draggingSelectsARun()
    {
        Calendar calendar(WorkWeek);
        drag(calendar, {calendar.at(slot(10, 11)), calendar.at(slot(10, 10))});
        press(calendar, "Shift+Up");
        QVERIFY(calendar.isSelected(slot(10, 9, 30)) && calendar.isSelected(slot(10, 11)));
        QVERIFY(!calendar.isSelected(slot(10, 9)) && !calendar.isSelected(slot(10, 11, 30)));
        QVERIFY(!calendar.isSelected(slot(11, 10)));

        Calendar month(Month);
        drag(month, {month.at(slot(10, 0)), month.at(slot(12, 0))});
        for (const int day : {9, 10, 11, 12, 13})
            QCOMPARE(month.isSelected(slot(day, 0)), day >= 10 && day <= 12);
    }

    void anInterruptedDragSelectsOnlyItsStart()
    {
        for (const auto &[name, interrupt] : interruptions) {
            Calendar calendar(WorkWeek);
            QTest::mousePress(calendar.windowHandle(), Qt::LeftButton, {}, calendar.at(slot(10, 10)));
            QTest::mouseMove(calendar.windowHandle(), calendar.at(slot(10, 11)));
            interrupt(calendar);
            QTest::mouseMove(calendar.windowHandle(), calendar.at(slot(10, 12)));
            QVERIFY2(calendar.isSelected(slot(10, 10)) && !calendar.isSelected(slot(10, 11)), name);
        }
    }

    void placesAppointmentsApart_data()
    {
        QTest::addColumn<CalendarKind>("kind");
        QTest::newRow("work week") << WorkWeek;
        QTest::newRow("week") << Week;
        QTest::newRow("month") << Month;
    }

    void placesAppointmentsApart()
    {
        QFETCH(CalendarKind, kind);
        Calendar calendar(kind);
        calendar.setAppointments({appointment(3, 11, {10, 0}, 60), appointment(1, 11, {9, 0}, 120),
                                  appointment(2, 11, {9, 30}, 0), appointment(4, 12, {12, 0}, 36 * 60),
                                  appointment(5, 90, {9, 0}, 60)});

        // The fourth ends at midnight, and so lies on two days. A day's appointments go down in the order of
        // their start.
        QList<int> hits;
        QList<QDate> days;
        const QList<DateGrid::Item> entries = calendar.itemsOf(QAccessible::ListItem);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QRect rect = entries[i].rect;
            const CalendarHit hit = calendar.hitTest(rect.center());
            hits << hit.appointment.value_or(0);
            days << (hit.slot ? hit.slot->day : QDate());
            if (i > 0 && days[i] == days[i - 1])
                QVERIFY(rect.top() > entries[i - 1].rect.top());
            const auto overlaps = [&](const DateGrid::Item &other) { return other.rect.intersects(rect); };
            QCOMPARE(std::ranges::count_if(entries, overlaps), 1);
        }
        QCOMPARE(hits, QList({1, 2, 3, 4, 4}));
        QCOMPARE(days, QList({march(11), march(11), march(11), march(12), march(13)}));
        QVERIFY(!calendar.hitTest(calendar.at(slot(10, 9))).appointment);
    }

    void selectsAppointments()
    {
        Calendar calendar(Day);
        calendar.setAppointments({appointment(1, 11, {9, 0}, 60), appointment(2, 11, {9, 0}, 30)});
        const QSignalSpy presses(&calendar, &CalendarView::mousePressed);
        const QPoint position = calendar.itemsOf(QAccessible::ListItem).last().rect.center();
        QTest::mouseClick(&calendar, Qt::LeftButton, {}, position);
        QCOMPARE(presses.size(), 1);
        QCOMPARE(calendar.hitTest(presses[0][0].toPoint()).appointment, 2);

        const QImage before = calendar.grab().toImage();
        calendar.selectAppointment(2);
        calendar.selectAppointment(7);
        QCOMPARE(calendar.selectedAppointment(), 2);
        QVERIFY(calendar.grab().toImage() != before);
        const auto *entry = accessibleChild(calendar, "Termin 2, Mittwoch, 11. März 2020, 09:00 – 09:30");
        QVERIFY(entry && entry->state().selected);

        press(calendar, "Down, Down");
        QVERIFY(!calendar.selectedAppointment());
        QVERIFY(accessibleChild(calendar, "Mittwoch, 11. März 2020, 09:00"));
        for (const int id : {1, 2, 1}) {
            press(calendar, "Space");
            QCOMPARE(calendar.selectedAppointment(), id);
        }
    }
};

PRAXIS_TEST_MAIN(CalendarViewTest)
#include "tst_calendarview.moc"
