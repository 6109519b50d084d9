#include "platform/codepage.h"
#include "platform/paths.h"
#include "settings/basreg.h"
#include "settings/helpers.h"
#include "settings/settingsreader.h"
#include "settings/sreg.h"
#include "state/state.h"
#include "support/files.h"
#include "support/testing.h"

#include <QRegularExpression>

#include <optional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

class TestSReg : public QObject
{
    Q_OBJECT

    std::optional<TemporaryHome> m_home;
    State m_state;
    QString m_path; ///< Where the settings file belongs.

    QString value(const char *section, const char *key) const
    {
        return IniReSt(m_state.strIniPfa, section, key);
    }

    /// Each section of the file with the number of its keys.
    QString outline() const
    {
        QStringList sections;
        for (const QByteArray &section : bytesOf(m_path).split('[').mid(1))
            sections << section.left(section.indexOf(']')) + ':' + QByteArray::number(section.count('='));
        return sections.join(' ');
    }

private slots:
    void init()
    {
        m_home.emplace();
        QDir(m_home->path()).mkdir("Programm");
        m_state = {};
        m_state.programFolder = programPath(m_home->path("Programm"));
        m_state.strExeNam = "Praxis";
        m_path = m_home->path("Documents/Praxisdaten/Praxis.ini");
    }

    void cleanup() { m_home.reset(); }

    void firstStartWritesAllAndSecondNothing()
    {
        SReg(m_state);
        QCOMPARE(m_state.strIniPfa, programPath(m_path));
        QCOMPARE(outline(), "ToolTips:0 System:142 SysPfa:1 Email:4 Vorgabe:4 AdrForm:8 GUI:21 Layout:56 "
                            "Formular:79 Katalog:6");
        const QString home = programPath(m_home->path()).toLower();
        QCOMPARE(value("SysPfa", "DatPfa"), home + R"(\documents\praxisdaten\datenbank.dbx)");
        QCOMPARE(value("System", "BilPfa"), home + R"(\documents\praxisdaten\bilder\)");
        QCOMPARE(value("System", "ImpPfa"), home + R"(\documents\)");
        QCOMPARE(value("Formular", "Uberwe"), home + R"(\programm\formulare\überweisung.crd)");
        QVERIFY(bytesOf(m_path).startsWith("[ToolTips]\r\n[System]\r\nVorPfa=\r\nDocPfa="));

        QFile::setPermissions(m_path, QFile::ReadOwner);
        QTest::failOnWarning(QRegularExpression("."));
        SReg(m_state);
    }

    void leavesAFileAsAnEditorSavedIt()
    {
        SReg(m_state);
        const QString text = fromCodePage(bytesOf(m_path)).replace("\r\n", "\n");
        for (const auto &[encoding, lineEnd] :
             {std::pair{"UTF-16LE", "\r\n"}, {"UTF-16BE", "\n"}, {"UTF-8", "\r"}}) {
            const QByteArray saved = savedAs(text, lineEnd, encoding);
            putFile(m_path, saved);
            SReg(m_state);
            QCOMPARE(bytesOf(m_path), saved);
        }
        QCOMPARE(value("Formular", "Uberwe"),
                 programPath(m_home->path()).toLower() + R"(\programm\formulare\überweisung.crd)");
    }

    // defaults.ini holds what a first start writes, in its order. In it {data}, {documents} and {program}
    // stand for those folders; the values of {screen} follow the screen and are tested below.
    void firstStartWritesEachDefault()
    {
        SReg(m_state);
        const QString home = programPath(m_home->path()).toLower();
        const QStringList wanted = QString::fromUtf8(bytesOf(QFINDTESTDATA("defaults.ini")))
                                       .replace("{data}", home + R"(\documents\praxisdaten\)")
                                       .replace("{documents}", home + R"(\documents\)")
                                       .replace("{program}", home + R"(\programm\)")
                                       .split('\n', Qt::SkipEmptyParts);
        QStringList written = fromCodePage(bytesOf(m_path)).split("\r\n", Qt::SkipEmptyParts);
        for (qsizetype line = 0; line < std::min(wanted.size(), written.size()); ++line) {
            if (wanted[line].endsWith("={screen}"))
                written[line] = written[line].section('=', 0, 0) + "={screen}";
        }
        QCOMPARE(written, wanted);
    }

    void withoutDocumentsUsesTheProgramFolder()
    {
        QVERIFY(QDir().rmdir(m_home->path("Documents")));
        SReg(m_state);
        QVERIFY(QFile::exists(m_home->path("Programm/Praxis.ini")));
        QCOMPARE(value("System", "ExpPfa"), m_state.programFolder.toLower() + '\\');
    }

    void worksInAHomeOfAnyName()
    {
        const QString home = m_home->path("Łukasz\\Müller\n");
        QDir().mkpath(home + "/Documents");
        qputenv("HOME", QFile::encodeName(home));
        SReg(m_state);
        QVERIFY(bytesOf(home + "/Documents/Praxisdaten/Praxis.ini").contains("KatGrl=-1"));
    }

    void saysWhyItPassesOverAHomeOfAnUnreadableName()
    {
        const QByteArray home = QFile::encodeName(m_home->path()) + "/M\xfcller";
        QVERIFY(mkdir(home.constData(), 0700) == 0 && mkdir(home + "/Documents", 0700) == 0);
        const auto remove = qScopeGuard([&] { rmdir(home + "/Documents") == 0 && rmdir(home.constData()); });
        qputenv("HOME", home);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Der persönliche Ordner .*/M\uFFFDller ist nicht "
                                                "erreichbar, da sein Name kein UTF-8 ist."));
        SReg(m_state);
        QVERIFY(QFile::exists(m_home->path("Programm/Praxis.ini")));
    }

    void completesSomeSectionsAndLeavesOthers()
    {
        putFile(m_path,
                "[system]\nPopTim=9\nStaZei=\n[Email]\nAutArt=Z2\n[gui]\nFenMax=1\n[Formular]\nRechnu=\n"
                "[SysPfa]\n[Eigenes]\nA=1\n");
        SReg(m_state);
        QCOMPARE(outline(),
                 "system:142 Email:4 gui:1 Formular:1 SysPfa:0 Eigenes:1 Vorgabe:4 Layout:56 Katalog:6");
        QCOMPARE(value("System", "PopTim"), "9");
        QCOMPARE(value("System", "StaZei"), "08:00");
        QCOMPARE(value("Email", "AutArt"), "Z2");
        QCOMPARE(value("Formular", "Rechnu"), "");
    }

    void geometryFollowsTheScreen_data()
    {
        QTest::addColumn<QSize>("workArea");
        QTest::addColumn<QString>("addressForm");
        QTest::addColumn<QString>("fontSize");
        QTest::newRow("640") << QSize(640, 450) << "0 0 700 640"
                             << "8,25";
        QTest::newRow("800") << QSize(800, 570) << "0 0 800 640"
                             << "8,25";
        QTest::newRow("1024") << QSize(1024, 768) << "0 0 840 740"
                              << "8,25";
        QTest::newRow("other") << QSize(1280, 769) << "100 50 840 740"
                               << "10";
    }

    void geometryFollowsTheScreen()
    {
        QFETCH(QSize, workArea);
        putFile(m_path, "[AdrForm]\nFenLin=7\nEigenes=1\n");
        m_state.strIniPfa = programPath(m_path);
        writeMissingDefaults(m_state, workArea);

        QStringList rectangle;
        for (const char *key : {"FenLin", "FenObe", "FenBre", "FenHoh"})
            rectangle << value("AdrForm", key);
        QTEST(rectangle.join(' '), "addressForm");
        QCOMPARE(value("AdrForm", "Eigenes"), "");
        QCOMPARE(QSize(value("GUI", "FenBre").toInt(), value("GUI", "FenHoh").toInt()), workArea);
        QTEST(value("Layout", "FntGro"), "fontSize");
        QTEST(value("Layout", "KraGro"), "fontSize");
    }

    void keepsAHugeFile()
    {
        QByteArray bulk = "[System]\nPopTim=9\n";
        for (int line = 0; line < 200'000; ++line)
            bulk += 'K' + QByteArray::number(line) + "=1\n";
        putFile(m_path, bulk);
        SReg(m_state);
        QVERIFY(bytesOf(m_path).startsWith(bulk));
        QCOMPARE(value("System", "WorUbe"), "0");
    }

    void goesOnWhenNothingCanBeWrittenAndSaysWhy_data()
    {
        QTest::addColumn<bool>("isReadOnly");
        QTest::addColumn<QStringList>("messages");
        const QString write = "Praxis.ini kann nicht geschrieben werden: ";
        QTest::newRow("a file in the way")
            << false << QStringList{write + ".*/Documents/Praxisdaten ist kein Ordner$"};
        QTest::newRow("read-only documents")
            << true
            << QStringList{
                   "^Der Ordner Praxisdaten kann in .*/Documents nicht angelegt werden: Zugriff verweigert$",
                   write + "Der Ordner .*/Documents/Praxisdaten fehlt$"};
    }

    void goesOnWhenNothingCanBeWrittenAndSaysWhy()
    {
        QFETCH(bool, isReadOnly);
        QFETCH(QStringList, messages);
        const QString documents = m_home->path("Documents");
        if (isReadOnly)
            QFile::setPermissions(documents, QFile::ReadOwner | QFile::ExeOwner);
        else
            putFile(documents + "/Praxisdaten");
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(documents, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });

        QTest::failOnWarning(QRegularExpression("."));
        for (const QString &message : messages)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(message));
        SReg(m_state);
        QCOMPARE(value("System", "LasSht"), "");
    }

    void followsNoLinkOfAnotherUserToItsFolder()
    {
        constexpr uid_t nobody = 65534;
        const QString documents = m_home->path("Documents"), vault = m_home->path("vault");
        QVERIFY(QDir().mkdir(vault));
        if (chown(qPrintable(documents), nobody, nobody) != 0)
            QSKIP("Needs the right to give files away");
        QVERIFY(chmod(qPrintable(m_home->path()), 0755) == 0 && chmod(qPrintable(documents), 0755) == 0);
        // Nobody, who owns the documents folder, puts a link to a folder of root's in place of Praxisdaten.
        const pid_t other = fork();
        if (other == 0)
            _exit(setgid(nobody) == 0 && setuid(nobody) == 0 && QFile::link(vault, documents + "/Praxisdaten")
                      ? 0
                      : 1);
        int status = -1;
        QCOMPARE(waitpid(other, &status, 0), other);
        QCOMPARE(status, 0);

        QTest::failOnWarning(QRegularExpression("."));
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression("Praxis.ini kann nicht geschrieben werden: Die Verknüpfung "
                               ".*/Documents/Praxisdaten gehört nobody, einem anderen Benutzer$"));
        SReg(m_state);
        QCOMPARE(QDir(vault).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void readerKeepsTheVariableAndReportsWhileMessagesAreOn()
    {
        putFile(m_path, "[S]\nOn=Wahr\nWord=viel\nBig=40000\nCode=B6\n[Layout]\nFntGro=11.5\n");
        m_state.strIniPfa = programPath(m_path);
        const SettingsReader settings(m_state, "Main");
        MessageLog log;

        int number = 7;
        settings.read("S", "Word", number);
        QCOMPARE(number, 7);
        QVERIFY(log.messages.isEmpty());

        settings.read("S", "On", m_state.blnGlDbug);
        settings.read("S", "Big", number);
        QCOMPARE(number, 40000);
        QVERIFY(settings.optionDigit("S", "Code") == 6);
        QCOMPARE(settings.font().pointSizeF(), 11.5);
        settings.read("S", "Word", m_state.blnGlDbug);
        QVERIFY(!settings.integer("S", "Big"));
        QCOMPARE(log.messages.size(), 2);
        QVERIFY(log.messages[0].startsWith("Main 13: ") && log.messages[0].contains("[S] Word"));
        QVERIFY(log.messages[1].startsWith("Main 6: "));
    }
};

PRAXIS_TEST_MAIN(TestSReg)
#include "tst_sreg.moc"
