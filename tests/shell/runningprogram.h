#pragma once

#include "controls/bars/commandbars.h"
#include "platform/paths.h"
#include "settings/basreg.h"
#include "settings/sreg.h"
#include "shell/frmmain.h"
#include "shell/program.h"
#include "support/testing.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include <functional>

/// A started program on a temporary home. It has GlDbug on, and notes and dismisses every message box.
class RunningProgram
{
public:
    struct Setting
    {
        QString section, key, value;
    };

    explicit RunningProgram(const QList<Setting> &settings = {})
    {
        QObject::connect(&m_watch, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                m_watch.stop();
                messages << box->windowTitle();
                if (beforeDismissing)
                    beforeDismissing(*box);
                box->accept();
                m_watch.start();
            }
        });
        m_watch.start(10);

        create();
        SReg(state());
        for (const Setting &setting : QList<Setting>{{"System", "GlDbug", "-1"}} + settings)
            IniWrSt(state().strIniPfa, setting.section, setting.key, setting.value);
        start();
    }

    /// Closes the window and starts a new program on the same home.
    void restart()
    {
        window().close();
        create();
        start();
    }

    State &state() { return m_program->state; }
    Forms &forms() { return m_program->forms; }
    frmMain &window() { return forms().mainWindow(); }
    RibbonBar &ribbon() { return window().comBar01->ribbon(); }
    QString setting(const QString &section, const QString &key)
    {
        return IniReLa(state().strIniPfa, section, key);
    }

    QAbstractButton *moduleItem(ShtId module)
    {
        return window()
            .findChild<QWidget *>("shtCut01")
            ->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)
            .at(toInt(module) - 9001);
    }

    void click(ShtId module) { QTest::mouseClick(moduleItem(module), Qt::LeftButton); }

    /// Goes to a view as a user does: by its module, then by its tab.
    void goTo(TabId view)
    {
        click(ShtId{9001 + (toInt(view) - 9100) / 10});
        if (view != TabId::Startseite)
            ribbon().chooseTab(toInt(view));
        QCoreApplication::processEvents();
    }

    QStringList messages; ///< The titles of the message boxes so far.
    /// Is shown each message box before it is dismissed.
    std::function<void(QMessageBox &)> beforeDismissing;

private:
    void create()
    {
        m_program.reset();
        m_program = std::make_unique<Program>(programPath(builtProgramFolder()), "praxis");
    }

    void start()
    {
        m_program->Main();
        if (!window().isMinimized() && !QTest::qWaitForWindowActive(&window()))
            qFatal("The main window did not become active");
    }

    TemporaryHome m_home;
    QTimer m_watch;
    std::unique_ptr<Program> m_program;
};
