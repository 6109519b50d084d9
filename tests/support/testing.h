#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

/// A home folder, with "Documents" in it, that stands in for the user's until the object goes.
class TemporaryHome
{
public:
    TemporaryHome();
    ~TemporaryHome();

    /// The host path of \a name in this home.
    QString path(const QString &name = {}) const { return QDir::cleanPath(m_folder.filePath(name)); }

private:
    Q_DISABLE_COPY_MOVE(TemporaryHome)

    QTemporaryDir m_folder;
    QByteArray m_previous;
};

/// The host path of the folder in which the build put Skins, Styles and Optionen.ini.
QString builtProgramFolder();

/// Cuts the test off from the user's desktop: no display, the C locale, no XDG folders of theirs.
void isolateFromDesktop();

/// Gives the test's application the program's language and look.
void setUpTestApplication();

/// Runs \a Test in a temporary home, in German and with the built-in look.
template<typename Test>
int runTest(int argc, char *argv[])
{
    const TemporaryHome home;
    QApplication application(argc, argv);
    setUpTestApplication();
    Test test;
    return QTest::qExec(&test, argc, argv);
}

/// The main function of a test: a temporary home, no display, German, the built-in look.
#define PRAXIS_TEST_MAIN(TestClass)                                                                          \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        isolateFromDesktop();                                                                                \
        return runTest<TestClass>(argc, argv);                                                               \
    }

/// The main function of a test that runs on the private desktop which tests/desktop/desktop.py gives it.
#define PRAXIS_DESKTOP_TEST_MAIN(TestClass)                                                                  \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        return runTest<TestClass>(argc, argv);                                                               \
    }
