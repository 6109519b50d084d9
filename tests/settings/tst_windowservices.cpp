#include "platform/errortrap.h"
#include "platform/paths.h"
#include "platform/placement.h"
#include "platform/system.h"
#include "settings/baswindow.h"
#include "settings/clsfenster.h"
#include "settings/helpers.h"
#include "settings/switching.h"
#include "state/state.h"
#include "support/files.h"
#include "support/testing.h"

#include <QAbstractEventDispatcher>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <climits>

namespace {

/// A window that counts how often it is painted.
struct Window : QWidget
{
    int paints = 0;

    bool appears()
    {
        show();
        const bool isExposed = QTest::qWaitForWindowExposed(this);
        QCoreApplication::processEvents();
        return isExposed;
    }

    /// Whether a request to repaint is carried out now.
    bool isDrawn()
    {
        paints = 0;
        update();
        QCoreApplication::processEvents();
        return paints > 0;
    }

    void paintEvent(QPaintEvent *) override { ++paints; }
};

void place(QWidget &window, int state, QPoint position, QSize size)
{
    clsFenster placement(&window);
    placement.FeSta = state;
    placement.FeLin = position.x();
    placement.FeObn = position.y();
    placement.FeBre = size.width();
    placement.FeHoh = size.height();
    placement.FenMov();
}

QRect rectangleOf(const clsFenster &placement)
{
    return {placement.FeLin, placement.FeObn, placement.FeBre, placement.FeHoh};
}

QRect savedRectangle(QWidget &window)
{
    clsFenster placement(&window);
    placement.FenSav();
    return rectangleOf(placement);
}

} // namespace

class TestWindowServices : public QObject
{
    Q_OBJECT

private slots:
    void placesAUsableWindowWithItsFrame_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("expected");
        const QRect area = workArea();
        const QSize size(500, 400);
        const QRect centred({(area.width() - 500) / 2, (area.height() - 400) / 2}, size);
        // clang-format off
        QTest::newRow("as saved")        << QPoint(30, 40)           << size                    << QRect({30, 40}, size);
        QTest::newRow("partly outside")  << QPoint(600, 40)          << size                    << QRect({600, 40}, size);
        QTest::newRow("first start")     << QPoint()                 << area.size()             << area;
        QTest::newRow("missing")         << QPoint()                 << QSize(0, 0)             << area;
        QTest::newRow("negative")        << QPoint(30, 40)           << QSize(500, INT_MIN)     << area;
        QTest::newRow("gigantic")        << QPoint(30, 40)           << QSize(INT_MAX, INT_MAX) << area;
        QTest::newRow("screen is gone")  << QPoint(5000, 40)         << size                    << centred;
        QTest::newRow("title too high")  << QPoint(30, -100)         << size                    << centred;
        QTest::newRow("absurd position") << QPoint(INT_MAX, INT_MIN) << size                    << centred;
        // clang-format on
    }

    void placesAUsableWindowWithItsFrame()
    {
        QFETCH(QPoint, position);
        QFETCH(QSize, size);
        Window window;
        place(window, clsFenster::Normal, position, size);
        QVERIFY(!window.isVisible());
        QVERIFY(window.appears());
        QVERIFY(window.frameGeometry() != window.geometry());
        QTEST(window.frameGeometry(), "expected");
        QTEST(savedRectangle(window), "expected");
    }

    void aLaterResizeIsNotUndone()
    {
        Window window;
        place(window, clsFenster::Normal, {30, 40}, {500, 400});
        window.resize(600, 450);
        QVERIFY(window.appears());
        QCOMPARE(window.size(), QSize(600, 450));
    }

    void statesTakeEffectOnShowingAndKeepTheRectangle()
    {
        const QRect rectangle(30, 40, 500, 400);
        for (const int state : {clsFenster::Maximised, clsFenster::Minimised}) {
            Window window;
            place(window, state, rectangle.topLeft(), rectangle.size());
            QVERIFY(!window.isVisible());
            window.show();
            QCoreApplication::processEvents();
            place(window, 5, {}, {});

            clsFenster placement(&window);
            placement.FeBre = 7;
            placement.FenSav();
            QCOMPARE(placement.FeSta, state);
            QCOMPARE(rectangleOf(placement), QRect(0, 0, 7, 0));

            place(window, clsFenster::Normal, rectangle.topLeft(), rectangle.size());
            QTRY_COMPARE(savedRectangle(window), rectangle);
        }
    }

    void aWindowRestoredFromItsMaximumGetsTheSizeWithItsFrame()
    {
        const QRect rectangle(30, 40, 500, 400);
        Window window;
        place(window, clsFenster::Maximised, rectangle.topLeft(), rectangle.size());
        QVERIFY(window.appears() && window.isMaximized());
        window.showNormal();
        QTRY_COMPARE(window.frameGeometry().size(), rectangle.size());
    }

    void changesStateAndStyleOfAShowingWindow()
    {
        Window window;
        clsFenster style(&window);
        style.FenZus(clsFenster::ShowMaximised);
        QVERIFY(window.isVisible() && window.isMaximized());
        style.FenZus(clsFenster::ShowMinimised);
        QVERIFY(window.isMinimized());
        style.FenZus(clsFenster::ShowNormal);
        QCOMPARE(window.windowState(), Qt::WindowNoState);
        style.FenTit("Praxis – Termine");
        QCOMPARE(window.windowHandle()->title(), "Praxis – Termine");
        style.FenZus(clsFenster::FillWorkArea);
        QTRY_COMPARE(savedRectangle(window), workArea());

        for (const quint8 opacity : {255, 51, 255, 255}) {
            style.FeTra = opacity;
            style.FenTra();
            QCOMPARE(window.windowOpacity(), opacity == 255 ? 1.0 : 0.2);
        }
        style.FenFix(); // There is no X server here.
        style.FenSrc(false);
        style.FenVor();
        QVERIFY(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        style.FenCap();
        style.FenZur();
        QCOMPARE(window.windowHandle()->flags() & (Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint),
                 Qt::FramelessWindowHint);
        QVERIFY(window.isVisible());

        clsFenster child(new QWidget(&window));
        child.FenCli();
        QCOMPARE(rectangleOf(child), window.rect());

        MessageLog log;
        style.FenInf("Praxis", "<b>Firma", "1.0");
        QCOMPARE(log.messages, {"Info über Praxis: Praxis\n\n<b>Firma\n1.0"});
    }

    void outlivesItsWindow()
    {
        clsFenster placement(new QWidget);
        delete placement.hwnd;
        placement.FeSta = placement.FeBre = 1;
        for (const auto member :
             {&clsFenster::FenMov, &clsFenster::FenBli, &clsFenster::FenCap, &clsFenster::FenSp1,
              &clsFenster::FenSp2, &clsFenster::FenTra, &clsFenster::FenFix, &clsFenster::FenSys})
            (placement.*member)();
        placement.FenDsk(clsFenster::LockWindow);
        placement.FenZus(clsFenster::ShowNormal);
        placement.FenTit("Praxis");
        placement.FenSav();
        QCOMPARE(placement.FeSta, 0);
        QCOMPARE(rectangleOf(placement), QRect());
        QCOMPARE(placement.FenMet(5), workArea().height());
        QCOMPARE(placement.FenMet(10), 0);
    }

    void reportsTheMetricsOfThePrimaryScreen()
    {
        const QScreen &screen = *QGuiApplication::primaryScreen();
        const QStyle &style = *QApplication::style();
        const int scrollBar = style.pixelMetric(QStyle::PM_ScrollBarExtent);
        const int titleBar = style.pixelMetric(QStyle::PM_TitleBarHeight);
        QVERIFY(titleBar > 0 && scrollBar > 0);
        const int expected[] = {0,
                                screen.size().width(),
                                screen.size().height(),
                                workArea().width(),
                                workArea().height() - titleBar,
                                workArea().height(),
                                scrollBar,
                                scrollBar,
                                scrollBar,
                                scrollBar,
                                0};
        for (int flag = 0; flag < int(std::size(expected)); ++flag)
            QCOMPARE(clsFenster::FenMet(flag), expected[flag]);
    }

    void theDrawingLockIsOneAndNotCounted()
    {
        Window window;
        Window other;
        QVERIFY(window.appears() && other.appears());
        clsFenster(&window).FenDsk(clsFenster::LockWindow);
        clsFenster(&window).FenDsk(clsFenster::LockAll);
        QVERIFY(!window.isDrawn() && other.isDrawn());
        clsFenster().FenDsk(clsFenster::Release);
        QTRY_COMPARE(window.paints, 1);

        clsFenster(&window).FenDsk(clsFenster::LockAll);
        QVERIFY(!window.isDrawn() && !other.isDrawn());
        clsFenster().FenDsk(clsFenster::Release);

        clsFenster(&window).FenSp1();
        QVERIFY(!window.isDrawn());
        clsFenster(&window).FenSp2();
        QCOMPARE(window.paints, 1);
    }

    void switchingNestsAndLetsLaterWindowsDraw()
    {
        State state;
        Window window;
        QVERIFY(window.appears());
        {
            const Switching outer(state, window);
            QVERIFY_THROWS_EXCEPTION(Error, const Switching inner(state, window);
                                     throw Error(Error::NotFound, {}));
            QVERIFY(state.blnBeschf && QApplication::overrideCursor() && !window.isDrawn());

            Window message;
            message.setParent(&window, Qt::Dialog);
            QVERIFY(message.appears() && message.isDrawn());
        }
        QVERIFY(!state.blnBeschf && !QApplication::overrideCursor() && window.isDrawn());

        const Switching onlyBusy(state, window, Switching::Busy);
        QVERIFY(state.blnBeschf && !QApplication::overrideCursor() && window.isDrawn());
    }

    void tagsVersions()
    {
        using enum SystemVersion::Platform;
        // clang-format off
        const std::pair<SystemVersion, QString> cases[] = {
            {{Win32s, 3, 1}, "WIN_32s"},        {{Windows9x, 4, 10}, "WIN_98"},
            {{Windows9x, 4, 3}, ""},            {{WindowsNT, 4, 7}, "WIN_NT_4x"},
            {{WindowsNT, 5, 1}, "WIN_XP_PROF"}, {{WindowsNT, 5, 1, true}, "WIN_XP_PROF_HOME"},
            {{WindowsNT, 5, 2, true}, "WIN_2003"}, {{WindowsNT, 6, 0}, ""}, {{Other, 5, 0}, ""},
        };
        // clang-format on
        for (const auto &[version, tag] : cases)
            QCOMPARE(versionTag(version), tag);
        QCOMPARE(WindowVers(), "");
    }

    void tellsSmallFontsFromLarge()
    {
        const auto restore = qScopeGuard([usual = QApplication::font()] { QApplication::setFont(usual); });
        for (const int pixels : {12, 17}) {
            QFont font;
            font.setPixelSize(pixels);
            QApplication::setFont(font);
            QCOMPARE(WindowFont(), pixels == 12);
        }
    }

    void loadsPictures()
    {
        const TemporaryHome home;
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(home.path("Close.bmp")));
        const QString path = programPath(home.path("close.BMP"));
        QCOMPARE(WindowIcon(path, false, 32).size(), QSize(20, 10));
        QCOMPARE(WindowIcon(path, true, 32).size(), QSize(32, 32));
        QVERIFY(WindowIcon(path + "x", true, 32).isNull());

        const auto stuck = failingIfStuck();
        for (const NoFile kind : noFiles) {
            const QString other = home.path(QString("%1.bmp").arg(int(kind)));
            putNoFile(other, kind);
            QVERIFY(WindowIcon(programPath(other), false, 0).isNull());
            QVERIFY(WindowIcon(programPath(other), true, 32).isNull());
        }
    }

    void stopsOnlyTheTimerOfItsSlot()
    {
        State state;
        QObject owner;
        state.lngTimId = {owner.startTimer(9000), 0, owner.startTimer(9000)};
        for (const int slot : {0, 2, 3, 4})
            WindowTime(state, slot);
        const auto running = QAbstractEventDispatcher::instance()->registeredTimers(&owner);
        QCOMPARE(running.size(), 1);
        QCOMPARE(running.first().timerId, state.lngTimId[0]);
    }
};

PRAXIS_TEST_MAIN(TestWindowServices)
#include "tst_windowservices.moc"
