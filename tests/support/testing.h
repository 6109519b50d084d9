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

/// The main function of a test: a temporary home, no display, German, the built-in look.
#define PRAXIS_TEST_MAIN(TestClass)                                                                          \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        isolateFromDesktop();                                                                                \
        const TemporaryHome home;                                                                            \
        QApplication application(argc, argv);                                                                \
        setUpTestApplication();                                                                              \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
