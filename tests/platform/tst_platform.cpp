#include "platform/codepage.h"
#include "platform/conversions.h"
#include "platform/endrequests.h"
#include "platform/errortrap.h"
#include "platform/paths.h"
#include "platform/propertiesdialog.h"
#include "platform/system.h"
#include "platform/wholefile.h"
#include "support/files.h"
#include "support/processes.h"
#include "support/testing.h"

#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSocketNotifier>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace {

/// Compares what \a convert makes of each text, written out by QVariant, with "-" for no value.
void check(auto convert, std::initializer_list<std::pair<QString, QString>> cases)
{
    for (const auto &[text, expected] : cases) {
        const auto value = convert(text);
        QCOMPARE(text + " gives " + (value ? QVariant(*value).toString() : "-"), text + " gives " + expected);
    }
}

std::optional<QString> normalDate(const QString &text)
{
    const std::optional<QDateTime> date = toDate(text);
    return date ? std::optional(dateText(*date)) : std::nullopt;
}

/// The text that \a dialog shows beside \a caption.
QString fieldText(const QDialog &dialog, const QString &caption)
{
    const auto *form = static_cast<const QFormLayout *>(dialog.layout());
    for (int row = 0; row < form->rowCount(); ++row) {
        const QLayoutItem *label = form->itemAt(row, QFormLayout::LabelRole);
        if (label && static_cast<const QLabel *>(label->widget())->text() == caption)
            return static_cast<const QLabel *>(form->itemAt(row, QFormLayout::FieldRole)->widget())->text();
    }
    return {};
}

} // namespace

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(userLocale()); }

    void speaksGermanUnderTheCLocale()
    {
        QCOMPARE(QLocale().name(), "de_DE");
        const QMessageBox box(QMessageBox::NoIcon, {}, {}, QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), "Abbrechen");
    }

    // clang-format off
    void convertsSettings()
    {
        check(toBoolean, {{"-1", "true"}, {"2", "true"}, {"0,0", "false"}, {"WAHR", "true"}, {"falsch", "false"},
                          {booleanText(true), "true"}, {booleanText(false), "false"},
                          {switchText(true), "true"}, {"", "-"}, {"ja", "-"}, {"nan", "-"}});
        check(toLong, {{" -12 ", "-12"}, {"2147483647", "2147483647"}, {"2147483648", "-"}, {"12x", "-"}, {"", "-"}});
        check(toInteger, {{"-32768", "-32768"}, {"32768", "-"}});
        check(lastDigit, {{"B6", "6"}, {"O01", "1"}, {"P", "-"}, {"", "-"}});
        check(toDecimal, {{"8,25", "8.25"}, {"8.25", "8.25"}, {"1.000,5", "-"}, {"inf", "-"}, {"1e999", "-"}});
        check(toUserDecimal, {{"1.500", "1500"}, {"-12.500,5", "-12500.5"}, {"1.5", "1.5"}, {"0.125", "0.125"},
                              {"1234.5", "1234.5"}, {"1.2345", "1.2345"}, {"1.500.2", "-"}, {"1.5,2", "-"}});
        check(toTime, {{"08:00", "08:00:00.000"}, {"7:05:09", "07:05:09.000"}, {"25:00", "-"}, {"8", "-"}});
    }

    void roundsAmountsExactly()
    {
        check(toAmountText, {{"1234567,89", "1.234.567,89"}, {"1.234.567,89", "1.234.567,89"}, {"12", "12,00"},
                             {"1,005", "1,01"}, {"1,00499", "1,00"}, {"999,995", "1.000,00"}, {",5", "0,50"},
                             {" -3,1 ", "-3,10"}, {"+7,", "7,00"}, {"-0,004", "0,00"},
                             {"90071992547409,93", "90.071.992.547.409,93"}, {"999999999999999999999", "-"},
                             {"", "-"}, {",", "-"}, {"abc", "-"}, {"1,2,3", "-"}, {"--1", "-"}});
    }

    void readsAndWritesDates()
    {
        check(normalDate, {{"1.2.26", "01.02.2026"}, {"31.12.99", "31.12.1999"}, {"29.2.00", "29.02.2000"},
                           {"1.1.50", "01.01.1950"}, {"31.12.49", "31.12.2049"},
                           {" 5. 6. 1931 ", "05.06.1931"}, {"2026-03-04", "04.03.2026"},
                           {"1.2.26 9:30", "01.02.2026 09:30:00"}, {"1.2.26 0:00", "01.02.2026"},
                           {"01.01.1000", "01.01.1000"}, {"31.12.9999", "31.12.9999"}, {"31.12.0999", "-"},
                           {"01.01.10000", "-"}, {"01.01.-0999", "-"},
                           {"29.2.25", "-"}, {"1.13.26", "-"}, {"1.2.026", "-"}, {"1.2.26 24:61", "-"},
                           {"morgen", "-"}, {"", "-"}});
    }
    // clang-format on

    void followsAnotherLocale()
    {
        QLocale::setDefault(QLocale("en_US"));
        check(normalDate, {{"2/13/26", "2/13/2026"}, {"13/2/26", "-"}});
        check(toAmountText, {{"1234.565", "1,234.57"}});
    }

    void colorNumbersHaveRedLowest()
    {
        QCOMPARE(toColor(14154465), QColor(225, 250, 215));
        QCOMPARE(toColorNumber(QColor(255, 235, 185)), 12184575);
    }

    void fontsFallBackOnTheApplicationFont()
    {
        const QFont usual = QApplication::font();
        QCOMPARE(toFont("DejaVu Serif", "8,25").family(), "DejaVu Serif");
        QCOMPARE(toFont("DejaVu Serif", "8,25").pointSizeF(), 8.25);
        QCOMPARE(toFont("MS Sans Serif", "10").family(), usual.family());
        for (const char *size : {"", "0", "-9", "500", "2147483647", "groß"})
            QCOMPARE(toFont({}, size), usual);
    }

    void codePageKeepsEveryByte()
    {
        QByteArray all;
        for (int byte = 0; byte < 256; ++byte)
            all += char(byte);
        QCOMPARE(toCodePage(fromCodePage(all)), all);
        QCOMPARE(toCodePage("ü€Ÿ–Ł😀"), "\xfc\x80\x9f\x96??");
    }

    void propertiesTellSizeAndAccess()
    {
        const TemporaryHome home;
        const QString path = home.path("a.txt");
        // clang-format off
        const std::tuple<int, QFile::Permissions, QString> cases[] = {
            {12,   QFile::ReadOwner | QFile::WriteOwner, "12 Bytes|Lesen und Schreiben"},
            {1023, QFile::ReadOwner,                     "1.023 Bytes|Schreibgeschützt"},
            {1024, QFile::WriteOwner,                    "1,0 kB (1.024 Bytes)|Kein Zugriff"},
        };
        // clang-format on
        for (const auto &[size, permissions, expected] : cases) {
            QFile::remove(path);
            putFile(path, QByteArray(size, 'x'));
            QFile::setPermissions(path, permissions);
            const PropertiesDialog dialog{QFileInfo(path)};
            QCOMPARE(fieldText(dialog, "Größe:") + '|' + fieldText(dialog, "Zugriff:"), expected);
            QCOMPARE(dialog.windowTitle(), "Eigenschaften von a.txt");
        }
    }

    // Another program keeps exchanging a file, whose name tells no type, with a FIFO under its name. Opening
    // a FIFO waits for a writer, so the type must be told from the one opening of the file that does not
    // wait.
    void propertiesWaitForNoFifoAtTheName()
    {
        const TemporaryHome home;
        const QString path = home.path("Befund");
        const QByteArray name = QFile::encodeName(path), fifo = name + ".fifo";
        putFile(path, "Guten Tag");
        QVERIFY(mkfifo(fifo.constData(), 0600) == 0);
        const auto stuck = failingIfStuck(60);
        const Exchanger exchanger(name, fifo);
        QStringList types;
        for (int cycle = 0; cycle < 500; ++cycle)
            types << fieldText(PropertiesDialog{QFileInfo(path)}, "Typ:");
        types.removeDuplicates();
        QVERIFY2(types.size() > 1, qPrintable(types.join(", ")));
    }

    void aMissingFileReadsAsEmptyAndAnUnreadableOneIsRefused()
    {
        QCOMPARE(readWholeFile("/proc/self/fehlt"), QByteArray());
        QVERIFY_THROWS_EXCEPTION(Error, readWholeFile("/proc/self/mem")); // Its start lies in no memory.
    }

    void findsHostPathsRegardlessOfCase()
    {
        const TemporaryHome home;
        for (const char *name : {"Łukasz Müller/Skins/Bild.PNG", "twins/Ab", "twins/aB", "a\\b/c"})
            putFile(home.path(name));
        const QString root = programPath(home.path());

        QCOMPARE(hostPath(root + "\\łukasz müller\\skins\\bild.png"),
                 home.path("Łukasz Müller/Skins/Bild.PNG"));
        QCOMPARE(hostPath(root.toLower() + "\\TWINS\\Neu\\"), home.path("twins/Neu") + '/');
        QCOMPARE(hostPath(root + "\\Twins\\aB"), home.path("twins/aB"));
        QCOMPARE(hostPath(root + "\\Twins\\ab"), home.path("twins/ab"));
        QCOMPARE(hostPath(programPath(home.path("a\\b")) + "\\C"), home.path("a\\b/c"));
        QCOMPARE(hostPath({}), QString());
        QCOMPARE(hostPath(programFolder() + '\\' + programName()), QCoreApplication::applicationFilePath());
    }

    void theBootPartitionIsNoDisk()
    {
        // A folder of a disk, mounted where the boot partition goes, in a world of mounts of its own.
        constexpr int cannotMount = 100;
        const pid_t child = fork();
        if (child == 0) {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0
                || ::mount(qPrintable(QCoreApplication::applicationDirPath()), "/boot", nullptr, MS_BIND,
                           nullptr)
                       != 0)
                _exit(cannotMount);
            const QList<Drive> all = drives();
            const auto boot = std::ranges::find(all, QString("\\boot\\"), &Drive::root);
            _exit(boot == all.end() ? cannotMount + 1 : boot->kind);
        }
        int status = -1;
        QCOMPARE(waitpid(child, &status, 0), child);
        if (WEXITSTATUS(status) == cannotMount)
            QSKIP("This system lets no test mount a folder");
        QCOMPARE(WEXITSTATUS(status), Drive::Other);
    }

    void endRequestsWaitUntilTheyArePassedOn()
    {
        const auto handlerOf = [](int number) {
            struct sigaction action = {};
            sigaction(number, nullptr, &action);
            return action.sa_handler;
        };
        ::signal(SIGHUP, SIG_IGN);
        const auto restore = qScopeGuard([] { ::signal(SIGHUP, SIG_DFL); });
        const auto terminate = handlerOf(SIGTERM);
        const auto interrupt = handlerOf(SIGINT);
        int arrived = 0;
        qintptr watched = -1;
        bool openWhileWatched = false;
        {
            EndRequests requests;
            QObject::connect(&requests, &EndRequests::arrived, [&arrived] { ++arrived; });
            QVERIFY(handlerOf(SIGTERM) != terminate && handlerOf(SIGHUP) == SIG_IGN);
            ::raise(SIGTERM);
            ::raise(SIGINT);
            QCoreApplication::processEvents();
            QCOMPARE(arrived, 0);
            requests.passOn();
            QTRY_COMPARE(arrived, 1);
            ::raise(SIGTERM);
            QTRY_COMPARE(arrived, 2);

            // A descriptor that is closed may be another file's before the notifier lets it go.
            const auto *notifier = requests.findChild<QSocketNotifier *>();
            watched = notifier->socket();
            QObject::connect(notifier, &QObject::destroyed,
                             [&] { openWhileWatched = ::fcntl(int(watched), F_GETFD) != -1; });
        }
        QVERIFY(openWhileWatched);
        QCOMPARE(::fcntl(int(watched), F_GETFD), -1);
        QVERIFY(handlerOf(SIGTERM) == terminate && handlerOf(SIGINT) == interrupt);

        // Without a descriptor to spare, the signals keep their handlers.
        rlimit usual = {};
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &usual), 0);
        {
            rlimit none = usual;
            none.rlim_cur = 0;
            QCOMPARE(setrlimit(RLIMIT_NOFILE, &none), 0);
            EndRequests requests;
            QCOMPARE(setrlimit(RLIMIT_NOFILE, &usual), 0);
            QVERIFY(handlerOf(SIGTERM) == terminate);
            requests.passOn();
        }
        QVERIFY(handlerOf(SIGTERM) == terminate && handlerOf(SIGHUP) == SIG_IGN);
    }
};

PRAXIS_TEST_MAIN(TestPlatform)
#include "tst_platform.moc"
