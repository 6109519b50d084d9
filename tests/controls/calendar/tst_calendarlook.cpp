#include "controls/calendar/calendarview.h"
#include "controls/calendar/datepicker.h"
#include "controls/calendar/monthsheet.h"
#include "controls/calendar/weeksheet.h"
#include "controls/theme/theme.h"
#include "support/drawntext.h"
#include "support/testing.h"

#include <QPainter>
#include <QRegularExpression>

#include <map>

using Theme::Role;

Q_DECLARE_METATYPE(Theme::Role)

namespace {

QDate today()
{
    return QDate::currentDate();
}

/// Another day of this month.
QDate otherDay(int offset)
{
    const QDate day = today().addDays(offset);
    return day.month() == today().month() ? day : today().addDays(-offset);
}

/// The colour that most of \a area of \a image shows.
QColor commonest(const QImage &image, const QRect &area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    return QColor(std::ranges::max_element(counts, {}, &std::pair<const QRgb, int>::second)->first);
}

/// The text drawn as \a text, which must have been drawn once.
DrawnText drawnOnce(const QList<DrawnText> &texts, const QString &text)
{
    QList<DrawnText> found = texts;
    found.removeIf([&](const DrawnText &drawn) { return drawn.text != text; });
    if (found.size() != 1)
        qWarning() << text << "drawn" << found.size() << "times";
    return found.value(0);
}

/// How a sheet of the kind \a Sheet draws the first appointment of \a data.
template<typename Sheet>
QImage firstEntry(const CalendarData &data)
{
    const QRect area(0, 0, 1400, 640);
    const Sheet sheet(data, area, QApplication::font());
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Theme::color(Role::Base));
    QPainter painter(&image);
    sheet.paint(painter, false);
    painter.end();
    return image.copy(sheet.entries().value(0).rect);
}

} // namespace

class CalendarLookTest : public QObject
{
    Q_OBJECT

private slots:
    void theTimeScaleSetsTheHoursApart_data()
    {
        QTest::addColumn<bool>("showsMinutes");
        QTest::newRow("hours") << false;
        QTest::newRow("hours and minutes") << true;
    }

    void theTimeScaleSetsTheHoursApart()
    {
        QFETCH(bool, showsMinutes);
        CalendarView calendar;
        calendar.setOptions({.scaleShowsMinutes = showsMinutes});
        calendar.goToDate({2020, 3, 11});
        calendar.scrollToTime({8, 0});
        calendar.resize(900, 640);
        calendar.show();

        QStringList labels;
        for (const DrawnText &drawn : drawnTexts(calendar)) {
            if (!QRegularExpression("^\\d\\d:\\d\\d$").match(drawn.text).hasMatch())
                continue;
            labels << drawn.text;
            const bool hour = drawn.text.endsWith(":00");
            QVERIFY2(drawn.font.bold() == hour, qPrintable(drawn.text));
            QVERIFY2(drawn.color == Theme::color(hour ? Role::Text : Role::MutedText),
                     qPrintable(drawn.text));
        }
        QCOMPARE(labels.first(), "08:00");
        QCOMPARE(labels.contains("08:30"), showsMinutes);
    }

    void hoursAreRuledMoreStronglyThanHalfHours()
    {
        CalendarView calendar;
        calendar.goToDate({2020, 3, 11});
        calendar.scrollToTime({8, 0});
        calendar.resize(900, 640);
        calendar.show();
        const QImage image = calendar.grab().toImage();
        const QRect half = calendar.slotRect({{2020, 3, 11}, CalendarSlot::indexAt({9, 0})});
        const QRect full = calendar.slotRect({{2020, 3, 11}, CalendarSlot::indexAt({9, 30})});
        const QColor border = Theme::color(Role::Border);
        const auto lineBelow = [&](const QRect &rect, int left, int right) {
            return commonest(image, QRect(QPoint(left, rect.bottom()), QPoint(right, rect.bottom())));
        };
        // Faded borders, the hour's less than the half hour's.
        const int lightness[] = {
            Theme::color(Role::Base).lightness(), lineBelow(half, half.left(), half.right() - 1).lightness(),
            lineBelow(full, full.left(), full.right() - 1).lightness(), border.lightness()};
        QVERIFY2(std::ranges::is_sorted(lightness, std::greater()), qPrintable(QString("%1 %2 %3 %4")
                                                                                   .arg(lightness[0])
                                                                                   .arg(lightness[1])
                                                                                   .arg(lightness[2])
                                                                                   .arg(lightness[3])));
        QVERIFY(std::ranges::adjacent_find(lightness) == std::end(lightness));

        // The scale on the left has a panel's colour, a line below each hour and a border towards the days.
        const int scaleRight = half.left() - 1;
        QCOMPARE(commonest(image, QRect(QPoint(0, half.top()), QPoint(scaleRight - 1, full.bottom() - 1))),
                 Theme::color(Role::Panel));
        QCOMPARE(lineBelow(full, 0, scaleRight - 1), Theme::color(Role::Grid));
        QVERIFY(lineBelow(half, 0, scaleRight - 1) != Theme::color(Role::Grid));
        QCOMPARE(commonest(image, QRect(QPoint(scaleRight, half.top()), QPoint(scaleRight, full.bottom()))),
                 border);
    }

    void todaysHeadingStandsOut()
    {
        CalendarView calendar;
        calendar.setKind(CalendarKind::Week);
        calendar.resize(900, 640);
        calendar.show();
        const QList<DrawnText> texts = drawnTexts(calendar);
        const QImage image = calendar.grab().toImage();
        QList<DateGrid::Item> headings = calendar.items();
        headings.removeIf([](const DateGrid::Item &item) { return item.role != QAccessible::ColumnHeader; });
        const QList<QDate> days = calendar.visibleDays();
        QCOMPARE(headings.size(), days.size());
        for (int index = 0; index < days.size(); ++index) {
            const bool isToday = days[index] == today();
            const DrawnText heading = drawnOnce(texts, headings[index].name);
            QCOMPARE(heading.font.bold(), isToday);
            QCOMPARE(heading.color, Theme::color(isToday ? Role::Accent : Role::Text));
            QCOMPARE(commonest(image, headings[index].rect), Theme::color(Role::Header));
        }
        QVERIFY(days.contains(today()));
    }

    void boxesShowTheTimesAsAsked_data()
    {
        QTest::addColumn<bool>("clocks");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << false << false << "09:00 Termin";
        QTest::newRow("start and end") << false << true << "09:00 – 09:30 Termin";
        QTest::newRow("clocks") << true << false << "Termin";
        QTest::newRow("clocks and end") << true << true << "Termin";
    }

    void boxesShowTheTimesAsAsked()
    {
        QFETCH(bool, clocks);
        QFETCH(bool, ends);
        QFETCH(QString, text);
        for (const CalendarKind kind : {CalendarKind::Week, CalendarKind::Month}) {
            CalendarView calendar;
            calendar.setOptions({.timesAsClocks = clocks, .showEndTimes = ends});
            calendar.setKind(kind);
            calendar.goToDate({2020, 3, 11});
            const QDateTime start({2020, 3, 11}, {9, 0});
            calendar.setAppointments({{1, "Termin", start, start.addSecs(30 * 60)}});
            calendar.resize(1400, 640);
            calendar.show();
            const DrawnText drawn = drawnOnce(drawnTexts(calendar), text);
            QCOMPARE(drawn.text, text);
            QCOMPARE(drawn.color, Theme::color(Role::Text));
        }
    }

    void anAppointmentInATimeColumnGivesItsSubjectInBold()
    {
        CalendarView calendar;
        calendar.goToDate({2020, 3, 11});
        calendar.scrollToTime({8, 0});
        const QDateTime start({2020, 3, 11}, {9, 0});
        const Appointment appointment{1, "Termin", start, start.addSecs(60 * 60)};
        calendar.setAppointments({appointment});
        calendar.resize(900, 640);
        calendar.show();
        const QList<DrawnText> texts = drawnTexts(calendar);
        const DrawnText subject = drawnOnce(texts, "Termin");
        const DrawnText times = drawnOnce(texts, appointment.timeText());
        QVERIFY(subject.font.bold() && !times.font.bold());
        QCOMPARE(subject.color, Theme::color(Role::Text));
        QCOMPARE(times.color, Theme::color(Role::Text));
    }

    void boxesAreRuledOff()
    {
        for (const CalendarKind kind : {CalendarKind::Week, CalendarKind::Month}) {
            CalendarView calendar;
            calendar.setKind(kind);
            calendar.goToDate({2020, 3, 11});
            calendar.resize(900, 640);
            calendar.show();
            const QImage image = calendar.grab().toImage();
            for (const QDate day : calendar.visibleDays()) {
                const QRect box = calendar.slotRect({day, 0});
                QCOMPARE(commonest(image, QRect(box.right(), box.top(), 1, box.height())),
                         Theme::color(Role::Border));
                QCOMPARE(commonest(image, QRect(box.left(), box.bottom(), box.width(), 1)),
                         Theme::color(Role::Border));
            }
        }
    }

    void dayColumnsAreRuledOff()
    {
        CalendarView calendar;
        calendar.setKind(CalendarKind::WorkWeek);
        calendar.goToDate({2020, 3, 11});
        calendar.resize(900, 640);
        calendar.show();
        const QImage image = calendar.grab().toImage();
        for (const QDate day : calendar.visibleDays()) {
            const QRect slot = calendar.slotRect({day, CalendarSlot::indexAt({10, 0})});
            QCOMPARE(commonest(image, QRect(slot.right(), slot.top(), 1, slot.height())),
                     Theme::color(Role::Border));
            QVERIFY(commonest(image, QRect(slot.right() - 1, slot.top(), 1, slot.height()))
                    != Theme::color(Role::Border));
        }
    }

    void appointmentsHideWhatLiesBehindThem()
    {
        CalendarView calendar;
        calendar.goToDate({2020, 3, 11});
        calendar.scrollToTime({6, 0}); // selects a slot in the shaded hours before work
        const auto at = [](int hour) { return QDateTime({2020, 3, 11}, {hour, 0}); };
        calendar.setAppointments({{1, "Früh", at(6), at(7)}, {2, "Später", at(10), at(11)}});
        calendar.resize(900, 640);
        calendar.show();

        const QImage image = calendar.grab().toImage();
        QList<QColor> faces;
        for (const DateGrid::Item &item : calendar.items()) {
            if (item.role == QAccessible::ListItem)
                faces << commonest(image, item.rect);
        }
        QCOMPARE(faces.size(), 2);
        QCOMPARE(faces[0], faces[1]);
    }

    void entriesLookTheSameWhicheverDayIsToday_data()
    {
        QTest::addColumn<bool>("clocks");
        QTest::newRow("clocks") << true;
        QTest::newRow("times") << false;
    }

    void entriesLookTheSameWhicheverDayIsToday()
    {
        QFETCH(bool, clocks);
        CalendarData data;
        data.page = {2020, 3, 11};
        data.options = {.timesAsClocks = clocks, .showEndTimes = true};
        const QDateTime start(data.page, {11, 30});
        data.appointments = {{1, "Termin", start, start.addSecs(60 * 60)}};
        for (const CalendarKind kind : {CalendarKind::Week, CalendarKind::Month}) {
            data.kind = kind;
            QList<QImage> entries;
            // A Tuesday, and the Sunday of that week, whose heading is drawn last.
            for (const QDate today : {QDate(2020, 3, 10), QDate(2020, 3, 15)}) {
                data.now = QDateTime(today, {12, 0});
                entries << (kind == CalendarKind::Week ? firstEntry<WeekSheet>(data)
                                                       : firstEntry<MonthSheet>(data));
            }
            QVERIFY(!entries[0].isNull());
            QCOMPARE(entries[0], entries[1]);
        }
    }

    void anAppointmentIsEdgedInItsColour()
    {
        CalendarData data;
        data.page = {2020, 3, 11};
        const QDateTime start(data.page, {11, 30});
        for (const QColor &color : {QColor(Qt::red), QColor()}) {
            data.appointments = {{1, "Termin", start, start.addSecs(60 * 60), color}};
            const QImage entry = firstEntry<WeekSheet>(data);
            QCOMPARE(entry.pixelColor(1, entry.height() / 2),
                     color.isValid() ? color : Theme::color(Role::Accent));
            QVERIFY(entry.pixelColor(10, entry.height() / 2) != entry.pixelColor(1, entry.height() / 2));
        }
    }

    void daysShowTheirState_data()
    {
        QTest::addColumn<Role>("back");
        QTest::addColumn<Role>("frame");
        QTest::addColumn<Role>("text");
        QTest::addColumn<bool>("bold");
        // The day's colour, its cell's top line (a frame, if any), and its number's colour and weight.
        // clang-format off
        QTest::newRow("plain")     << Role::Base     << Role::Base     << Role::Text          << false;
        QTest::newRow("selected")  << Role::Checked  << Role::Checked  << Role::Text          << false;
        QTest::newRow("hovered")   << Role::Hover    << Role::Hover    << Role::Text          << false;
        QTest::newRow("today")     << Role::Base     << Role::Alert    << Role::Text          << true;
        QTest::newRow("focused")   << Role::Base     << Role::Accent   << Role::Text          << false;
        QTest::newRow("disabled")  << Role::Base     << Role::Base     << Role::DisabledText  << false;
        // clang-format on
    }

    void daysShowTheirState()
    {
        const QString state = QTest::currentDataTag();
        QFETCH(Role, back);
        QFETCH(Role, frame);
        QFETCH(Role, text);
        DatePicker picker;
        picker.resize(220, 220);
        picker.show();
        picker.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&picker));
        picker.clearFocus();

        const QDate day = state == "today" ? today() : otherDay(3);
        const QRect cell = picker.dayRect(day);
        if (state == "selected")
            picker.selectRange(day, day);
        if (state == "focused") {
            picker.setCurrentDate(day);
            picker.setFocus();
        }
        picker.setEnabled(state != "disabled");
        QTest::mouseMove(picker.windowHandle(),
                         state == "hovered" ? cell.center() : picker.dayRect(otherDay(10)).center());

        const QImage image = picker.grab().toImage();
        QCOMPARE(commonest(image, cell), Theme::color(back));
        QCOMPARE(commonest(image, QRect(cell.left() + 4, cell.top(), cell.width() - 8, 1)),
                 Theme::color(frame));
        const DrawnText number = drawnOnce(drawnTexts(picker), QString::number(day.day()));
        QCOMPARE(number.color, Theme::color(text));
        QTEST(number.font.bold(), "bold");
    }
};

PRAXIS_TEST_MAIN(CalendarLookTest)
#include "tst_calendarlook.moc"
