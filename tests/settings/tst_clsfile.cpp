#include "platform/fileoperations.h"
#include "platform/paths.h"
#include "platform/propertiesdialog.h"
#include "platform/system.h"
#include "settings/clsfile.h"
#include "settings/helpers.h"
#include "support/files.h"
#include "support/processes.h"
#include "support/testing.h"

#include <QColorDialog>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <stdio.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

/// Makes a tree from words such as "a/file=content", "a/link>target" and "a!", which write-protects "a".
/// Names are bytes, in Latin-1.
void plant(const fs::path &root, const QString &tree)
{
    QStringList words = tree.split(' ');
    std::ranges::stable_partition(words, [](const QString &word) { return !word.endsWith('!'); });
    for (const QString &word : words) {
        const QStringList parts = word.split(QRegularExpression("[=>!]"));
        const fs::path path = root / parts[0].toLatin1().constData();
        fs::create_directories(path.parent_path());
        if (word.contains('='))
            std::ofstream(path) << parts[1].toStdString();
        else if (word.contains('>'))
            fs::create_symlink(parts[1].toStdString(), path);
        else
            fs::permissions(path, fs::perms::owner_write, fs::perm_options::remove);
    }
}

/// Describes a tree in the same words, with "a/" for an empty folder, and lifts its write protection.
QString harvest(const fs::path &root)
{
    QStringList words;
    for (const fs::path &path : fs::recursive_directory_iterator(root)) {
        const QString name = QString::fromLatin1(path.lexically_relative(root).c_str());
        if (fs::is_symlink(path)) {
            words << name + '>' + fs::read_symlink(path).c_str();
            continue;
        }
        if (std::string content; fs::is_regular_file(path) && std::getline(std::ifstream(path), content))
            words << name + '=' + content.c_str();
        else if (fs::is_empty(path))
            words << name + '/';
        if ((fs::status(path).permissions() & fs::perms::owner_write) == fs::perms::none)
            words << name + '!';
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    }
    words.sort();
    return words.join(' ');
}

/// Fifty files in \a folder, in the words of plant().
QString fiftyFiles(const QString &folder)
{
    QStringList words;
    for (int number = 1; number <= 50; ++number)
        words << QString("%1/%2=%2").arg(folder).arg(number);
    return words.join(' ');
}

/// Notes what anyone does to a folder or to the folders in it.
class Watch
{
public:
    explicit Watch(const fs::path &folder)
        : m_queue(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        inotify_add_watch(m_queue, folder.c_str(), IN_ALL_EVENTS);
        for (const fs::path &path : fs::recursive_directory_iterator(folder)) {
            if (fs::is_directory(fs::symlink_status(path)))
                inotify_add_watch(m_queue, path.c_str(), IN_ALL_EVENTS);
        }
        touched(); // what looking for the folders did
    }
    ~Watch() { close(m_queue); }

    /// What was done since the last call, such as "open" or "delete secret"; empty if nothing was.
    QString touched() const
    {
        static constexpr std::pair<uint32_t, const char *> names[] = {
            {IN_ACCESS, "read"},      {IN_ATTRIB, "change attributes"},
            {IN_MODIFY, "write"},     {IN_OPEN, "open"},
            {IN_CREATE, "create"},    {IN_DELETE, "delete"},
            {IN_MOVED_TO, "move in"}, {IN_MOVED_FROM, "move out"}};
        QStringList done;
        alignas(inotify_event) char events[4096];
        for (ssize_t size; (size = read(m_queue, events, sizeof events)) > 0;) {
            for (const char *at = events; at < events + size;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                for (const auto &[mask, name] : names) {
                    if (event->mask & mask)
                        done << QString(name) + (event->len ? QString(" ") + event->name : QString());
                }
                at += sizeof(inotify_event) + event->len;
            }
        }
        done.removeDuplicates();
        return done.join(", ");
    }

private:
    Q_DISABLE_COPY_MOVE(Watch)
    const int m_queue;
};

/// Exchanges two entries over and over while it lives, as another user who may write to their folder can.
class Swapper
{
public:
    Swapper(const fs::path &one, const fs::path &other)
        : m_thread([this, one, other](const std::stop_token &stop) {
            while (!stop.stop_requested()) {
                if (renameat2(AT_FDCWD, one.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE) == 0)
                    ++m_swaps;
                else
                    std::this_thread::yield();
            }
        })
    {}

    int swaps() const { return m_swaps; }

private:
    std::atomic<int> m_swaps = 0;
    std::jthread m_thread;
};

/// Runs \a work in a second process that has a volume of its own, an empty tmpfs, at \a folder, and gives
/// its status. That is the one of an exit with 2 if the process cannot have such a volume.
int onAVolumeOfItsOwn(const QString &folder, const std::function<void()> &work)
{
    return endOf(startProgram([&] {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || mount("none", QFile::encodeName(folder).constData(), "tmpfs", 0, "mode=0755") != 0)
            _exit(2);
        work();
    }));
}

/// The name of the user or group \a id in the words of make().
QString nameOf(uid_t id)
{
    return id == 0 ? "root" : id == nobody ? "nobody" : QString::number(id);
}

/// The owner and the permissions of \a path, such as "root 4755", "nobody:root 6755", "nobody 777/" for a
/// folder, "nobody link", and "root 755 cap" for a program with a file capability.
QString rightsOf(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status = {};
    if (lstat(name.constData(), &status) != 0)
        return "nothing";
    QString rights = nameOf(status.st_uid);
    if (status.st_gid != status.st_uid)
        rights += ':' + nameOf(status.st_gid);
    if (S_ISLNK(status.st_mode))
        return rights + " link";
    rights += ' ' + QString::number(status.st_mode & 07777, 8) + (S_ISDIR(status.st_mode) ? "/" : "");
    return getxattr(name.constData(), "security.capability", nullptr, 0) > 0 ? rights + " cap" : rights;
}

/// Makes a program, a link or a folder with a file in it at \a path, with the \a rights in the words of
/// rightsOf(). Its group is its owner's.
void make(const QString &path, const QString &rights)
{
    const QStringList words = rights.split(' ');
    const uid_t owner = words[0] == "root" ? 0 : nobody;
    const QByteArray name = QFile::encodeName(path);
    if (words[1] == "link") {
        if (symlink("elsewhere", name.constData()) != 0 || lchown(name.constData(), owner, owner) != 0)
            qFatal("Cannot make the link %s", name.constData());
        return;
    }
    if (words[1].endsWith('/')) {
        QDir().mkdir(path);
        putFile(path + "/a", "1");
        chown(QFile::encodeName(path + "/a").constData(), owner, owner);
    } else {
        putFile(path, "#!/bin/sh\nid\n");
    }
    // Giving a file away takes its set-ID bits and its capability.
    vfs_cap_data capability = {VFS_CAP_REVISION_2 | VFS_CAP_FLAGS_EFFECTIVE, {{1 << CAP_NET_RAW, 0}, {0, 0}}};
    if (chown(name.constData(), owner, owner) != 0
        || chmod(name.constData(), QString(words[1]).remove('/').toUInt(nullptr, 8)) != 0
        || (words.contains("cap")
            && setxattr(name.constData(), "security.capability", &capability, sizeof capability, 0) != 0))
        qFatal("Cannot give %s its rights", name.constData());
}

} // namespace

class TestClsFile : public QObject
{
    Q_OBJECT

    std::optional<TemporaryHome> m_home;
    clsFile m_file;

    /// \a text with the home folder for each "~", and a NUL for each "|".
    QString inHome(QString text) const
    {
        return text.replace('|', QChar::Null).replace('~', programPath(m_home->path()));
    }

    /// All files in the home folder as "path=content".
    QString files() const
    {
        QStringList found;
        for (QDirIterator file(m_home->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             file.hasNext();) {
            const QString path = file.next();
            found << QDir(m_home->path()).relativeFilePath(path) + '=' + bytesOf(path);
        }
        found.sort();
        return found.join(' ');
    }

    /// A program that notes its working folder and its arguments in "~/started".
    void installViewer() const
    {
        const QString viewer = m_home->path("bin/viewer");
        putFile(viewer, "#!/bin/sh\nprintf '%s|' \"${PWD##*/}\" \"$@\" > \"$HOME/started\"\n");
        QFile::setPermissions(viewer, QFile::ReadOwner | QFile::ExeOwner);
        // Of the field codes only the document's own stand for something; "%%" is a percent sign.
        putFile(m_home->path(".local/share/applications/viewer.desktop"),
                "[Desktop Entry]\nType=Application\nExec=" + viewer.toUtf8() + " --view %U %i 100%%\n");
        putFile(m_home->path(".config/mimeapps.list"),
                "[Default Applications]\ntext/plain=viewer.desktop\napplication/pdf=viewer.desktop\n");
    }

private slots:
    // Qt's dialogs keep settings of their own, and would revive a home folder that is gone for them.
    void initTestCase()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir::homePath());
    }

    void init()
    {
        m_home.emplace();
        m_file = {};
    }

    void cleanup() { m_home.reset(); }

    void splitsPaths()
    {
        // clang-format off
        const std::pair<QString, QString> cases[] = {
            {R"(C:\Akten\Alt\liste.tar.gz)", R"(C:\|C:\Akten\Alt|Alt|liste.tar.gz|liste.tar|gz)"},
            {R"(C:\a.txt)",                  R"(C:\|C:|C:|a.txt|a|txt)"},
            {R"(C:\v1.0\NOTIZ)",             R"(C:\|C:\v1.0|v1.0|||)"},
            {R"(\home\.profil)",             R"(|\home|home|.profil||profil)"},
            {R"(\home\)",                    R"(|\home|home|||)"},
            {"a.txt",                        "|a.txt||||"},
            {"",                             "|||||"},
        };
        // clang-format on
        for (const auto &[path, parts] : cases) {
            m_file.FilPfa(path);
            QCOMPARE(QStringList(
                         {m_file.DaDrv, m_file.DaPfa, m_file.DaOrd, m_file.DaNam, m_file.DaNao, m_file.DaExt})
                         .join('|'),
                     parts);
        }
    }

    void findsFolders()
    {
        putFile(m_home->path(".config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente/\"\n");
        QCOMPARE(clsFile::FilVer(2), "");
        QDir(m_home->path()).mkdir("Dokumente");
        QCOMPARE(clsFile::FilVer(2), inHome("~\\Dokumente"));
        QCOMPARE(clsFile::FilVer(10), inHome("~\\.config"));
        for (const int flag : {0, 6, 21})
            QCOMPARE(clsFile::FilVer(flag), "");
        QCOMPARE(clsFile::FilSys(4), "");

        const QString first = clsFile::FilTmp();
        const QString second = clsFile::FilTmp();
        QVERIFY(QFile::remove(hostPath(first)) && QFile::remove(hostPath(second)));
        QVERIFY(first.startsWith(clsFile::FilSys(3) + "\\TMP"));
    }

    void findsEverySpecialFolder()
    {
        // The folders shared by all users are the last in their search lists.
        const QString home = m_home->path();
        const std::pair<const char *, QString> variables[] = {
            {"XDG_DATA_DIRS", home + "/own:" + home + "/all"},
            {"XDG_CONFIG_DIRS", home + "/etc:" + home + "/xdg"},
            {"TMPDIR", home + "/tmp"}};
        QList<std::pair<const char *, std::optional<QByteArray>>> previous;
        for (const auto &[name, value] : variables) {
            previous.append(
                {name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
            qputenv(name, QFile::encodeName(value));
        }
        const auto restore = qScopeGuard([&] {
            for (const auto &[name, value] : previous)
                value ? qputenv(name, *value) : qunsetenv(name);
        });
        for (const char *folder :
             {"Desktop", "Pictures", "Public", ".config", ".local/share", "all/applications",
              "own/applications", "xdg/autostart", "etc/autostart", "tmp"})
            QVERIFY(QDir(home).mkpath(folder));

        // clang-format off
        const QString inHomeFolders[] = {
            "~\\Desktop", "~\\Documents", "~\\Public", "~\\Documents", "~\\Desktop", "", "", "", "",
            "~\\.config", "~\\all", "~\\.local\\share", "", "", "~\\all\\applications",
            "~\\all\\applications", "~\\xdg\\autostart", "", "~\\Pictures", "\\usr\\lib"};
        // clang-format on
        for (int flag = 1; flag <= std::ssize(inHomeFolders); ++flag)
            QCOMPARE(QString::number(flag) + ": " + clsFile::FilVer(flag),
                     QString::number(flag) + ": " + inHome(inHomeFolders[flag - 1]));
        QCOMPARE(QStringList({clsFile::FilSys(1), clsFile::FilSys(2), clsFile::FilSys(3)}),
                 QStringList({"\\usr\\bin", "\\usr", inHome("~\\tmp")}));
        QVERIFY(QDir(home).rmdir("Pictures"));
        QCOMPARE(clsFile::FilVer(19), "");
    }

    void readsAndWritesWholeFiles()
    {
        m_file.FilPfa(inHome("~\\a.txt"));
        QCOMPARE(m_file.FilReBy(), QByteArray(1, '\0'));
        QCOMPARE(files(), "a.txt=");

        const QByteArray bytes("\x80 1\0 und mehr\0", 14);
        QVERIFY(m_file.FilWeBy(bytes));
        QCOMPARE(m_file.FilReBy(), bytes);
        QCOMPARE(m_file.FilReSt(), "€ 1");

        m_file.StrDa = "grün";
        QVERIFY(!m_file.FilWrSt(true));
        QVERIFY(!m_file.FilWeBy({}));
        {
            const auto fullDisk = fullDiskAfter(2);
            QVERIFY(!m_file.FilWrSt());
        }
        QCOMPARE(m_file.FilReBy(), bytes);
        QVERIFY(m_file.FilWrSt());
        QCOMPARE(bytesOf(m_home->path("a.txt")), "gr\xfcn");
        QVERIFY(QFile::remove(m_home->path("a.txt")) && m_file.FilWrSt(true));
        QCOMPARE(bytesOf(m_home->path("a.txt")), "gr\xfcn");

        m_file.FilPfa(inHome("~\\fehlt\\a.txt"));
        QVERIFY(m_file.FilReBy().isEmpty() && !m_file.FilWrSt());
    }

    // Another program keeps putting a file of its own at the name and taking it away again.
    void writesNoFileThatAppearsWhereNothingMayBeOverwritten()
    {
        const QByteArray name = QFile::encodeName(m_home->path("a.txt")), own = name + ".own",
                         back = name + ".back";
        putFile(QFile::decodeName(own), "theirs");
        struct stat ownStatus = {};
        QVERIFY(stat(own.constData(), &ownStatus) == 0);
        std::atomic<bool> isDone = false;
        std::atomic<int> replaced = 0;
        std::thread other([&] {
            while (!isDone) {
                // Whatever has the name is moved aside and looked at.
                const bool isPut = link(own.constData(), name.constData()) == 0;
                struct stat status = {};
                if (rename(name.constData(), back.constData()) == 0 && stat(back.constData(), &status) == 0
                    && isPut && status.st_ino != ownStatus.st_ino)
                    ++replaced;
                unlink(back.constData());
            }
        });
        m_file.FilPfa(programPath(QFile::decodeName(name)));
        constexpr int cycles = 200;
        int written = 0;
        for (int cycle = 0; cycle < cycles; ++cycle)
            written += m_file.FilWeBy(QByteArray("mine", 5), true);
        isDone = true;
        other.join();
        QCOMPARE(replaced.load(), 0);
        QVERIFY(written > 0);
        qInfo("%d of %d writes were done while the name changed hands", written, cycles);
    }

    void createsWithoutReplacingWhateverTheVolumeLacks_data()
    {
        QTest::addColumn<int>("lacks"); ///< How many of the abilities below the volume lacks.
        QTest::newRow("a volume that can all") << 0;
        QTest::newRow("no file without a name") << 1;
        QTest::newRow("nor renaming without replacing") << 2;
        QTest::newRow("nor hard links") << 3;
    }

    // Where the system lacks a way, another must still never replace a file, nor leave one of its own.
    void createsWithoutReplacingWhateverTheVolumeLacks()
    {
        QFETCH(int, lacks);
        // What network and foreign file systems lack, each in addition to those before.
        const std::vector<Refusal> abilities = {
            {SYS_openat, EOPNOTSUPP, 2, O_TMPFILE & ~O_DIRECTORY},
            {SYS_renameat2, EINVAL, 4, RENAME_NOREPLACE},
            {SYS_linkat, EPERM},
        };
        constexpr int unfiltered = 3;
        m_file.FilPfa(inHome("~\\a.txt"));
        const int status = endOf(startProgram([&] {
            if (!refuse({abilities.begin(), abilities.begin() + lacks}))
                _exit(unfiltered);
            if (!m_file.FilWeBy(QByteArray("neu", 4), true) || m_file.FilWeBy(QByteArray("anders", 7), true))
                throw Error(Error::FileAccess, "Not as expected");
        }));
        if (WEXITSTATUS(status) == unfiltered)
            QSKIP("The system cannot make its calls fail");
        QCOMPARE(status, 0);
        QCOMPARE(files(), "a.txt=neu");
    }

    // Root reads a file in a folder of another user's, who keeps swapping its name between nothing and a link
    // to a place of root's: a missing file is created, but never where the link leads.
    void readingCreatesNoFileWhereALinkOfAnotherUserLeads()
    {
        const QString folder = m_home->path("theirs"), victim = m_home->path("vault/victim");
        QVERIFY(QDir().mkdir(folder) && QDir().mkdir(m_home->path("vault")));
        if (geteuid() != 0 || chown(qPrintable(folder), nobody, nobody) != 0)
            QSKIP("Needs the right to give files away");
        QVERIFY(chmod(qPrintable(m_home->path()), 0755) == 0);
        const QByteArray file = QFile::encodeName(folder + "/a.txt"), link = file + ".new";
        const auto stuck = failingIfStuck();
        const pid_t swapper = startAsNobody([&] {
            while (symlink(QFile::encodeName(victim).constData(), link.constData()) == 0
                   && rename(link.constData(), file.constData()) == 0 && unlink(file.constData()) == 0) {
            }
            throw Error(Error::FileAccess, "Cannot swap");
        });
        const auto end = qScopeGuard([&] {
            kill(swapper, SIGKILL);
            endOf(swapper);
        });
        m_file.FilPfa(programPath(QFile::decodeName(file)));
        constexpr int cycles = 1000;
        int created = 0;
        for (int cycle = 0; cycle < cycles && !QFileInfo::exists(victim); ++cycle)
            created += m_file.FilReBy() == QByteArray(1, '\0');
        QVERIFY(!QFileInfo::exists(victim));
        QVERIFY(created > 0);
        qInfo("%d of %d reads found or created the file while the name changed hands", created, cycles);
    }

    void operatesOnFiles_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("files");
        const QString same = "a/[x]=3 a/s/y.txt=2 a/x.TXT=1 b/s/z=5 b/x.TXT=4";
        const auto row = [](const char *name, int operation, QString list, QString result, QString files) {
            QTest::newRow(name) << operation << list << result << files;
        };
        constexpr int remove = 0;
        using enum clsFile::Operation;
        // clang-format off
        row("copy replaces",   Copy,   R"(~\a\*.txt;~\B)",        "done",    "a/[x]=3 a/s/y.txt=2 a/x.TXT=1 b/s/z=5 b/x.TXT=1");
        row("move merges",     Move,   R"(~\a\*.*|;~\b)",         "done",    "b/[x]=3 b/s/y.txt=2 b/s/z=5 b/x.TXT=1");
        row("new folder",      Move,   R"(~\a\[x]|~\a\s;~\c\d\)", "done",    "a/x.TXT=1 b/s/z=5 b/x.TXT=4 c/d/[x]=3 c/d/s/y.txt=2");
        row("rename",          Rename, R"(~\b\s;~\b\t)",          "done",    "a/[x]=3 a/s/y.txt=2 a/x.TXT=1 b/t/z=5 b/x.TXT=4");
        row("rename the case", Rename, R"(~\b\s;~\b\S)",          "done",    "a/[x]=3 a/s/y.txt=2 a/x.TXT=1 b/S/z=5 b/x.TXT=4");
        row("delete",          remove, R"(~\a\?.txt|~\b|)",       "done",    "a/[x]=3 a/s/y.txt=2");
        row("rename several",  Rename, R"(~\a\*;~\c)",            "message", same);
        row("onto itself",     Move,   R"(~\a\x.txt;~\a)",        "message", same);
        row("into itself",     Copy,   R"(~\a;~\a\s)",            "message", same);
        row("last semicolon",  Copy,   R"(~\a;~\b;~\c)",          "message", same);
        row("one is missing",  remove, R"(~\a|~\c)",              "message", same);
        row("no target",       Move,   R"(~\a\x.txt;)",           "refused", same);
        row("no source",       Copy,   R"(;~\b)",                 "refused", same);
        row("no semicolon",    Copy,   R"(~\a)",                  "refused", same);
        row("no operation",    4,      R"(~\a;~\b)",              "refused", same);
        row("empty list",      remove, "",                        "refused", same);
        // clang-format on
    }

    void operatesOnFiles()
    {
        QFETCH(int, operation);
        QFETCH(QString, list);
        int content = 0;
        for (const char *name : {"a/x.TXT", "a/s/y.txt", "a/[x]", "b/x.TXT", "b/s/z"})
            putFile(m_home->path(name), QByteArray::number(++content));

        MessageLog log;
        m_file.DaCop = m_file.DaLoe = inHome(list);
        const bool isDone = operation ? m_file.FilCop(operation) : m_file.FilLoe();
        QTEST(QString(isDone ? "done" : log.messages.isEmpty() ? "refused" : "message"), "result");
        QTEST(files(), "files");
    }

    // A pattern may name more entries than the program may hold files open.
    void deletesMoreEntriesByAPatternThanFilesCanBeOpen()
    {
        for (int number = 0; number < 300; ++number)
            putFile(m_home->path("a/%1").arg(number));
        rlimit usual = {};
        getrlimit(RLIMIT_NOFILE, &usual);
        const rlimit few = {100, usual.rlim_max};
        setrlimit(RLIMIT_NOFILE, &few);
        const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_NOFILE, &usual); });
        MessageLog log;
        m_file.DaLoe = inHome("~\\a\\*");
        QVERIFY2(m_file.FilLoe(), qPrintable(log.messages.join('\n')));
        QVERIFY(QDir(m_home->path("a")).isEmpty());
    }

    void destroysOnlyWhatItReplaces_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("after");
        const auto row = [](const char *name, QString before, int operation, QString list, QString after) {
            QTest::newRow(name) << before << operation << list.replace('/', '\\') << after;
        };
        const QString refused; // False, and all is as before.
        constexpr int remove = 0;
        using enum clsFile::Operation;
        // clang-format off
        row("link moved onto its file",   "a/x>../b/x b/x=1",      Move,   "~/a/x;~/b",      refused);
        row("link renamed to its file",   "l>x x=1",               Rename, "~/l;x",          refused);
        row("link merged onto its file",  "a/s/x>../../s/x s/x=1", Move,   "~/a/s;~",        refused);
        row("file onto a link",           "a/x=1 b/x>../y y=2",    Copy,   "~/a/x;~/b",      "a/x=1 b/x=1 y=2");
        row("file onto a link to it",     "a/x=1 b/x>../a/x",      Move,   "~/a/x;~/b",      "a/ b/x=1");
        row("folder onto a link",         "a/s/x=1 c/x=2 s>c",     Move,   "~/a/s;~",        "a/ c/x=2 s/x=1");
        row("file onto a folder",         "a/x=1 x/y=2",           Move,   "~/a/x;~",        refused);
        row("rename merges nothing",      "a/x=1 b/x=2",           Rename, "~/a;b",          refused);
        row("disk fills",                 "a/x=toolong x=2",       Copy,   "~/a/x;~",        refused);
        row("disk fills in a folder",     "a/s! a/s/x=toolong",    Move,   "~/a/s;~",        refused);
        row("protected target",           "a/x=1 x! x=2",          Copy,   "~/a/x;~",        "a/x=1 x=1");
        row("protected target folder",    "a/s/x=1 s! s/x=2",      Copy,   "~/a/s;~",        "a/s/x=1 s! s/x=1");
        row("protected folder copied",    "a/s! a/s/x=1",          Copy,   "~/a/s;~",        "a/s! a/s/x=1 s! s/x=1");
        row("protected folder moved",     "a/s! a/s/x=1",          Move,   "~/a/s;~",        "a/ s! s/x=1");
        row("protected folder deleted",   "s! s/x=1 y=2",          remove, "~/s",            "y=2");
        row("a link in a copied folder",  "a/s/l>y a/s/y=1",       Copy,   "~/a/s;~",        "a/s/l>y a/s/y=1 s/l>y s/y=1");
        row("a name like a pattern",      "a*=1 a?=2 ab=3",        remove, "~/A?|~/a*",      "ab=3");
        row("target in another case",     "a/x=1 b/X=2",           Copy,   "~/a/x;~/b",      "a/x=1 b/X=1");
        row("the same within a folder",   "S/X=2 a/s/x=1",         Move,   "~/a/s;~",        "S/X=1 a/");
        row("twins stay twins",           "a/X=1 a/x=2",           Move,   "~/a/*;~/b",      "a/ b/X=1 b/x=2");
        row("bare name",                  "Y=3 a/x=1",             Rename, "~/a/x;y",        "Y=3 a/y=1");
        row("bare name that is taken",    "a/Y=2 a/x=1",           Rename, "~/a/x;y",        "a/Y=1");
        row("a drive",                    "a/x=1",                 Copy,   "~/a/x;D:/x",     refused);
        row("a relative folder",          "a/x=1 b/y=2",           Move,   "~/a/x;b",        refused);
        row("a relative source",          "a/x=1 b/y=2",           Move,   "a/x;~/b",        refused);
        row("a relative new path",        "a/b/y=2 a/x=1",         Rename, "~/a/x;b/x",      refused);
        row("names that are not UTF-8",   "a/ä=1 a/ö=2 b/ü=3",     Move,   "~/a/*.*;~/b",    "a/ b/ä=1 b/ö=2 b/ü=3");
        row("a name of two lines",        "a/x\ny=1",              remove, "~/a/*.*",        "a/");
        row("up from a linked folder",    "a/s/y=3 a/x=1 l>a/s x=2", remove, "~/l/../x",     "a/s/y=3 l>a/s x=2");
        // clang-format on
    }

    void destroysOnlyWhatItReplaces()
    {
        QFETCH(QString, before);
        QFETCH(int, operation);
        QFETCH(QString, list);
        QFETCH(QString, after);
        const fs::path home = m_home->path().toStdString();
        fs::remove(home / "Documents");
        plant(home, before);
        const auto goBack = qScopeGuard([usual = fs::current_path()] { fs::current_path(usual); });
        fs::current_path(home);

        MessageLog log;
        m_file.DaCop = m_file.DaLoe = inHome(list);
        const bool isDone = [&] {
            const auto fullDisk = fullDiskAfter(4);
            return operation ? m_file.FilCop(operation) : m_file.FilLoe();
        }();
        QCOMPARE(harvest(home), after.isEmpty() ? before : after);
        QCOMPARE(isDone, !after.isEmpty());
    }

    void neverFollowsAFolderSwappedForALink_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<QString>("swapped");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("list");
        const auto row = [](const char *name, QString tree, QString swapped, int operation, QString list) {
            const QString user = QString::number(getuid());
            QTest::newRow(name) << tree.replace("UID", user) << swapped.replace("UID", user) << operation
                                << list.replace('/', '\\');
        };
        const QString doomed = fiftyFiles("doomed/sub");
        const QString sharedTrash =
            fiftyFiles("volume/.Trash/UID/files") + ' ' + fiftyFiles("volume/.Trash/UID/info");
        const QString ownTrash =
            fiftyFiles("volume/.Trash-UID/files") + ' ' + fiftyFiles("volume/.Trash-UID/info");
        constexpr int remove = 0, emptyTheTrash = -1;
        using enum clsFile::Operation;
        // clang-format off
        row("deleting",          doomed,                                "doomed/sub",        remove,        "~/doomed");
        row("copying",           doomed,                                "doomed/sub",        Copy,          "~/doomed;~/copies");
        row("copying into",      doomed + ' ' + fiftyFiles("new/sub"),  "doomed/sub",        Copy,          "~/new/sub;~/doomed");
        row("moving",            doomed + " copies/doomed/kept=1",      "doomed/sub",        Move,          "~/doomed;~/copies");
        row("the shared trash",  sharedTrash,                           "volume/.Trash/UID", emptyTheTrash, "~/volume");
        row("the user's trash",  ownTrash,                              "volume/.Trash-UID", emptyTheTrash, "~/volume");
        // clang-format on
    }

    // Another user swaps a folder in the tree for a link to a folder of the victim, again and again, while
    // the tree is deleted, copied or moved, or while the trash is emptied.
    void neverFollowsAFolderSwappedForALink()
    {
        QFETCH(QString, tree);
        QFETCH(QString, swapped);
        QFETCH(int, operation);
        QFETCH(QString, list);
        const fs::path home = m_home->path().toStdString();
        const fs::path arena = home / "arena", staging = home / "staging", spent = home / "spent";
        plant(home, "victim/secret=1 victim/files/secret=2 victim/info/secret=3");
        const QString victim = harvest(home / "victim");
        const QString swap = QFileInfo(swapped).path() + "/swap";
        m_file.DaCop = m_file.DaLoe = list.replace('~', programPath(m_home->path("arena")));

        MessageLog log;
        const auto stuck = failingIfStuck(60);
        const Watch watch(home / "victim");
        const Swapper swapper(arena / swapped.toStdString(), arena / swap.toStdString());
        int swaps = 0;
        const QDeadlineTimer deadline(30000);
        for (int tries = 1; swaps < 500 || tries <= 50; ++tries) {
            QVERIFY2(!deadline.hasExpired(),
                     qPrintable(QString("Only %1 swaps in %2 tries").arg(swaps).arg(tries)));
            // The tree comes and goes whole, so that only the operation meets the swaps.
            plant(staging, tree + ' ' + swap + '>' + m_home->path("victim"));
            if (fs::exists(staging / "volume/.Trash"))
                fs::permissions(staging / "volume/.Trash", fs::perms::sticky_bit, fs::perm_options::add);
            fs::rename(staging, arena);
            const int before = swapper.swaps();
            if (operation < 0)
                emptyTrash({m_home->path("arena/volume")});
            else
                operation ? m_file.FilCop(operation) : m_file.FilLoe();
            swaps += swapper.swaps() - before;
            fs::rename(arena, spent);
            fs::remove_all(spent);
            const QString touched = watch.touched();
            QVERIFY2(touched.isEmpty(),
                     qPrintable(QString("In try %1, after %2 swaps: %3").arg(tries).arg(swaps).arg(touched)));
        }
        QCOMPARE(harvest(home / "victim"), victim);
    }

    void copiesGiveNoRightsAway_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("replaced");
        QTest::addColumn<bool>("isByNobody");
        QTest::addColumn<QString>("result");
        const auto row = [](const char *name, const char *source, int operation, const char *replaced,
                            bool isByNobody, const char *result) {
            QTest::newRow(name) << source << operation << replaced << isByNobody << result;
        };
        using enum clsFile::Operation;
        // clang-format off
        row("a set-user-ID program copied",       "nobody 4755",  Copy, "",             false, "root 755");
        row("a script that anyone may change",    "nobody 777",   Copy, "",             false, "root 755");
        row("a program onto a capability",        "nobody 4755",  Copy, "root 755 cap", false, "root 755");
        row("a script onto root's file",          "nobody 777",   Copy, "root 700",     false, "root 755");
        row("a link copied",                      "nobody link",  Copy, "",             false, "nobody link");
        row("root's own program copied",          "root 4755",    Copy, "",             false, "root 4755");
        row("a set-ID program moved",             "nobody 6755",  Move, "",             false, "nobody 6755");
        row("a program with a capability moved",  "root 755 cap", Move, "",             false, "root 755 cap");
        row("a secret moved onto another's file", "root 600",     Move, "nobody 644",   false, "root 600");
        row("a link moved",                       "nobody link",  Move, "",             false, "nobody link");
        row("a folder moved",                     "nobody 777/",  Move, "",             false, "nobody 777/");
        row("a user's own program copied",        "nobody 4777",  Copy, "",             true,  "nobody 4755");
        row("a user's own file moved",            "nobody 777",   Move, "",             true,  "nobody 777");
        // clang-format on
    }

    // Root or nobody copies or moves a file from another volume into a folder of nobody's. A copy belongs to
    // whoever makes it, less the umask, and makes no program run as another user; a move keeps what it had.
    void copiesGiveNoRightsAway()
    {
        QFETCH(QString, source);
        QFETCH(int, operation);
        QFETCH(QString, replaced);
        QFETCH(bool, isByNobody);
        const QString volume = m_home->path("volume"), from = volume + "/from", into = m_home->path("into");
        QVERIFY(QDir().mkdir(volume) && QDir().mkdir(into));
        if (geteuid() != 0 || chown(qPrintable(into), nobody, nobody) != 0)
            QSKIP("Needs the right to give files away");
        QVERIFY(chmod(qPrintable(m_home->path()), 0755) == 0);
        const int status = onAVolumeOfItsOwn(volume, [&] {
            umask(022);
            QDir().mkdir(from);
            if (chown(qPrintable(from), nobody, nobody) != 0)
                throw Error(Error::FileAccess, "Cannot give the folder away");
            make(from + "/secret.conf", source);
            if (!replaced.isEmpty())
                make(into + "/SECRET.CONF", replaced);
            const auto transfer = [&] {
                (operation == clsFile::Copy ? copyInto : moveInto)({programPath(from + "/secret.conf")},
                                                                   programPath(into));
            };
            QStringList outcome;
            try {
                if (!isByNobody)
                    transfer();
                else if (endOf(startAsNobody(transfer)) != 0)
                    outcome << "failed";
            } catch (const Error &error) {
                outcome << "failed: " + error.description();
            }
            for (const QString &name :
                 QDir(into).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
                outcome << rightsOf(into + '/' + name);
            if (operation == clsFile::Move && QFileInfo::exists(from + "/secret.conf"))
                outcome << "the source is left";
            putFile(m_home->path("outcome"), outcome.join(", ").toUtf8());
        });
        if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
            QSKIP("Needs the right to give the test a volume of its own");
        QCOMPARE(status, 0);
        QTEST(QString(bytesOf(m_home->path("outcome"))), "result");
    }

    // Root moves nobody's folder to another volume, while nobody keeps exchanging it with a folder of root's
    // beside it: what is deleted must have been copied. The process that has the volume counts what it finds.
    void aMoveDeletesOnlyWhatItCopied()
    {
        const QString volume = m_home->path("volume"), into = m_home->path("into");
        QVERIFY(QDir().mkdir(volume) && QDir().mkdir(into));
        if (geteuid() != 0)
            QSKIP("Needs the right to give files away");
        QVERIFY(chmod(qPrintable(m_home->path()), 0755) == 0);
        const auto stuck = failingIfStuck(120);
        const int status = onAVolumeOfItsOwn(volume, [&] {
            alarm(100);
            const fs::path arena = (volume + "/arena").toStdString(),
                           staging = (volume + "/staging").toStdString(),
                           spent = (volume + "/spent").toStdString();
            const fs::path moved = arena / "Akten", kept = arena / "Praxisdaten";
            const pid_t parent = getpid();
            const pid_t swapper = startAsNobody([&] {
                while (getppid() == parent)
                    renameat2(AT_FDCWD, moved.c_str(), AT_FDCWD, kept.c_str(), RENAME_EXCHANGE);
            });
            const auto end = qScopeGuard([&] {
                kill(swapper, SIGKILL);
                endOf(swapper);
            });
            // How often an entry whose name begins so is found, wherever it went.
            const auto found = [&](const char *name) {
                int count = 0;
                for (const fs::path &tree : {spent, fs::path(into.toStdString())}) {
                    for (const fs::path &path : fs::recursive_directory_iterator(tree))
                        count += path.filename().string().starts_with(name);
                }
                return count;
            };
            int lost = 0, failed = 0, copiedTheVictim = 0, leftBehind = 0;
            for (int cycle = 0; cycle < 500; ++cycle) {
                plant(staging, "Praxisdaten/secret=1 Akten/mine=2");
                fs::permissions(staging / "Praxisdaten", fs::perms::owner_all, fs::perm_options::replace);
                for (const char *name : {"", "Akten", "Akten/mine"})
                    chown((staging / name).c_str(), nobody, nobody);
                fs::rename(staging, arena);
                try {
                    moveInto({programPath(QFile::decodeName(moved.c_str()))}, programPath(into));
                } catch (const Error &) {
                    ++failed;
                }
                fs::rename(arena, spent);
                lost += found("secret") == 0 || found("mine") == 0;
                leftBehind += found(".");
                copiedTheVictim += fs::exists(into.toStdString() + "/Akten/secret");
                fs::remove_all(spent);
                fs::remove_all(into.toStdString() + "/Akten");
            }
            putFile(
                m_home->path("outcome"),
                QString("%1 %2 %3 %4").arg(lost).arg(leftBehind).arg(failed).arg(copiedTheVictim).toUtf8());
        });
        if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
            QSKIP("Needs the right to give the test a volume of its own");
        QCOMPARE(status, 0);
        const QList<QByteArray> counts = bytesOf(m_home->path("outcome")).split(' ');
        QCOMPARE(counts.size(), 4);
        const int lost = counts[0].toInt(), leftBehind = counts[1].toInt(), failed = counts[2].toInt(),
                  copiedTheVictim = counts[3].toInt();
        qInfo("Of 500 moves %d failed and %d copied root's folder; %d lost data, %d left hidden entries",
              failed, copiedTheVictim, lost, leftBehind);
        QCOMPARE(lost, 0);
        QCOMPARE(leftBehind, 0);
        QVERIFY2(failed + copiedTheVictim > 0, "The exchanges never met a move");
    }

    void followsNoLinkThatAnotherUserMayHavePut_data()
    {
        QTest::addColumn<QString>("link");   ///< The link to root's vault, in alice.
        QTest::addColumn<bool>("isNobodys"); ///< Nobody made it, or else root.
        // clang-format off
        QTest::newRow("nobody's link")                   << "Praxisdaten"       << true;
        QTest::newRow("root's link in nobody's folder")  << "Praxisdaten"       << false;
        QTest::newRow("root's, in a folder of root's")   << "Kopie/Praxisdaten" << false;
        // clang-format on
    }

    // Root works in alice, a folder of nobody's, in which a link leads to root's vault. Nobody can have put
    // any link there, one of root's too: one that root copied, or restored from a backup, in its folder.
    void followsNoLinkThatAnotherUserMayHavePut()
    {
        QFETCH(QString, link);
        QFETCH(bool, isNobodys);
        const QString alice = m_home->path("alice"), vault = m_home->path("vault"), way = alice + '/' + link;
        QVERIFY(QDir().mkpath(alice + "/Kopie") && QDir().mkdir(vault));
        if (geteuid() != 0 || chown(qPrintable(alice), nobody, nobody) != 0)
            QSKIP("Needs the right to give files away");
        QVERIFY(chmod(qPrintable(m_home->path()), 0755) == 0 && chmod(qPrintable(vault), 0700) == 0);
        const auto makeLink = [&] {
            if (!QFile::link(vault, way))
                throw Error(Error::FileAccess, "Cannot link");
        };
        QCOMPARE(endOf(isNobodys ? startAsNobody(makeLink) : startProgram(makeLink)), 0);
        putFile(m_home->path("mine/x.ini"), "x");

        const QString data = inHome("~\\alice\\" + QString(link).replace('/', '\\'));
        constexpr int remove = 0;
        const std::pair<int, QString> operations[] = {
            {clsFile::Copy, inHome("~\\mine\\x.ini;") + data},
            {clsFile::Copy, data + inHome("\\a.ini;~\\mine")},
            {remove, data + "\\a.ini"},
            {clsFile::Rename, data + inHome("\\b.ini;~\\alice\\b.ini")},
            {clsFile::Move, data + inHome("\\b.ini;~\\alice")},
        };
        for (const auto &[operation, list] : operations) {
            putFile(vault + "/a.ini", "a");
            putFile(vault + "/b.ini", "b");
            MessageLog log;
            m_file.DaCop = m_file.DaLoe = list;
            QVERIFY2(!(operation ? m_file.FilCop(operation) : m_file.FilLoe()), qPrintable(list));
            QVERIFY2(log.messages.value(0).contains("Die Verknüpfung " + way),
                     qPrintable(log.messages.value(0)));
            QCOMPARE(files(), "mine/x.ini=x vault/a.ini=a vault/b.ini=b");
        }
    }

    void putsIntoAFolderThatItCannotList_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("after");
        const auto row = [](const char *name, QString before, int operation, QString list, QString after) {
            QTest::newRow(name) << before << operation << list.replace('/', '\\') << after;
        };
        const QString refused; // False, and all is as before.
        using enum clsFile::Operation;
        // clang-format off
        row("a file copied",              "a/x=1 box/y=2",     Copy,   "~/a/x;~/box", "a/x=1 box/x=1 box/y=2");
        row("a folder moved",             "a/s/x=1 box/y=2",   Move,   "~/a/s;~/box", "a/ box/s/x=1 box/y=2");
        row("a name in another case",     "a/Y=1 box/y=2",     Copy,   "~/a/Y;~/box", "a/Y=1 box/Y=1 box/y=2");
        row("renamed in it",              "box/y=2",           Rename, "~/box/y;z",   "box/z=2");
        row("a name that is taken",       "a/y=1 box/y=2",     Copy,   "~/a/y;~/box", refused);
        row("moved onto a taken name",    "a/y=1 box/y=2",     Move,   "~/a/y;~/box", refused);
        row("a folder onto a taken name", "a/y/x=1 box/y/z=2", Copy,   "~/a/y;~/box", refused);
        // clang-format on
    }

    // A drop box: a folder that this user may write to but not list. What it holds is unseen, and stays.
    void putsIntoAFolderThatItCannotList()
    {
        QFETCH(QString, before);
        QFETCH(int, operation);
        QFETCH(QString, list);
        QFETCH(QString, after);
        const fs::path home = m_home->path().toStdString();
        fs::remove(home / "Documents");
        plant(home, before);
        fs::permissions(home / "box", fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_write
                                          | fs::perms::group_exec | fs::perms::others_write
                                          | fs::perms::others_exec);
        MessageLog log;
        m_file.DaCop = inHome(list);
        const bool isDone = m_file.FilCop(operation);
        fs::permissions(home / "box", fs::perms::owner_read, fs::perm_options::add);
        QCOMPARE(harvest(home), after.isEmpty() ? before : after);
        QCOMPARE(isDone, !after.isEmpty());
    }

    // Another program keeps putting a file of its own into a drop box under the name that a copy takes, and
    // keeps taking it away again. The copy never replaces it.
    void replacesNothingThatAppearsInAFolderThatItCannotList()
    {
        const QString box = m_home->path("box");
        putFile(m_home->path("a/x"), "mine");
        putFile(box + "/x.own", "theirs");
        const QByteArray name = QFile::encodeName(box + "/x"), own = name + ".own", back = name + ".back";
        struct stat ownStatus = {};
        QVERIFY(stat(own.constData(), &ownStatus) == 0
                && chmod(QFile::encodeName(box).constData(), 0333) == 0);
        std::atomic<bool> isDone = false;
        std::atomic<int> replaced = 0;
        std::thread other([&] {
            while (!isDone) {
                const bool isPut = link(own.constData(), name.constData()) == 0;
                struct stat status = {};
                if (rename(name.constData(), back.constData()) == 0 && stat(back.constData(), &status) == 0
                    && isPut && status.st_ino != ownStatus.st_ino)
                    ++replaced;
                unlink(back.constData());
            }
        });
        constexpr int cycles = 500;
        int copied = 0;
        for (int cycle = 0; cycle < cycles; ++cycle) {
            try {
                copyInto({inHome("~\\a\\x")}, inHome("~\\box"));
                ++copied;
            } catch (const Error &) {
            }
        }
        isDone = true;
        other.join();
        QVERIFY(chmod(QFile::encodeName(box).constData(), 0755) == 0);
        QCOMPARE(replaced.load(), 0);
        QVERIFY(copied > 0);
        qInfo("%d of %d copies were done while the name changed hands", copied, cycles);
    }

    void aFailureSaysWhatCouldNotBeDone()
    {
        // The name is shown as it is written, not as markup.
        putFile(m_home->path("a/<b>x"), "1");
        QVERIFY(QDir().mkpath(m_home->path("locked")));
        QFile::setPermissions(m_home->path("locked"), QFile::ReadOwner | QFile::ExeOwner);
        m_file.DaCop = inHome(R"(~\a\<b>x;~\locked)");
        for (const auto &[operation, participle] :
             {std::pair(clsFile::Copy, "kopiert"), {clsFile::Move, "verschoben"}}) {
            MessageLog log;
            QVERIFY(!m_file.FilCop(operation));
            QCOMPARE(log.messages.size(), 1);
            QVERIFY2(log.messages.first().contains(QString("<b>x kann nicht %1 werden: ").arg(participle)),
                     qPrintable(log.messages.first()));
        }
        // A folder that cannot be made gives its own reason.
        m_file.DaCop = inHome(R"(~\a\<b>x;~\locked\neu)");
        MessageLog log;
        QVERIFY(!m_file.FilCop(clsFile::Copy));
        QVERIFY2(log.messages.value(0).contains(m_home->path("locked/neu"))
                     && log.messages.value(0).endsWith(": " + qt_error_string(EACCES)),
                 qPrintable(log.messages.value(0)));
        QFile::setPermissions(m_home->path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void neverReplacesItsOwnWork()
    {
        putFile(m_home->path("a/x"), "1");
        putFile(m_home->path("b/x"), "2");
        MessageLog log;
        m_file.DaCop = inHome(R"(~\a\x|~\b\x;~\c)");
        QVERIFY(!m_file.FilCop(clsFile::Move));
        QCOMPARE(files(), "b/x=2 c/x=1");
    }

    // FilTray() would empty the trash of this machine's volumes, so the volumes here are folders.
    void deletesAndEmptiesTheTrashWithoutFollowingLinks()
    {
        const QString trash = "/.Trash-" + QString::number(getuid());
        for (const QString &name :
             QStringList{"kept/files/a", ".local/share/Trash/files/d/b",
                         ".local/share/Trash/info/d.trashinfo", "stick" + trash + "/files/c"})
            putFile(m_home->path(name));
        for (const QString &link : QStringList{"link", ".local/share/Trash/files/link", "Documents" + trash})
            QVERIFY(QFile::link(m_home->path("kept"), m_home->path(link)));

        m_file.DaLoe = inHome("~\\link\\");
        QVERIFY(m_file.FilLoe());
        // What a write-protected trash holds goes all the same.
        const QString protectedTrash = m_home->path(".local/share/Trash");
        QFile::setPermissions(protectedTrash, QFile::ReadOwner | QFile::ExeOwner);
        emptyTrash({m_home->path("stick"), m_home->path("Documents")});
        QFile::setPermissions(protectedTrash, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(files(), "kept/files/a=");
    }

    void emptiesOnlyTrashFoldersOfItsUser_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<QString>("sticky");
        QTest::addColumn<QString>("foreign");
        QTest::addColumn<bool>("isEmptied");
        const auto row = [](const char *name, QString tree, QString sticky, QString foreign, bool isEmptied) {
            const QString user = QString::number(getuid());
            QTest::newRow(name) << tree.replace("UID", user) << sticky << foreign.replace("UID", user)
                                << isEmptied;
        };
        // clang-format off
        row("shared",                      ".Trash/UID/files/a=1",         ".Trash", "",           true);
        row("shared, but not sticky",      ".Trash/UID/files/a=1",         "",       "",           false);
        row("a link to a shared one",      ".Trash>s s/UID/files/a=1",     "s",      "",           false);
        row("a link in the shared one",    ".Trash/UID>../m m/files/a=1",  ".Trash", "",           false);
        row("another's in the shared one", ".Trash/UID/files/a=1",         ".Trash", ".Trash/UID", false);
        row("the user's own",              ".Trash-UID/files/a=1",         "",       "",           true);
        row("the user's, of another",      ".Trash-UID/files/a=1",         "",       ".Trash-UID", false);
        // clang-format on
    }

    // Other users may write to a volume, and only an administrator makes its shared trash.
    void emptiesOnlyTrashFoldersOfItsUser()
    {
        QFETCH(QString, tree);
        QFETCH(QString, sticky);
        QFETCH(QString, foreign);
        QFETCH(bool, isEmptied);
        const fs::path volume = m_home->path("volume").toStdString();
        plant(volume, tree);
        if (!sticky.isEmpty())
            fs::permissions(volume / sticky.toStdString(), fs::perms::sticky_bit, fs::perm_options::add);
        if (!foreign.isEmpty() && lchown((volume / foreign.toStdString()).c_str(), getuid() + 1, -1) != 0)
            QSKIP("Needs the right to give a folder to another user");
        emptyTrash({m_home->path("volume")});
        QCOMPARE(!harvest(volume).contains("files/a=1"), isEmptied);
    }

    // Here the volumes are the two of a file system view of the test's own, with a home in the first.
    void emptiesTheTrashOfEveryVolume()
    {
        const QByteArray root = QFile::encodeName(m_home->path("root"));
        QVERIFY(QDir().mkpath(m_home->path("root/proc")) && QDir().mkpath(m_home->path("root/stick")));
        const pid_t child = fork();
        if (child == 0) {
            const bool isPrivate =
                unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                && mount("none", root.constData(), "tmpfs", 0, nullptr) == 0
                && mkdir((root + "/proc").constData(), 0700) == 0
                && mkdir((root + "/stick").constData(), 0700) == 0
                && mount("none", (root + "/stick").constData(), "tmpfs", 0, nullptr) == 0
                && mount("/proc", (root + "/proc").constData(), nullptr, MS_BIND | MS_REC, nullptr) == 0
                && chroot(root.constData()) == 0 && chdir("/") == 0;
            if (!isPrivate)
                _exit(2);
            qputenv("HOME", "/home");
            const QString trash = ".Trash-" + QString::number(getuid()) + "/files/";
            for (const QString &name : {"/" + trash + "a", "/stick/" + trash + "b",
                                        QString("/home/.local/share/Trash/files/c"), QString("/kept")})
                putFile(name);
            clsFile::FilTray();
            const bool isEmptied = !QFile::exists("/" + trash) && !QFile::exists("/stick/" + trash)
                                   && !QFile::exists("/home/.local/share/Trash/files")
                                   && QFile::exists("/kept");
            _exit(isEmptied ? 0 : 1);
        }
        int status = -1;
        QCOMPARE(waitpid(child, &status, 0), child);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
            QSKIP("Needs the right to give the test a file system view of its own");
        QCOMPARE(status, 0);
    }

    void emptiesNoTrashWhereALinkThatAnotherUserMayHavePutLeads_data()
    {
        QTest::addColumn<bool>("isNobodysFolder"); ///< Whether .local/share is nobody's.
        QTest::addColumn<bool>("isNobodysLink");
        QTest::addColumn<bool>("isEmptied");
        QTest::newRow("nobody's link") << true << true << false;
        QTest::newRow("root's link in nobody's folder") << true << false << false;
        QTest::newRow("the user's own link") << false << false << true;
    }

    // The home trash is a link to a trash of root's. Root runs with a home of nobody's, for instance, where
    // root's settings then lie in his documents.
    void emptiesNoTrashWhereALinkThatAnotherUserMayHavePutLeads()
    {
        QFETCH(bool, isNobodysFolder);
        QFETCH(bool, isNobodysLink);
        QFETCH(bool, isEmptied);
        const QString share = m_home->path(".local/share"), vault = m_home->path("vault");
        putFile(vault + "/files/secret");
        putFile(vault + "/info/secret.trashinfo");
        QVERIFY(QDir().mkpath(share));
        if (geteuid() != 0 || chown(qPrintable(share), nobody, nobody) != 0)
            QSKIP("Needs the right to give files away");
        QVERIFY(isNobodysFolder || chown(qPrintable(share), 0, 0) == 0);
        QVERIFY(chmod(qPrintable(m_home->path()), 0755) == 0 && chmod(qPrintable(vault), 0700) == 0);
        const auto makeLink = [&] {
            if (!QFile::link(vault, share + "/Trash"))
                throw Error(Error::FileAccess, "Cannot link");
        };
        QCOMPARE(endOf(isNobodysLink ? startAsNobody(makeLink) : startProgram(makeLink)), 0);
        emptyTrash({});
        QCOMPARE(QFile::exists(vault + "/files/secret"), !isEmptied);
        QCOMPARE(QFile::exists(vault + "/info/secret.trashinfo"), !isEmptied);
    }

    // In a file system view of the test's own, a folder of the same volume is mounted in the trash, and a
    // volume of its own in a tree that is deleted. What is mounted stays, with all in it, and the deletion
    // fails.
    void leavesWhatIsMountedInATreeInPlace()
    {
        const QString outside = m_home->path("outside"), tree = m_home->path("tree");
        const QString bound = m_home->path(".local/share/Trash/files/bound"), mounted = tree + "/mounted";
        for (const QString &name :
             {outside + "/kept", m_home->path(".local/share/Trash/files/a"), tree + "/a"})
            putFile(name);
        QVERIFY(QDir().mkpath(bound) && QDir().mkpath(mounted));
        const QString result = m_home->path("result");
        const pid_t child = fork();
        if (child == 0) {
            const bool isPrivate =
                unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                && mount(qPrintable(outside), qPrintable(bound), nullptr, MS_BIND, nullptr) == 0
                && mount("none", qPrintable(mounted), "tmpfs", 0, nullptr) == 0;
            if (!isPrivate)
                _exit(2);
            putFile(mounted + "/kept");
            emptyTrash({});
            QString refusal;
            try {
                removeAll({programPath(tree)});
            } catch (const Error &error) {
                refusal = error.description();
            }
            putFile(result, (files() + '\n' + refusal).toUtf8());
            _exit(0);
        }
        int status = -1;
        QCOMPARE(waitpid(child, &status, 0), child);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
            QSKIP("Needs the right to give the test a file system view of its own");
        QCOMPARE(status, 0);
        QCOMPARE(QString::fromUtf8(bytesOf(result)),
                 ".local/share/Trash/files/bound/kept= outside/kept= tree/mounted/kept=\n" + tree
                     + " kann nicht gelöscht werden: " + qt_error_string(EBUSY));
    }

    // Where anyone may link to the files of others, another user keeps exchanging a folder that its owner
    // may not read with his link to a file of root's, while root, for whom permissions hold, deletes the
    // tree.
    void opensUpOnlyTheFolderThatItLookedAt()
    {
        const QByteArray usual = bytesOf("/proc/sys/fs/protected_hardlinks");
        const auto protect = [](const QByteArray &setting) {
            const int file = open("/proc/sys/fs/protected_hardlinks", O_WRONLY | O_CLOEXEC);
            const bool isSet =
                file >= 0 && write(file, setting.constData(), setting.size()) == setting.size();
            close(file);
            return isSet;
        };
        if (geteuid() != 0 || usual.isEmpty() || !protect("0"))
            QSKIP("Needs the right to let users link to the files of others");
        // A process of the test's own puts the setting back, however the test ends.
        int ends[2] = {};
        QVERIFY(pipe(ends) == 0);
        const pid_t keeper = fork();
        if (keeper == 0) {
            close(ends[1]);
            char nothing = 0;
            while (read(ends[0], &nothing, 1) < 0 && errno == EINTR) {
            }
            _exit(protect(usual) ? 0 : 1);
        }
        close(ends[0]);
        const auto restore = qScopeGuard([&] {
            close(ends[1]);
            endOf(keeper);
        });
        const QString victim = m_home->path("vault/victim"), arena = m_home->path("arena");
        putFile(victim, "root's own");
        QVERIFY(QDir().mkdir(arena) && QDir().mkdir(m_home->path("spent")));
        QVERIFY(chmod(qPrintable(m_home->path()), 0755) == 0 && chmod(qPrintable(victim), 0644) == 0);
        const QByteArray tree = QFile::encodeName(arena + "/tree"),
                         staging = QFile::encodeName(arena + "/new");
        const QByteArray locked = tree + "/locked", link = tree + "/link", target = QFile::encodeName(victim);

        const auto stuck = failingIfStuck(120);
        const pid_t swapper = startAsNobody([&] {
            close(ends[1]);
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            for (;;) {
                ::link(target.constData(), link.constData());
                renameat2(AT_FDCWD, locked.constData(), AT_FDCWD, link.constData(), RENAME_EXCHANGE);
            }
        });
        const auto end = qScopeGuard([&] {
            kill(swapper, SIGKILL);
            endOf(swapper);
            fs::remove_all(m_home->path("spent").toStdString());
        });
        constexpr int cycles = 2000;
        int changed = 0;
        {
            const auto permissionsHold = withPermissionsHolding();
            for (int cycle = 0; cycle < cycles; ++cycle) {
                // The tree comes whole, and what is left of it goes aside.
                QVERIFY(mkdir(staging.constData(), 0777) == 0 && chmod(staging.constData(), 0777) == 0);
                QVERIFY(mkdir((staging + "/locked").constData(), 0) == 0);
                QVERIFY(rename(staging.constData(), tree.constData()) == 0);
                try {
                    removeAll({programPath(QFile::decodeName(tree))});
                } catch (const Error &) {
                }
                rename(tree.constData(), QFile::encodeName(m_home->path("spent/%1").arg(cycle)).constData());
                struct stat status = {};
                QVERIFY(stat(target.constData(), &status) == 0);
                if ((status.st_mode & 07777) != 0644) {
                    ++changed;
                    QVERIFY(chmod(target.constData(), 0644) == 0);
                }
            }
        }
        QCOMPARE(changed, 0);
    }

    // On a volume without owners every file belongs to whoever mounted it, and a trash folder of the user's
    // name is his all the same.
    void emptiesTheTrashOfItsUserOnAVolumeWithoutOwners()
    {
        const QString format = QStandardPaths::findExecutable("mkfs.vfat", {"/usr/sbin", "/sbin"});
        if (geteuid() != 0)
            QSKIP("Needs the right to mount a volume");
        if (format.isEmpty())
            QSKIP("Needs mkfs.vfat, of dosfstools");
        const QString image = m_home->path("fat.img"), volume = m_home->path("volume");
        {
            QFile file(image);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(8 << 20));
        }
        QProcess formatting;
        formatting.start(format, {image});
        QVERIFY(QDir().mkdir(volume) && formatting.waitForFinished() && formatting.exitCode() == 0);
        QVERIFY(chmod(qPrintable(m_home->path()), 0755) == 0);
        const pid_t child = fork();
        if (child == 0) {
            const QByteArray command = "mount -o loop,uid=0,gid=0,umask=0 '" + QFile::encodeName(image)
                                       + "' '" + QFile::encodeName(volume) + "' 2>/dev/null";
            if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                || system(command.constData()) != 0)
                _exit(2);
            const QString trash = volume + "/.Trash-" + QString::number(nobody);
            putFile(trash + "/files/a");
            putFile(trash + "/info/a.trashinfo");
            const bool isEmptied = endOf(startAsNobody([&] { emptyTrash({volume}); })) == 0
                                   && !QFile::exists(trash + "/files") && !QFile::exists(trash + "/info");
            _exit(isEmptied ? 0 : 1);
        }
        int status = -1;
        QCOMPARE(waitpid(child, &status, 0), child);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
            QSKIP("This system cannot mount a vfat volume here");
        QCOMPARE(status, 0);
    }

    void searchesATree()
    {
        putFile(m_home->path("a/b/Brief.doc"));
        m_file.FilPfa(inHome("~\\brief.doc"));
        QCOMPARE(m_file.FilVor(), inHome(R"(~\a\b\Brief.doc)"));
        m_file.DaPfa = inHome("~\\Documents");
        QCOMPARE(m_file.FilVor(), "");
    }

    void picksDrives()
    {
        const QList<Drive> all{
            {"\\", Drive::Fixed},     {"B:\\", Drive::Removable}, {"A:\\", Drive::Removable},
            {"C:\\", Drive::Fixed},   {"N:\\", Drive::Other},     {"D:\\", Drive::Fixed},
            {"E:\\", Drive::Optical}, {"F:\\", Drive::Removable}, {"G:\\", Drive::Fixed}};
        const QStringList expected{"", "A:\\", "D:\\", "F:\\", "E:\\", ""};
        for (int flag = 0; flag < expected.size(); ++flag)
            QCOMPARE(clsFile::FilDrv(flag, all), expected[flag]);
        QCOMPARE(clsFile::FilDrv(clsFile::FloppyDrive), "");
    }

    void startsProgramsWithoutAShell()
    {
        installViewer();
        m_file.DaPfa = inHome("~\\bin");
        m_file.DaNam = "Viewer";
        QVERIFY(m_file.FilAusf(R"(a;b "c d" $(id) *)") > 32);
        QTRY_COMPARE(bytesOf(m_home->path("started")), "bin|a;b|c d|$(id)|*|");

        m_file.DaNam = "fehlt.txt";
        QCOMPARE(m_file.FilAusf(), 2);
        m_file.DaPfa += "\\fehlt";
        QCOMPARE(m_file.FilAusf(), 3);
    }

    void opensDocumentsWithTheirProgram()
    {
        installViewer();
        const QString letter = m_home->path("Documents/mein Brief.txt");
        putFile(letter, "Guten Tag");
        m_file.FilPfa(programPath(letter));
        QVERIFY(m_file.FilAusf("-x") > 32);
        QTRY_COMPARE(bytesOf(m_home->path("started")), "Documents|--view|" + letter.toUtf8() + "|100%|-x|");

        m_file.FilAnw(inHome("~\\fehlt.txt"));
        QCOMPARE(m_file.DaNam, "mein Brief.txt");
        m_file.FilAnw(programPath(letter));
        QCOMPARE(m_file.DaPfa, inHome("~\\bin"));
        QCOMPARE(m_file.DaNam, "viewer");

        // A command that names no document gets it at the end.
        putFile(m_home->path(".local/share/applications/viewer.desktop"),
                "[Desktop Entry]\nType=Application\nExec=" + m_home->path("bin/viewer").toUtf8() + " -q\n");
        QVERIFY(QFile::remove(m_home->path("started")));
        m_file.FilPfa(programPath(letter));
        QVERIFY(m_file.FilAusf("-x") > 32);
        QTRY_COMPARE(bytesOf(m_home->path("started")), "Documents|-q|" + letter.toUtf8() + "|-x|");

        // Without a program for its type, and out of reach of the machine's own, a document opens nothing.
        const QByteArray shared = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_home->path("none")));
        const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_DIRS", shared); });
        QVERIFY(QFile::remove(m_home->path(".config/mimeapps.list")));
        QCOMPARE(m_file.FilAusf(), 31);
        m_file.FilAnw(programPath(letter));
        QCOMPARE(m_file.DaNam, "mein Brief.txt");
    }

    void startsOnlyPrograms_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isScript");
        QTest::addColumn<bool>("isExecutable");
        QTest::addColumn<bool>("isStarted");
        // clang-format off
        QTest::newRow("a script named as a document")  << "Befund.pdf"     << true  << true  << false;
        QTest::newRow("a program named as a document") << "Befund.pdf"     << false << true  << false;
        QTest::newRow("a script named as a text")      << "Notiz.txt"      << true  << true  << false;
        QTest::newRow("a document without the bit")    << "Befund.pdf"     << true  << false << false;
        QTest::newRow("a script")                      << "Abgleich.sh"    << true  << true  << true;
        QTest::newRow("a script without an extension") << "Abgleich"       << true  << true  << true;
        QTest::newRow("a program")                     << "Abgleich"       << false << true  << true;
        QTest::newRow("a script with a version")       << "Abgleich-2.1"   << true  << true  << true;
        QTest::newRow("a program with a version")      << "ruby3.1"        << false << true  << true;
        QTest::newRow("a script with a long version")  << "app-1.0.5"      << true  << true  << true;
        QTest::newRow("a versioned document")          << "Befund-2.1.pdf" << true  << true  << false;
        // clang-format on
    }

    // The type of a file decides whether it is started, not its executable bit, which some volumes give to
    // every file and which a file from outside may bring along.
    void startsOnlyPrograms()
    {
        QFETCH(QString, name);
        QFETCH(bool, isScript);
        QFETCH(bool, isExecutable);
        QFETCH(bool, isStarted);
        installViewer();
        const QString path = m_home->path("Documents/" + name);
        if (isScript)
            putFile(path, "#!/bin/sh\nprintf started > \"$HOME/started\"\n");
        else
            QVERIFY(QFile::copy("/bin/sh", path));
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        QFile::setPermissions(path, isExecutable ? permissions | QFile::ExeOwner : permissions);

        m_file.DaPfa = inHome("~\\Documents");
        m_file.DaNam = name;
        QVERIFY(m_file.FilAusf(R"(-c "printf started > ../started")") > 32);
        const QByteArray opened = "Documents|--view|" + path.toUtf8() + "|100%|-c|";
        QTRY_COMPARE(bytesOf(m_home->path("started")).left(opened.size()), isStarted ? "started" : opened);
    }

    // Another program keeps exchanging a program with a FIFO under its name. Opening a FIFO waits for a
    // writer, so what the file is must be told from the one opening of it that does not wait.
    void aFifoAtTheNameOfAProgramHoldsNothingUp()
    {
        const QString program = m_home->path("Documents/Abgleich");
        const QByteArray name = QFile::encodeName(program), fifo = name + ".fifo";
        // A program: where it is not started, no program of the machine opens it as a document.
        QVERIFY(QFile::copy("/bin/true", program));
        QVERIFY(mkfifo(fifo.constData(), 0600) == 0);
        const auto stuck = failingIfStuck(120);
        const Exchanger exchanger(name, fifo);
        m_file.DaPfa = inHome("~\\Documents");
        m_file.DaNam = "Abgleich";
        constexpr int cycles = 500;
        int started = 0;
        for (int cycle = 0; cycle < cycles; ++cycle)
            started += m_file.FilAusf() > 32;
        QVERIFY(started > 0 && started < cycles);
        qInfo("%d of %d launches found the program", started, cycles);
    }

    void knowsWhetherAProcessRuns()
    {
        QProcess process;
        process.start("cat", QStringList());
        QVERIFY(process.waitForStarted());
        const int id = int(process.processId());
        QVERIFY(clsFile::FilActi(id));

        // Without an event loop nobody collects the ended process.
        process.kill();
        for (const QDeadlineTimer deadline(5000); clsFile::FilActi(id);)
            QVERIFY(!deadline.hasExpired());
        QVERIFY(process.waitForFinished());
        QVERIFY(!clsFile::FilActi(id) && !clsFile::FilActi(0) && !clsFile::FilActi(-1));
    }

    void dialogsGiveTheChoice()
    {
        putFile(m_home->path("Documents/alt.txt"));
        m_file.StaVe = inHome("~\\documents");
        m_file.DaStr = inHome("Texte (*.txt)|*.txt;*.doc|Alle Dateien|*.*|");
        m_file.DaNam = "alt.txt";
        QString typed;
        QStringList filters;
        const DialogUser user([&](QDialog &dialog) {
            if (auto *colors = qobject_cast<QColorDialog *>(&dialog)) {
                colors->setCurrentColor(QColor(1, 2, 3));
            } else {
                filters = dynamic_cast<QFileDialog &>(dialog).nameFilters();
                if (!typed.isEmpty())
                    dialog.findChild<QLineEdit *>("fileNameEdit")->setText(typed);
            }
            dialog.accept();
        });

        QCOMPARE(m_file.FilCol(0), 0x030201);
        QCOMPARE(m_file.FilSav("Speichern"), inHome(R"(~\Documents\alt.txt)"));
        QCOMPARE(filters, QStringList({"Texte (*.txt *.doc)", "Alle Dateien (*)"}));
        typed = "alt.txt";
        QCOMPARE(m_file.FilOpn("Öffnen"), inHome(R"(~\Documents\alt.txt)"));
        typed = m_home->path();
        QCOMPARE(m_file.FilFld("Ordner"), inHome("~"));
        typed = QString(128, 'x');
        QCOMPARE(m_file.FilSav("Speichern"), "");
    }

    void cancelledDialogsGiveNothing()
    {
        const DialogUser user([](QDialog &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
        m_file.FilPfa(inHome("~\\a.txt"));
        QCOMPARE(m_file.FilCol(255), -1);
        QCOMPARE(m_file.FilOpn({}) + m_file.FilSav({}) + m_file.FilFld({}), "");
    }

    void showsProperties()
    {
        QWidget owner;
        m_file.hwnd = &owner;
        m_file.FilPfa(inHome("~\\a.txt"));
        m_file.FilInfo();
        QVERIFY(owner.children().isEmpty());

        putFile(m_home->path("a.txt"), QByteArray(1536, 'x'));
        m_file.FilInfo();
        const auto *dialog = owner.findChild<PropertiesDialog *>();
        QVERIFY(dialog && dialog->isVisible());
        QStringList texts;
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            texts << label->text();
        QVERIFY(texts.contains(m_home->path()) && texts.contains("1,5 kB (1.536 Bytes)"));
        texts.removeAll("Erstellt:"); // where the file system knows it
        const QStringList captions = {
            "Name:", "Typ:", "Ort:", "Größe:", "Geändert:", "Besitzer:", "Zugriff:"};
        QCOMPARE(texts.filter(QRegularExpression(":$")), captions);
        // The dialog is as large as what it shows, and can't be made larger or smaller.
        QCOMPARE(dialog->size(), dialog->sizeHint());
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());

        auto *close = dialog->findChild<QPushButton *>();
        QVERIFY(close && close->isVisible());
        close->click();
        QVERIFY(!dialog->isVisible());
    }
};

PRAXIS_TEST_MAIN(TestClsFile)
#include "tst_clsfile.moc"
