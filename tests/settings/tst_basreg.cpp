#include "platform/errortrap.h"
#include "platform/filelock.h"
#include "platform/paths.h"
#include "platform/wholefile.h"
#include "settings/basreg.h"
#include "settings/clsfile.h"
#include "settings/helpers.h"
#include "support/files.h"
#include "support/processes.h"
#include "support/testing.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <optional>
#include <vector>

#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/fanotify.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

/// An access control list as its attribute holds it: the owner and the group may read and write, \a user
/// may do what \a permissions say (6 for reading and writing, 4 for reading), and anybody else what \a others
/// say.
QByteArray accessList(quint32 user, quint16 permissions = 6, quint16 others = 4)
{
    struct Entry
    {
        quint16 tag, permissions;
        quint32 id;
    };
    constexpr quint32 version = 2, none = ~0u;
    const Entry entries[] = {
        {0x01, 6, none}, {0x02, permissions, user}, {0x04, 6, none}, {0x10, 6, none}, {0x20, others, none}};
    return QByteArray(reinterpret_cast<const char *>(&version), sizeof version)
           + QByteArray(reinterpret_cast<const char *>(entries), sizeof entries);
}

/// The extended attributes of the file at \a path, the access control list among them.
QMap<QByteArray, QByteArray> attributesOf(const QString &path)
{
    QMap<QByteArray, QByteArray> attributes;
    QByteArray names(4096, '\0');
    names.resize(std::max<ssize_t>(listxattr(qPrintable(path), names.data(), names.size()), 0));
    for (const QByteArray &name : names.split('\0')) {
        QByteArray value(4096, '\0');
        value.resize(
            std::max<ssize_t>(getxattr(qPrintable(path), name.constData(), value.data(), value.size()), 0));
        if (!name.isEmpty())
            attributes.insert(name, value);
    }
    return attributes;
}

/// Leaves a lock at \a path as a program does that is killed while it holds it.
void leaveLock(const QString &path)
{
    QCOMPARE(endOf(startProgram([&] { (new QLockFile(path))->lock(); })), 0);
}

/// What the program's own lock file at \a path holds when process \a id, running \a program, has it.
void writeLock(const QString &path, qint64 id, const QByteArray &program)
{
    putFile(path, QByteArray::number(id) + '\n' + program + '\n' + QSysInfo::machineHostName().toUtf8() + '\n'
                      + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n');
}

/// A process that holds the lock of the file at \a path, with QLockFile or with the program's own, until it
/// is killed.
pid_t holdLock(const QString &path, bool isOwn)
{
    int ready[2] = {};
    if (pipe(ready) != 0)
        qFatal("Cannot make a pipe");
    const pid_t holder = startProgram([&] {
        QLockFile old(path + ".lock");
        std::optional<FileLock> own;
        if (isOwn)
            own.emplace(FoundFile(path), std::chrono::milliseconds(0));
        else
            old.lock();
        if (write(ready[1], "+", 1) == 1)
            QThread::sleep(60);
    });
    char signal = 0;
    if (read(ready[0], &signal, 1) != 1)
        qFatal("The holder of the lock did not start");
    close(ready[0]);
    close(ready[1]);
    return holder;
}

/// What the system tells of a file that nobody may change: its bytes, owner and mode.
QString traitsOf(const QString &path)
{
    struct stat status = {};
    lstat(qPrintable(path), &status);
    return QString("%1 %2 %3")
        .arg(QString::fromLatin1(bytesOf(path).toPercentEncoding()), QString::number(status.st_uid),
             QString::number(status.st_mode, 8));
}

/// Lets every flock of this process fail with \a failure, as it does in a folder whose file system keeps no
/// such locks. Returns false if the system cannot filter its calls.
bool withoutFlock(int failure)
{
    return refuse({{SYS_flock, failure}});
}

} // namespace

class TestBasReg : public QObject
{
    Q_OBJECT

    std::optional<TemporaryHome> m_home;
    QString m_path; ///< The file on the host.
    QString m_file; ///< The same in the program's form.

    void expectOneWarning()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(m_path) + ".*: ."));
    }

    /// Why a write of the file fails; empty if it succeeds.
    QString refusalOfAWrite()
    {
        try {
            IniWrSt(m_file, "S", "K", "2");
            return {};
        } catch (const Error &error) {
            return error.description();
        }
    }

    /// The names in the file's folder.
    QStringList entries() const
    {
        return QFileInfo(m_path).dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                 | QDir::NoDotAndDotDot);
    }

private slots:
    void init()
    {
        m_home.emplace();
        m_path = m_home->path("Documents/test.ini");
        m_file = programPath(m_path);
        QTest::failOnWarning(QRegularExpression("."));
    }

    void cleanup() { m_home.reset(); }

    void reads()
    {
        QCOMPARE(IniReSt(m_file, "GUI", "Key"), "");
        QVERIFY(!IniSect(m_file, "GUI"));

        putFile(
            m_path,
            "\xef\xbb\xbf [ gui ] \r\n;Note=1\n Key = a=b; \xc3\xbc\xe2\x82\xac \t\r\nkey=second\nEmpty=\n"
            "[Other]\nLong="
                + QByteArray(5000, 'x') + "\n[Gui]\nLate=1");
        QCOMPARE(IniReSt(m_file, "GUI", "KEY"), "a=b; ü€");
        for (const char *key : {";Note", "Note", "Empty", "Long", "Late"})
            QCOMPARE(IniReSt(m_file, "GUI", key), "");
        QCOMPARE(IniReSt(m_file, "Other", "Long").size(), 255);
        QCOMPARE(IniReLa(m_file, "Other", "Long").size(), 4095);
        QVERIFY(IniSect(m_file, "gui") && IniSect(m_file, "Gui") && !IniSect(m_file, "GUI"));
        QVERIFY(hasSection(m_file, "GUI"));
    }

    void writesOnlyItsOwnLine_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("afterValue");
        QTest::addColumn<QByteArray>("afterSection");
        const auto row = [](const char *name, QByteArray before, QByteArray afterValue,
                            QByteArray afterSection) {
            QTest::newRow(name) << before << afterValue << afterSection;
        };
        const QByteArray binary("\0\xff\x81\r\r\n=\0[", 9);
        // clang-format off
        row("empty",         "",                          "[S]\r\nK=\xe4\r\n",                "[S]\r\n");
        row("in place",      "[S]\n;c\n k = 1 \r\nL=2",   "[S]\n;c\n k =\xe4\r\nL=2",         "[S]\n;c\n");
        row("new key",       "[S]\nA=1\n\n;t\n[T]\nK=1",  "[S]\nA=1\nK=\xe4\n\n;t\n[T]\nK=1", "[S]\n\n;t\n[T]\nK=1");
        row("no line end",   "[S]\r\nA=1",                "[S]\r\nA=1\r\nK=\xe4\r\n",         "[S]\r\n");
        row("key twice",     "[S]\nK=1\nK=2\n",           "[S]\nK=\xe4\nK=2\n",               "[S]\n");
        row("other case",    "[s]\nA=1\n",                "[s]\nA=1\nK=\xe4\n",               "[s]\nA=1\n");
        row("cut in header", "[T]\n[S",                   "[T]\n[S\n[S]\nK=\xe4\n",           "[T]\n[S\n[S]\n");
        row("marked",        "\xef\xbb\xbf[S]\n",         "\xef\xbb\xbf[S]\nK=\xc3\xa4\n",    "\xef\xbb\xbf[S]\n");
        row("binary",        binary,                      binary + "\r\n[S]\r\nK=\xe4\r\n",   binary + "\r\n[S]\r\n");
        // clang-format on
    }

    void writesOnlyItsOwnLine()
    {
        QFETCH(QByteArray, before);
        putFile(m_path, before);
        IniWrSt(m_file, "S", "K", "ä");
        QTEST(bytesOf(m_path), "afterValue");
        QCOMPARE(IniReSt(m_file, "S", "K"), "ä");

        putFile(m_path, before);
        IniWrSe(m_file, "S");
        QTEST(bytesOf(m_path), "afterSection");
    }

    void keepsTheFormOfTheFile_data()
    {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("lineEnd");
        for (const char *encoding : {"Windows-1252", "UTF-8", "UTF-16LE", "UTF-16BE"}) {
            for (const auto &[name, lineEnd] : {std::pair{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}})
                QTest::addRow("%s %s", encoding, name) << QString(encoding) << QString(lineEnd);
        }
    }

    void keepsTheFormOfTheFile()
    {
        QFETCH(QString, encoding);
        QFETCH(QString, lineEnd);
        const auto saved = [&](const QString &text) { return savedAs(text, lineEnd, encoding); };
        const QString quotes = "Q = \"0\" \nR=' a '\nOdd=\"a'\nOne=\"\n";
        // Characters that the code page lacks are kept where they stand, but read as "?".
        putFile(m_path, saved("; Łódź\n[S]\nA = 1 \n" + quotes + "Wide=Łx\nB=ä\n\n[T]\nC=3"));
        const QList<std::pair<const char *, QString>> values{
            {"A", "1"}, {"Q", "0"}, {"R", " a "}, {"Odd", "\"a'"}, {"One", "\""}, {"Wide", "?x"}, {"B", "ä"}};
        for (const auto &[key, value] : values)
            QCOMPARE(IniReSt(m_file, "S", key), value);
        QCOMPARE(IniReSt(m_file, "T", "C"), "3");

        // Writing what a read gives changes nothing, unless a write would lose its blanks.
        for (const auto &[key, value] : values) {
            if (value == value.trimmed())
                IniWrSt(m_file, "S", key, value);
        }
        IniWrSt(m_file, "S", "A", "'1'");
        IniWrSt(m_file, "S", "B", "€");
        IniWrSt(m_file, "S", "New", "ö");
        IniWrSt(m_file, "U", "D", "4");
        QCOMPARE(bytesOf(m_path),
                 saved("; Łódź\n[S]\nA = 1 \n" + quotes + "Wide=Łx\nB=€\nNew=ö\n\n[T]\nC=3\n[U]\nD=4\n"));
    }

    // A lone CR ends a line, the first LF gives the end of new lines, and quotes are written as they are.
    void mixedLineEndsAndQuotes()
    {
        putFile(m_path, "[S]\rA=1\r\nB=2\rC=3\n");
        QCOMPARE(IniReSt(m_file, "S", "A") + IniReSt(m_file, "S", "B") + IniReSt(m_file, "S", "C"), "123");
        IniWrSt(m_file, "S", "B", "4");
        IniWrSt(m_file, "S", "D", "\"5\"");
        QCOMPARE(IniReSt(m_file, "S", "D"), "5");
        QCOMPARE(bytesOf(m_path), "[S]\rA=1\r\nB=4\rC=3\nD=\"5\"\r\n");
    }

    void refusesTextThatWouldBreakTheFile()
    {
        const QList<QStringList> cases{{"S\n", "K", "v"}, {"S", "K\rL", "v"}, {"S", "K", "v\n[T]"},
                                       {"S]", "K", "v"},  {"S", "K=", "v"},   {"S", "[K]", "v"}};
        for (const QStringList &texts : cases) {
            QVERIFY_THROWS_EXCEPTION(Error, IniWrSt(m_file, texts[0], texts[1], texts[2]));
            QVERIFY(!IniSect(m_file, "S"));
        }
        QVERIFY(!QFile::exists(m_path));
    }

    void noticesOutsideChanges()
    {
        // Changes within one tick of the file clock, and one after the copy has come to be trusted.
        for (int digit = 0; digit < 10; ++digit) {
            putFile(m_path, "[S]\nK=" + QByteArray::number(digit));
            if (digit == 8)
                QThread::msleep(50);
            QCOMPARE(IniReSt(m_file, "S", "K"), QString::number(digit));
        }
        QFile::remove(m_path);
        QCOMPARE(IniReSt(m_file, "S", "K"), "");
    }

    void unchangedValuesNeedNeitherWriteNorLock()
    {
        putFile(m_path, "[S]\nK = 1\n[T]\nL=?\n");
        QDir().mkdir(m_path + ".lock");
        IniWrSt(m_file, "S", "K", "1");
        writeTogether(m_file, [&] {
            IniWrSe(m_file, "T");
            IniWrSt(m_file, "T", "L", "Ł");
        });
        QCOMPARE(bytesOf(m_path), "[S]\nK = 1\n[T]\nL=?\n");
    }

    void writesTogetherOrNotAtAll()
    {
        writeTogether(m_file, [&] {
            IniWrSt(m_file, "S", "K", "1");
            writeTogether(m_file, [&] { IniWrSt(m_file, "S", "L", IniReSt(m_file, "S", "K")); });
            QVERIFY(!QFile::exists(m_path));
        });
        QCOMPARE(bytesOf(m_path), "[S]\r\nK=1\r\nL=1\r\n");

        QVERIFY_THROWS_EXCEPTION(Error, writeTogether(m_file, [&] {
                                     IniWrSt(m_file, "S", "K", "2");
                                     IniWrSt(m_file, "S", "L", "\n");
                                 }));
        QCOMPARE(IniReSt(m_file, "S", "K"), "1");
    }

    void keepsPermissionsAndLink()
    {
        const QString target = m_home->path("shared.ini");
        putFile(target, "[S]\n");
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        const QFile::Permissions permissions = QFile::permissions(target);
        QVERIFY(QFile::link(target, m_path));

        IniWrSt(m_file, "S", "K", "1");
        QCOMPARE(bytesOf(target), "[S]\nK=1\n");
        QCOMPARE(QFile::permissions(target), permissions);
        QVERIFY(QFileInfo(m_path).isSymLink());
    }

    void followsLinksAsTheSystemDoes()
    {
        const QString real = m_home->path("daten/team/test.ini");
        const QString unrelated = m_home->path("team/test.ini");
        putFile(unrelated, "fremd");
        QVERIFY(QDir(m_home->path()).mkpath("daten/team") && QDir(m_home->path()).mkpath("daten/a/docs"));
        QVERIFY(QDir(m_home->path()).mkdir("a") && QFile::link("../daten/a/docs", m_home->path("a/docs")));
        QVERIFY(QFile::link("../../team/test.ini", m_home->path("a/docs/test.ini")));

        // The first write creates the file.
        for (const QByteArray value : {"1", "2"}) {
            IniWrSt(programPath(m_home->path("a/docs/test.ini")), "S", "K", value);
            QCOMPARE(bytesOf(real), "[S]\r\nK=" + value + "\r\n");
        }
        QCOMPARE(bytesOf(unrelated), "fremd");

        expectOneWarning();
        QVERIFY(QFile::link("test.ini", m_path));
        QVERIFY_THROWS_EXCEPTION(Error, IniWrSt(m_file, "S", "K", "1"));
    }

    void keepsOwnerAndGroup()
    {
        constexpr uint owner = 4001, member = 4002, group = 4003;
        const auto belongsTo = [this](uint user) {
            return QFileInfo(m_path).ownerId() == user && QFileInfo(m_path).groupId() == group;
        };
        putFile(m_path);
        if (chown(qPrintable(m_path), owner, group) != 0)
            QSKIP("Needs the right to give files away");
        QVERIFY(chmod(qPrintable(m_path), 0660) == 0 && chmod(qPrintable(m_home->path()), 0755) == 0
                && chmod(qPrintable(m_home->path("Documents")), 0777) == 0);

        IniWrSt(m_file, "S", "K", "root");
        QVERIFY(belongsTo(owner));

        putFile(m_home->path("test.ini"));
        QFile::setPermissions(m_home->path("test.ini"), QFile::permissions(m_path));
        clsFile copy;
        copy.DaCop = programPath(m_home->path("test.ini") + ';' + m_home->path("Documents"));
        QVERIFY(copy.FilCop(clsFile::Copy) && belongsTo(owner));

        const pid_t other = startProgram([&] {
            if (setgroups(1, &group) == 0 && setgid(member) == 0 && setuid(member) == 0)
                IniWrSt(m_file, "S", "K", "member");
        });
        QCOMPARE(endOf(other), 0);
        QVERIFY(belongsTo(member));
    }

    void keepsAccessListAndAttributes()
    {
        putFile(m_path, "[S]\n");
        const QByteArray list = accessList(4004);
        if (setxattr(qPrintable(m_path), "user.note", "1", 1, 0) != 0
            || setxattr(qPrintable(m_path), "system.posix_acl_access", list.constData(), list.size(), 0) != 0)
            QSKIP("The file system keeps no access control lists or attributes of users");
        const QMap<QByteArray, QByteArray> attributes = attributesOf(m_path);
        QCOMPARE(attributes.keys(), QList<QByteArray>({"system.posix_acl_access", "user.note"}));

        IniWrSt(m_file, "S", "K", "1");
        QCOMPARE(bytesOf(m_path), "[S]\nK=1\n");
        QCOMPARE(attributesOf(m_path), attributes);

        putFile(m_home->path("test.ini"), "[T]\n");
        clsFile copy;
        copy.DaCop = programPath(m_home->path("test.ini") + ';' + m_home->path("Documents"));
        QVERIFY(copy.FilCop(clsFile::Copy));
        QCOMPARE(bytesOf(m_path), "[T]\n");
        QCOMPARE(attributesOf(m_path), attributes);
    }

    void aRefusedWriteIsNotTakenForDone()
    {
        const QByteArray old = "[S]\nK=1\n;" + QByteArray(2000, 'x');
        putFile(m_path, old);
        const auto openFiles = [] {
            return QDir("/proc/self/fd")
                .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                .size();
        };
        const auto writeIsRefused = [&](const QString &reason = {}) {
            const qsizetype opened = openFiles();
            const QString refusal = refusalOfAWrite();
            QVERIFY2(!refusal.isEmpty() && refusal.endsWith(reason), qPrintable(refusal));
            QCOMPARE(IniReSt(m_file, "S", "K"), "1");
            QCOMPARE(bytesOf(m_path), old);
            QCOMPARE(QFileInfo(m_path).dir().entryList(QDir::Files | QDir::Hidden), {"test.ini"});
            QCOMPARE(openFiles(), opened); // A refused write keeps no file open.
        };

        expectOneWarning();
        QFile::setPermissions(m_path, QFile::ReadOwner);
        writeIsRefused(": Die Datei ist schreibgeschützt");
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
        for (const rlim_t room : {0, 1000}) {
            const auto fullDisk = fullDiskAfter(room);
            writeIsRefused();
        }

        const QString folder = QFileInfo(m_path).path();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        const QString reason = refusalOfAWrite();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(reason.contains(": Die Sperrdatei " + m_path + ".lock kann nicht angelegt werden: "),
                 qPrintable(reason));

        IniWrSt(m_file, "S", "K", "2");
        QVERIFY(bytesOf(m_path).startsWith("[S]\nK=2\n"));
    }

    void replacesOnlyWhatTheUserMayWrite_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("nobodys"); ///< What an access control list lets nobody do; -1 without one.
        QTest::addColumn<bool>("isWritten");
        QTest::newRow("root's, for all to read") << 0644 << -1 << false;
        QTest::newRow("root's, for all to write") << 0666 << -1 << true;
        QTest::newRow("root's, nobody may write by its list") << 0644 << 6 << true;
        QTest::newRow("root's, for all to write but nobody by its list") << 0666 << 4 << false;
    }

    // Nobody may change the folder, which all may write, but not every file in it.
    void replacesOnlyWhatTheUserMayWrite()
    {
        QFETCH(int, mode);
        QFETCH(int, nobodys);
        QFETCH(bool, isWritten);
        putFile(m_path, "[S]\nK=1\n");
        if (!canBecomeNobody())
            QSKIP("Needs the right to run as another user");
        QVERIFY(chmod(qPrintable(m_path), mode) == 0 && chmod(qPrintable(m_home->path()), 0755) == 0
                && chmod(qPrintable(m_home->path("Documents")), 0777) == 0);
        if (const QByteArray list = accessList(nobody, nobodys, mode & 7);
            nobodys >= 0
            && setxattr(qPrintable(m_path), "system.posix_acl_access", list.constData(), list.size(), 0) != 0)
            QSKIP("The file system keeps no access control lists");
        const QString before = traitsOf(m_path);

        const auto write = [&] {
            if (!isWritten)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression("."));
            const QString refusal = refusalOfAWrite();
            if (isWritten ? !refusal.isEmpty() : !refusal.endsWith(": Die Datei ist schreibgeschützt"))
                throw Error(Error::FileAccess, "Not as expected: " + refusal);
        };
        QCOMPARE(endOf(startAsNobody(write)), 0);
        if (isWritten)
            QCOMPARE(bytesOf(m_path), "[S]\nK=2\n");
        else
            QCOMPARE(traitsOf(m_path), before);
        QCOMPARE(entries(), QStringList({"test.ini"}));
    }

    void neverReplacesWhatItCannotRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << "folder"
                                << "Keine gewöhnliche Datei";
        QTest::newRow("pipe") << "pipe"
                              << "Keine gewöhnliche Datei";
        QTest::newRow("gigantic") << "gigantic"
                                  << "Die Datei ist zu groß";
    }

    void neverReplacesWhatItCannotRead()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        if (kind == u"folder") {
            QVERIFY(QDir().mkdir(m_path));
        } else if (kind == u"pipe") {
            QCOMPARE(mkfifo(qPrintable(m_path), 0600), 0);
        } else {
            putFile(m_path, "[S]\nK=1\n");
            QVERIFY(QFile::resize(m_path, qint64(1) << 34));
        }
        const qint64 size = QFileInfo(m_path).size();

        QCOMPARE(IniReSt(m_file, "S", "K"), "");
        expectOneWarning();
        QCOMPARE(refusalOfAWrite(), "Die Datei " + m_path + " kann nicht geschrieben werden: " + reason);
        QCOMPARE(QFileInfo(m_path).size(), size);
    }

    void twoProgramsKeepEachOthersKeysAndDecisions()
    {
        constexpr int rounds = 30;
        const auto work = [this](const QString &section) {
            for (int round = 0; round < rounds; ++round) {
                IniWrSt(m_file, section, QString::number(round), "1");
                writeTogether(m_file, [&] {
                    IniWrSt(m_file, "Both", "Count",
                            QString::number(IniReSt(m_file, "Both", "Count").toInt() + 1));
                });
            }
        };
        const pid_t other = startProgram([&] { work("A"); });
        work("B");
        QCOMPARE(endOf(other), 0);
        QCOMPARE(IniReSt(m_file, "Both", "Count").toInt(), 2 * rounds);
        QCOMPARE(bytesOf(m_path).count("=1\r\n"), 2 * rounds);
    }

    void aLockWithoutHolderGoesAndOneThatIsNoneRefusesAtOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("refusal"); ///< What the message names; nothing if the lock is taken over.
        // clang-format off
        QTest::newRow("left, read-only")         << "left"    << "";
        QTest::newRow("link to nothing")         << "link"    << "";
        QTest::newRow("unnamed, old")            << "unnamed" << "";
        QTest::newRow("unnamed, new")            << "fresh"   << "";
        QTest::newRow("its id now another's")    << "reused"  << "";
        QTest::newRow("pipe")                    << "pipe"    << "test.ini.lock ist unbrauchbar: Keine gewöhnliche";
        QTest::newRow("folder")                  << "folder"  << "test.ini.lock ist unbrauchbar: Keine gewöhnliche";
        QTest::newRow("device")                  << "device"  << "test.ini.lock ist unbrauchbar: Keine gewöhnliche";
        QTest::newRow("left in a folder that keeps it") << "kept" << "test.ini.lock kann nicht entfernt werden";
        // clang-format on
    }

    void aLockWithoutHolderGoesAndOneThatIsNoneRefusesAtOnce()
    {
        QFETCH(QString, kind);
        QFETCH(QString, refusal);
        const QString lock = m_path + ".lock";
        putFile(m_path, "[S]\nK=1\n");
        if (kind == u"left" || kind == u"kept") {
            leaveLock(lock);
            QFile::setPermissions(lock, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        } else if (kind == u"link") {
            QVERIFY(QFile::link("nowhere", lock));
        } else if (kind == u"reused") {
            writeLock(lock, QCoreApplication::applicationPid(), "praxis");
        } else if (kind == u"unnamed" || kind == u"fresh") {
            QFile file(lock);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (kind == u"unnamed")
                QVERIFY(
                    file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFile::FileModificationTime));
        } else {
            putNoFile(lock, kind == u"pipe"     ? NoFile::Pipe
                            : kind == u"folder" ? NoFile::Folder
                                                : NoFile::Device);
        }
        const QString folder = QFileInfo(m_path).path();
        const QFile::Permissions usual = QFile::permissions(folder);
        if (kind == u"kept")
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        const auto restore = qScopeGuard([&] { QFile::setPermissions(folder, usual); });

        const auto stuck = failingIfStuck();
        if (!refusal.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(refusal)));
        QElapsedTimer clock;
        clock.start();
        const QString reason = refusalOfAWrite();
        QVERIFY2(reason.contains(refusal) && reason.isEmpty() == refusal.isEmpty(), qPrintable(reason));
        QVERIFY(clock.elapsed() < 2000);
        // One that is still being written is given a second.
        QCOMPARE(clock.elapsed() >= 900, kind == u"fresh");
        QCOMPARE(bytesOf(m_path), refusal.isEmpty() ? "[S]\nK=2\n" : "[S]\nK=1\n");
        QCOMPARE(entries().join(' '), refusal.isEmpty() ? "test.ini" : "test.ini test.ini.lock");
    }

    void aLivingHolderIsWaitedFor()
    {
        putFile(m_path, "[S]\nK=1\n");
        const QString lock = m_path + ".lock";
        // An older version of the program holds its lock with QLockFile, for longer than any write takes.
        const pid_t older = holdLock(m_path, false);
        QThread::msleep(1100);
        expectOneWarning();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(refusalOfAWrite().endsWith("Ein anderes Programm sperrt die Datei"));
        QVERIFY(clock.elapsed() >= 2900);
        kill(older, SIGKILL);
        endOf(older);

        // The older version respects this one's lock in turn, and takes it over once the holder is gone.
        const pid_t holder = holdLock(m_path, true);
        QThread::msleep(1100);
        QLockFile other(lock);
        other.setStaleLockTime(1000);
        QVERIFY(!other.tryLock());
        kill(holder, SIGKILL);
        endOf(holder);
        QVERIFY(other.tryLock());
        other.unlock();

        // A holder is still the same program after an update has replaced it on the disk.
        const QString program = m_home->path("praxis");
        QVERIFY(QFile::copy("/bin/sleep", program));
        QProcess updated;
        updated.start(program, {"60"});
        QVERIFY(updated.waitForStarted() && QFile::remove(program));
        writeLock(lock, updated.processId(), "praxis");
        QVERIFY(refusalOfAWrite().endsWith("Ein anderes Programm sperrt die Datei"));
        updated.kill();
        updated.waitForFinished();
    }

    void followsOnlyTheLinksOfThisUserOrRoot_data()
    {
        QTest::addColumn<QString>("file"); ///< The settings file, in Documents.
        QTest::addColumn<QString>("link"); ///< A link there, to something beside Documents.
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("isNobodys");         ///< Nobody made it, or else root.
        QTest::addColumn<bool>("isInNobodysFolder"); ///< Documents is nobody's, or else root's.
        QTest::addColumn<QString>("read");           ///< What the start reads.
        QTest::addColumn<QString>("outcome");        ///< Why the write is refused, or which file it writes.
        const auto row = [](const char *name, const char *file, const char *link, const char *target,
                            bool isNobodys, const char *read, const QString &outcome) {
            QTest::newRow(name) << file << link << target << isNobodys << isNobodys << read << outcome;
        };
        const auto refusal = [](const QString &link) {
            return "Die Verknüpfung {}/" + link + " gehört nobody, einem anderen Benutzer";
        };
        // clang-format off
        row("to a file of root's",  "test.ini",       "test.ini",      "../victim.ini",  true,  "",  refusal("test.ini"));
        row("to a file yet to be",  "test.ini",       "test.ini",      "../vault/x.ini", true,  "",  refusal("test.ini"));
        row("a folder on the way",  "daten/test.ini", "daten",         "../vault",       true,  "",  refusal("daten"));
        row("the lock",             "test.ini",       "test.ini.lock", "../victim.ini",  true,  "1",
            "Die Sperrdatei {}/test.ini.lock ist unbrauchbar: " + refusal("test.ini.lock"));
        row("root's to a file",     "test.ini",       "test.ini",      "../victim.ini",  false, "1", "victim.ini");
        row("root's to a new file", "test.ini",       "test.ini",      "../vault/x.ini", false, "",  "vault/x.ini");
        row("root's folder",        "daten/test.ini", "daten",         "../vault",       false, "",  "vault/test.ini");
        // clang-format on

        // Nobody can have moved a link of root's into his folder, one that root copied, say.
        const auto rootsInNobodysFolder = [](const char *name, const char *file, const char *link,
                                             const char *target) {
            QTest::newRow(name)
                << file << link << target << false << true << ""
                << "Die Verknüpfung {}/" + QString(link)
                       + " gehört root, doch ein anderer Benutzer kann sie dorthin gelegt haben";
        };
        // clang-format off
        rootsInNobodysFolder("root's in nobody's folder", "test.ini",       "test.ini", "../victim.ini");
        rootsInNobodysFolder("root's folder in nobody's", "daten/test.ini", "daten",    "../vault");
        // clang-format on
    }

    void followsOnlyTheLinksOfThisUserOrRoot()
    {
        QFETCH(QString, file);
        QFETCH(QString, link);
        QFETCH(QString, target);
        QFETCH(bool, isNobodys);
        QFETCH(bool, isInNobodysFolder);
        QFETCH(QString, outcome);
        const QString documents = m_home->path("Documents");
        putFile(m_home->path("victim.ini"), "[S]\nK=1\n");
        QVERIFY(chmod(qPrintable(m_home->path("victim.ini")), 0600) == 0
                && QDir().mkdir(m_home->path("vault")));
        putFile(m_path, "[S]\nK=1\n");
        if (chown(qPrintable(documents), nobody, nobody) != 0)
            QSKIP("Needs the right to give files away");
        QVERIFY(isInNobodysFolder || chown(qPrintable(documents), 0, 0) == 0);
        QVERIFY(chmod(qPrintable(m_home->path()), 0755) == 0 && chmod(qPrintable(documents), 0755) == 0);
        if (!link.endsWith(".lock"))
            QVERIFY(QFile::remove(m_path));
        const auto makeLink = [&] { QVERIFY(QFile::link(target, documents + '/' + link)); };
        if (isNobodys)
            QCOMPARE(endOf(startAsNobody(makeLink)), 0);
        else
            makeLink();
        const QString victim = traitsOf(m_home->path("victim.ini"));

        m_path = documents + '/' + file;
        m_file = programPath(m_path);
        QTEST(IniReSt(m_file, "S", "K"), "read");
        const bool isRefused = !outcome.endsWith(".ini");
        if (isRefused)
            expectOneWarning();
        const QString reason = refusalOfAWrite();
        if (!isRefused) {
            QCOMPARE(reason, "");
            QVERIFY(bytesOf(m_home->path(outcome)).contains("K=2"));
            return;
        }
        QCOMPARE(reason, "Die Datei " + m_path
                             + " kann nicht geschrieben werden: " + outcome.replace("{}", documents));
        QCOMPARE(traitsOf(m_home->path("victim.ini")), victim);
        QCOMPARE(
            QDir(m_home->path("vault")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList());
    }

    // An ordinary user follows a link of root's in a folder that his group may change too: it leads him
    // nowhere that his own rights don't reach.
    void anOrdinaryUserFollowsTheLinksOfRoot()
    {
        const QString documents = m_home->path("Documents"), store = m_home->path("store");
        QVERIFY(QDir().mkdir(store));
        putFile(store + "/real.ini", "[S]\nK=1\n");
        if (chown(qPrintable(documents), nobody, nobody) != 0)
            QSKIP("Needs the right to give files away");
        QVERIFY(chown(qPrintable(store), nobody, nobody) == 0
                && chown(qPrintable(store + "/real.ini"), nobody, nobody) == 0
                && chmod(qPrintable(m_home->path()), 0755) == 0 && chmod(qPrintable(documents), 0775) == 0);
        QVERIFY(QFile::link("../store/real.ini", documents + "/linked.ini"));

        const QString linked = programPath(documents + "/linked.ini");
        QCOMPARE(endOf(startAsNobody([&] {
                     if (IniReSt(linked, "S", "K") != "1")
                         throw Error(Error::FileAccess, "The link was not followed");
                     IniWrSt(linked, "S", "K", "2");
                 })),
                 0);
        QVERIFY(bytesOf(store + "/real.ini").contains("K=2"));
        QVERIFY(QFileInfo(documents + "/linked.ini").isSymLink());
    }

    void aNameThatChangesHandsCannotRedirectTheWrite()
    {
        const QString documents = m_home->path("Documents");
        const QString victim = m_home->path("victim");
        putFile(victim, "root's own\n");
        if (chown(qPrintable(documents), nobody, nobody) != 0)
            QSKIP("Needs the right to give files away");
        QVERIFY(chmod(qPrintable(m_home->path()), 0755) == 0 && chmod(qPrintable(documents), 0755) == 0);
        const QString before = traitsOf(victim);
        // Nobody's settings begin with a line for cron, and their name keeps changing between them and a
        // link.
        const auto swap = [&](bool forEver) {
            const QString file = documents + "/file.new", link = documents + "/link.new";
            do {
                putFile(file, "* * * * * root sh -c 'echo owned'\n[S]\n");
                if (!QFile::link(victim, link) || rename(qPrintable(link), qPrintable(m_path)) != 0
                    || rename(qPrintable(file), qPrintable(m_path)) != 0)
                    throw Error(Error::FileAccess, "Cannot swap");
            } while (forEver);
        };
        QCOMPARE(endOf(startAsNobody([&] {
                     swap(false);
                     QFile::link(victim, m_path + ".new")
                         && rename(qPrintable(m_path + ".new"), qPrintable(m_path));
                 })),
                 0);
        expectOneWarning(); // For the link that the first write meets; the program warns once.
        QVERIFY(!refusalOfAWrite().isEmpty());

        const auto stuck = failingIfStuck();
        const pid_t swapper = startAsNobody([&] { swap(true); });
        constexpr int cycles = 1000;
        int written = 0;
        for (int cycle = 0; cycle < cycles; ++cycle) {
            try {
                IniWrSt(m_file, "S", "K", QString::number(cycle));
                ++written;
            } catch (const Error &) {
            }
        }
        kill(swapper, SIGKILL);
        endOf(swapper);
        QCOMPARE(traitsOf(victim), before);
        qInfo("%d of %d writes were done while the name changed hands", written, cycles);
    }

    // Another user who may read the folder opens every file that appears in it and keeps it open, to read
    // what is written to it later.
    void aSaveShowsOtherUsersNothing()
    {
        const QString folder = m_home->path("Documents");
        putFile(m_path, "[S]\nGeheim=4711\n");
        if (!canBecomeNobody())
            QSKIP("Needs the right to run as another user");
        QVERIFY(chmod(qPrintable(m_path), 0600) == 0 && chmod(qPrintable(m_home->path()), 0755) == 0
                && chmod(qPrintable(folder), 0755) == 0);
        int ready[2] = {}, stop[2] = {}, found[2] = {};
        QVERIFY(pipe(ready) == 0 && pipe(stop) == 0 && pipe(found) == 0);
        const auto stuck = failingIfStuck(120);
        const pid_t watcher = startAsNobody([&] {
            close(stop[1]);
            const Descriptor events(inotify_init1(IN_CLOEXEC));
            const Descriptor watched = openFolder(AT_FDCWD, qPrintable(folder));
            if (!events || !watched || inotify_add_watch(events.get(), qPrintable(folder), IN_CREATE) < 0
                || write(ready[1], "+", 1) != 1)
                throw Error(Error::FileAccess, "Cannot watch");
            std::vector<Descriptor> opened;
            pollfd waits[] = {{events.get(), POLLIN, 0}, {stop[0], POLLIN, 0}};
            while (poll(waits, 2, -1) > 0 && waits[1].revents == 0) {
                alignas(inotify_event) char queue[4096];
                const ssize_t size = read(events.get(), queue, sizeof queue);
                for (const char *at = queue; at < queue + size;) {
                    const auto *event = reinterpret_cast<const inotify_event *>(at);
                    // A lock tells nothing of the settings.
                    if (!QByteArray(event->name).endsWith(".lock"))
                        opened.emplace_back(
                            openat(watched.get(), event->name, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
                    at += sizeof(inotify_event) + event->len;
                }
            }
            for (const Descriptor &file : opened) {
                char bytes[64] = {};
                if (file && pread(file.get(), bytes, sizeof bytes - 1, 0) > 0
                    && QByteArray(bytes).contains("Geheim"))
                    (void)!write(found[1], "!", 1);
            }
        });
        // A watcher that cannot watch ends the waiting for it at once.
        for (const int end : {ready[1], stop[0], found[1]})
            close(end);
        char signal = 0;
        QCOMPARE(read(ready[0], &signal, 1), 1);

        constexpr int saves = 3000;
        for (int save = 0; save < saves; ++save)
            IniWrSt(m_file, "S", "K", QString::number(save));
        close(stop[1]);
        QCOMPARE(endOf(watcher), 0);
        int seen = 0;
        while (read(found[0], &signal, 1) == 1)
            ++seen;
        for (const int end : {ready[0], found[0]})
            close(end);
        QCOMPARE(seen, 0);
        QCOMPARE(traitsOf(m_path), "%5BS%5D%0AGeheim%3D4711%0AK%3D2999%0A 0 100600");
    }

    void decidesByTheHolderWhereFlockFails_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<bool>("isHolderAlive");
        QTest::newRow("no locks, holder gone") << ENOLCK << false;
        QTest::newRow("no support, holder gone") << EOPNOTSUPP << false;
        QTest::newRow("no locks, holder alive") << ENOLCK << true;
    }

    void decidesByTheHolderWhereFlockFails()
    {
        QFETCH(int, failure);
        QFETCH(bool, isHolderAlive);
        putFile(m_path, "[S]\nK=1\n");
        if (isHolderAlive)
            writeLock(m_path + ".lock", QCoreApplication::applicationPid(),
                      QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8());
        else
            leaveLock(m_path + ".lock");

        constexpr int unfiltered = 3;
        QElapsedTimer clock;
        clock.start();
        const int status = endOf(startProgram([&] {
            if (!withoutFlock(failure))
                _exit(unfiltered);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("."));
            IniWrSt(m_file, "S", "K", "2");
        }));
        if (WEXITSTATUS(status) == unfiltered)
            QSKIP("The system cannot make flock fail");
        QCOMPARE(WEXITSTATUS(status), isHolderAlive ? 1 : 0);
        QCOMPARE(clock.elapsed() >= 2900, isHolderAlive);
        QCOMPARE(bytesOf(m_path), isHolderAlive ? "[S]\nK=1\n" : "[S]\nK=2\n");
    }

    void waitsUntilTheLockThatItMadeIsLockedByIt()
    {
        putFile(m_path, "[S]\nK=1\n");
        Descriptor watch(fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY));
        if (!watch
            || fanotify_mark(watch.get(), FAN_MARK_ADD, FAN_OPEN_PERM | FAN_EVENT_ON_CHILD, AT_FDCWD,
                             qPrintable(QFileInfo(m_path).path()))
                   != 0)
            QSKIP("Needs the right to hold up the opening of files");
        const auto stuck = failingIfStuck();
        struct stat before = {}, meanwhile = {};
        stat(qPrintable(m_path), &before);
        const pid_t writer = startProgram([&] { IniWrSt(m_file, "S", "K", "2"); });

        // Another program that looks whether a lock is abandoned opens the new lock before its maker can lock
        // it, and keeps it locked for a while. Each opening in the folder waits for this process to let it
        // go.
        Descriptor looker;
        QElapsedTimer held;
        int status = -1;
        const auto letOpen = [&] {
            pollfd waiting{watch.get(), POLLIN, 0};
            alignas(fanotify_event_metadata) char events[4096];
            ssize_t size = poll(&waiting, 1, 10) == 1 ? read(watch.get(), events, sizeof events) : 0;
            for (auto *event = reinterpret_cast<fanotify_event_metadata *>(events); FAN_EVENT_OK(event, size);
                 event = FAN_EVENT_NEXT(event, size)) {
                Descriptor opened(event->fd);
                if (!looker
                    && QFile::symLinkTarget(QString("/proc/self/fd/%1").arg(event->fd)).endsWith(".lock")
                    && flock(opened.get(), LOCK_EX | LOCK_NB) == 0) {
                    looker = std::move(opened);
                    held.start();
                }
                const fanotify_response answer{event->fd, FAN_ALLOW};
                QCOMPARE(write(watch.get(), &answer, sizeof answer), ssize_t(sizeof answer));
            }
        };
        while (!looker && waitpid(writer, &status, WNOHANG) == 0)
            letOpen();
        QVERIFY(looker);
        while (held.elapsed() < 300)
            letOpen();
        stat(qPrintable(m_path), &meanwhile);
        looker = {};
        while (waitpid(writer, &status, WNOHANG) == 0)
            letOpen();
        watch = {};
        QCOMPARE(meanwhile.st_ino, before.st_ino); // Nothing was written while the lock was not the writer's.
        QCOMPARE(status, 0);
        QCOMPARE(bytesOf(m_path), "[S]\nK=2\n");
    }

    void takesOverALockThatAnotherUserLeft()
    {
        constexpr uint member = 4002;
        putFile(m_path, "[S]\n");
        leaveLock(m_path + ".lock");
        if (chown(qPrintable(m_path), member, member) != 0)
            QSKIP("Needs the right to give files away");
        QVERIFY(chmod(qPrintable(m_home->path()), 0755) == 0
                && chmod(qPrintable(m_home->path("Documents")), 0777) == 0);

        const pid_t user = startProgram([&] {
            if (setgid(member) == 0 && setuid(member) == 0)
                IniWrSt(m_file, "S", "K", "1");
        });
        QCOMPARE(endOf(user), 0);
        QCOMPARE(bytesOf(m_path), "[S]\nK=1\n");
    }

    void aKilledWriterLeavesAWholeFileAndBlocksNobody()
    {
        const QByteArray bulk = "[Bulk]\n;" + QByteArray(1 << 20, 'x') + '\n';
        putFile(m_path, bulk);
        for (int round = 0; round < 5; ++round) {
            const pid_t writer = startProgram([&] {
                for (int count = 0; count < 1000; ++count)
                    IniWrSt(m_file, "S", "Count", QString::number(count));
            });
            for (const QDeadlineTimer deadline(5000);
                 !QFile::exists(m_path + ".lock") && !deadline.hasExpired();)
                QThread::usleep(50);
            QThread::msleep(round);
            kill(writer, SIGKILL);
            endOf(writer);

            IniWrSt(m_file, "S", "Round", QString::number(round));
            QVERIFY(bytesOf(m_path).startsWith(bulk));
        }
    }

    void aSaveCutShortLeavesNothingBehind_data()
    {
        QTest::addColumn<bool>("isThere"); ///< Whether the file is there before.
        QTest::newRow("new file") << false;
        QTest::newRow("replacement") << true;
    }

    // The writer ends as if killed when its new file is whole and has yet to take its name.
    void aSaveCutShortLeavesNothingBehind()
    {
        QFETCH(bool, isThere);
        if (isThere)
            putFile(m_path, "[S]\nK=1\n");
        const int status = endOf(startProgram([&] {
            if (refuse({{SYS_fsync, 0}}))
                IniWrSt(m_file, "S", "K", "2");
        }));
        if (!WIFSIGNALED(status))
            QSKIP("The system cannot end a process at one of its calls");
        QCOMPARE(bytesOf(m_path), isThere ? "[S]\nK=1\n" : "");

        IniWrSt(m_file, "S", "L", "3");
        QCOMPARE(entries().join(' '), "test.ini");
        QCOMPARE(bytesOf(m_path), isThere ? "[S]\nK=1\nL=3\n" : "[S]\r\nL=3\r\n");
    }
};

PRAXIS_TEST_MAIN(TestBasReg)
#include "tst_basreg.moc"
