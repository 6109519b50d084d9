// Another program that offers a file as a file manager does: to be copied, moved or linked, a move preferred,
// or, given "link", as a link alone, as while Ctrl and Shift are held. Told that the file was moved, it
// deletes it. After one drag it prints the answer that it got, and ends once the target has the data.
#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QLabel>
#include <QMetaEnum>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QTextStream>
#include <QUrl>

class FileSource : public QLabel
{
public:
    FileSource(const QString &path, Qt::DropActions offer, Qt::DropAction preferred)
        : QLabel(path)
        , m_path(path)
        , m_offer(offer)
        , m_preferred(preferred)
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
        const QPointer<QDrag> drag = new QDrag(this);
        drag->setMimeData(data);
        const Qt::DropAction answer = drag->exec(m_offer, m_preferred);
        if (answer == Qt::MoveAction)
            QFile::remove(m_path);
        QTextStream(stdout) << QMetaEnum::fromType<Qt::DropAction>().valueToKey(answer) << Qt::endl;
        // The target may still be reading the data. Qt keeps the drag, and with it the data, until it has.
        if (answer == Qt::IgnoreAction || !drag)
            QCoreApplication::quit();
        else
            connect(drag, &QObject::destroyed, qApp, &QCoreApplication::quit);
    }

private:
    const QString m_path;
    const Qt::DropActions m_offer;
    const Qt::DropAction m_preferred;
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const bool isLink = argc > 2 && qstrcmp(argv[2], "link") == 0;
    FileSource source(QString::fromLocal8Bit(argv[1]),
                      isLink ? Qt::LinkAction : Qt::CopyAction | Qt::MoveAction | Qt::LinkAction,
                      isLink ? Qt::LinkAction : Qt::MoveAction);
    // In a corner, away from the fields that it drops on.
    const QRect screen = source.screen()->availableGeometry();
    source.setGeometry(screen.right() - 200, screen.bottom() - 120, 180, 100);
    source.show();
    return QApplication::exec();
}
