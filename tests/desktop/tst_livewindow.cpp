// Needs an X server with a window manager. The event loop does not run between a call and the look at its
// effect, which other programs take.

#include "settings/clsfenster.h"

#include <QProcess>
#include <QTest>

namespace {

QString outputOf(const QString &command)
{
    QProcess process;
    process.startCommand(command);
    process.waitForFinished();
    return process.readAllStandardOutput().simplified();
}

/// Whether the \a property of \a window comes to hold \a text, or to lack it.
bool comesToHold(const QWidget &window, const char *property, const char *text, bool holds = true)
{
    const QString command = QString("xprop -id %1 %2").arg(window.winId()).arg(property);
    for (const QDeadlineTimer deadline(10'000); !deadline.hasExpired();) {
        if (outputOf(command).contains(text) == holds)
            return true;
    }
    return false;
}

} // namespace

class TestLiveWindow : public QObject
{
    Q_OBJECT

private slots:
    void moveAndCloseLeaveTheMenuForGood()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(comesToHold(window, "_NET_WM_ALLOWED_ACTIONS", "ACTION_MOVE"));
        const clsFenster style(&window);

        style.FenFix();
        QVERIFY(comesToHold(window, "_NET_WM_ALLOWED_ACTIONS", "ACTION_MOVE", false));
        // Openbox keeps "Close" whatever the hints say. Left in them: resize, minimise and maximise.
        style.FenSys();
        QVERIFY(comesToHold(window, "_MOTIF_WM_HINTS", "= 0x3, 0x1a,"));
        style.FenVor();
        QVERIFY(comesToHold(window, "_NET_WM_STATE", "ABOVE"));
        QVERIFY(comesToHold(window, "_MOTIF_WM_HINTS", "= 0x3, 0x1a,"));
    }

    void changesReachTheServerAtOnce()
    {
        QWidget window;
        QWidget active;
        for (QWidget *next : {&window, &active}) {
            next->show();
            QVERIFY(QTest::qWaitForWindowActive(next));
        }
        clsFenster style(&window);

        style.FeTra = 51;
        style.FenTra();
        QVERIFY(comesToHold(window, "_NET_WM_WINDOW_OPACITY", "858993459"));
        style.FenBli();
        QVERIFY(comesToHold(window, "_NET_WM_STATE", "DEMANDS_ATTENTION"));
    }

    void screenSaverComesBackWithItsDelay()
    {
        // Switched on while it has been off since before the program started, it gets the server's own delay.
        outputOf("xset s 0 45");
        clsFenster::FenSrc(true);
        QVERIFY(outputOf("xset q").contains("timeout: 600 cycle: 45"));

        outputOf("xset s 123 45");
        clsFenster::FenSrc(false);
        QVERIFY(outputOf("xset q").contains("timeout: 0 cycle: 45"));
        clsFenster::FenSrc(true);
        QVERIFY(outputOf("xset q").contains("timeout: 123 cycle: 45"));
    }
};

QTEST_MAIN(TestLiveWindow)
#include "tst_livewindow.moc"
