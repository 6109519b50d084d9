#include "controls/theme/theme.h"
#include "platform/conversions.h"
#include "platform/paths.h"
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
    program.Main();
    return QApplication::exec();
}
