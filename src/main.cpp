#include "controls/basic/outsidedrops.h"
#include "controls/theme/theme.h"
#include "platform/conversions.h"
#include "platform/endrequests.h"
#include "platform/inputmethodwatch.h"
#include "platform/paths.h"
#include "platform/startup.h"
#include "shell/frmmain.h"
#include "shell/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The program has no options, so Qt gets none to act on either.
    argc = std::min(argc, 1);
    const std::unique_ptr<QApplication> application = startApplication(argc, argv);
    QApplication::setDesktopFileName("praxis");
    EndRequests endRequests;
    InputMethodWatch inputMethodWatch;
    useGermanInterface();
    Theme::install();
    answerOutsideDropsWithoutMoves();

    Program program(programFolder(), programName());
    frmMain &window = program.forms.mainWindow();
    // Qt would wait for the last window, and input that is still queued can open a menu.
    QObject::connect(&window, &frmMain::closed, [] { QApplication::exit(0); });
    program.Main();
    // A logout ends the program as closing the window does. One that comes while the window closes, or
    // after it has, adds nothing.
    QObject::connect(&endRequests, &EndRequests::arrived, &window, [&window] {
        if (window.isVisible())
            window.close();
    });
    endRequests.passOn();
    return QApplication::exec();
}
