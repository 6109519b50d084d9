// The yardstick for the start: an empty Qt window. Arguments: width and height.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Praxis");
    window.resize(QApplication::arguments().value(1).toInt(), QApplication::arguments().value(2).toInt());
    window.show();
    return QApplication::exec();
}
