// Another program that offers a file as a file manager does: to be copied, moved or linked, a move preferred.
// Told that the file was moved, it deletes it. After one drag it prints the answer that it got, and ends.
#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QLabel>
#include <QMetaEnum>
#include <QMimeData>
#include <QScreen>
#include <QTextStream>
#include <QUrl>

class FileSource : public QLabel
{
public:
    explicit FileSource(const QString &path)
        : QLabel(path)
        , m_path(path)
    {
        setWindowTitle("Quelle");
        setAlignment(Qt::AlignCenter);
    }

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        auto *data = new QMimeData;
        const QUrl url = QUrl::fromLocalFile(m_path);
        data->setUrls({url});
        data->setText(url.toString());
        auto *drag = new QDrag(this);
        drag->setMimeData(data);
        const Qt::DropAction answer =
            drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::MoveAction);
        if (answer == Qt::MoveAction)
            QFile::remove(m_path);
        QTextStream(stdout) << QMetaEnum::fromType<Qt::DropAction>().valueToKey(answer) << Qt::endl;
        QCoreApplication::quit();
    }

private:
    const QString m_path;
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    FileSource source(QString::fromLocal8Bit(argv[1]));
    // In a corner, away from the fields that it drops on.
    const QRect screen = source.screen()->availableGeometry();
    source.setGeometry(screen.right() - 200, screen.bottom() - 120, 180, 100);
    source.show();
    return QApplication::exec();
}
