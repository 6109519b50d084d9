#include "controls/theme/theme.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Theme::install();
    QWidget window;
    window.setWindowTitle("Praxis");
    window.show();
    return QApplication::exec();
}
