// The yardstick for the start: a Qt window that is empty or has one label, and with that has to load a font.
// Arguments: width, height and, if it is to have one, the label's text.

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    QWidget window;
    window.setWindowTitle("Praxis");
    window.resize(arguments.value(1).toInt(), arguments.value(2).toInt());
    if (arguments.size() > 3)
        new QLabel(arguments[3], &window);
    window.show();
    return QApplication::exec();
}
