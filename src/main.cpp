#include "controls/theme/theme.h"
#include "platform/conversions.h"
#include "platform/paths.h"
#include "shell/frmmain.h"
#include "shell/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The program has no options, so Qt gets none to act on either.
    argc = std::min(argc, 1);
    QApplication application(argc, argv);
    QApplication::setDesktopFileName("praxis");
    useGermanInterface();
    Theme::install();

    Program program(programFolder(), programName());
    // Qt would wait for the last window, and input that is still queued can open a menu.
    QObject::connect(&program.forms.mainWindow(), &frmMain::closed, [] { QApplication::exit(0); });
    program.Main();
    return QApplication::exec();
}
