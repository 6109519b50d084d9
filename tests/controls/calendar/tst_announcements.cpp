#include "controls/calendar/calendarview.h"
#include "controls/calendar/datepicker.h"
#include "support/gestures.h"
#include "support/testing.h"

namespace {

/// What a screen reader was told.
struct Announcement
{
    QAccessible::Event type;
    QString name;
    const QObject *object;
    const QAccessibleInterface *parent;
};

QList<Announcement> announcements;

void listen(QAccessibleEvent *event)
{
    const QAccessibleInterface *item = event->accessibleInterface();
    announcements.append({event->type(), item ? item->text(QAccessible::Name) : QString(), event->object(),
                          item ? item->parent() : nullptr});
}

/// A date picker on March 2020, or a calendar on its 11th at 08:00, that has the focus.
std::unique_ptr<DateGrid> focusedGrid(const QString &kind)
{
    std::unique_ptr<DateGrid> grid;
    if (kind == "calendar") {
        auto calendar = std::make_unique<CalendarView>();
        calendar->goToDate({2020, 3, 11});
        calendar->scrollToTime({8, 0});
        calendar->resize(900, 640);
        grid = std::move(calendar);
    } else {
        auto picker = std::make_unique<DatePicker>();
        picker->ensureVisible({2020, 3, 1});
        picker->setCurrentDate({2020, 3, 10});
        picker->resize(380, 133);
        grid = std::move(picker);
    }
    grid->show();
    grid->activateWindow();
    grid->setFocus();
    return grid;
}

} // namespace

class AnnouncementsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QAccessible::installUpdateHandler(listen);
        QTRY_VERIFY(QAccessible::isActive());
    }

    void theDayThatGetsTheFocusIsAnnounced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QDateTime>("click");
        QTest::addColumn<QString>("name");
        const QDateTime none;
        // clang-format off
        QTest::newRow("picker, arrow")           << "picker"   << "Right"          << none << "Mittwoch, 11. März 2020";
        QTest::newRow("picker, week")            << "picker"   << "Ctrl+Down"      << none << "Dienstag, 17. März 2020";
        QTest::newRow("picker, beyond the view") << "picker"   << "PgDown, PgDown" << none << "Sonntag, 10. Mai 2020";
        QTest::newRow("picker, click")           << "picker"   << ""               << QDateTime({2020, 4, 2}, {})
                                                 << "Donnerstag, 2. April 2020";
        QTest::newRow("calendar, slot")          << "calendar" << "Down"           << none
                                                 << "Mittwoch, 11. März 2020, 08:30";
        QTest::newRow("calendar, page")          << "calendar" << "PgDown"         << none
                                                 << "Donnerstag, 12. März 2020, 08:00";
        QTest::newRow("calendar, click")         << "calendar" << ""               << QDateTime({2020, 3, 11}, {10, 0})
                                                 << "Mittwoch, 11. März 2020, 10:00";
        // clang-format on
    }

    void theDayThatGetsTheFocusIsAnnounced()
    {
        QFETCH(QString, kind);
        QFETCH(QString, keys);
        QFETCH(QDateTime, click);
        QFETCH(QString, name);
        const std::unique_ptr<DateGrid> grid = focusedGrid(kind);
        QVERIFY(QTest::qWaitForWindowActive(grid.get()));
        announcements.clear();
        if (click.isValid()) {
            const auto *picker = qobject_cast<const DatePicker *>(grid.get());
            const QRect target = picker ? picker->dayRect(click.date())
                                        : static_cast<const CalendarView &>(*grid).slotRect(
                                            {click.date(), CalendarSlot::indexAt(click.time())});
            QTest::mouseClick(grid.get(), Qt::LeftButton, {}, target.center());
        }
        press(*grid, keys);

        // The item of the day, not the widget, first with its new name, since it may have stood for another
        // day.
        QVERIFY(announcements.size() >= 2);
        for (const qsizetype from : {announcements.size() - 2, announcements.size() - 1}) {
            const Announcement &told = announcements[from];
            QCOMPARE(told.type,
                     from == announcements.size() - 1 ? QAccessible::Focus : QAccessible::NameChanged);
            QCOMPARE(told.name, name);
            QCOMPARE(told.object, nullptr);
            QCOMPARE(told.parent, QAccessible::queryAccessibleInterface(grid.get()));
        }
    }
};

PRAXIS_DESKTOP_TEST_MAIN(AnnouncementsTest)
#include "tst_announcements.moc"
