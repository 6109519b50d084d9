#include "controls/images/imagemanager.h"
#include "platform/errortrap.h"
#include "platform/paths.h"
#include "support/files.h"
#include "support/testing.h"

#include <QFile>
#include <QPainter>

#include <array>

namespace {

QColor centre(const QPixmap &pixmap)
{
    return pixmap.toImage().pixelColor(pixmap.rect().center());
}

} // namespace

class TestImageManager : public QObject
{
    Q_OBJECT

private slots:
    void imagesGetTheirIdsFromLeftToRight();
    void largerSizesComeFromTheDoubleStrip_data();
    void largerSizesComeFromTheDoubleStrip();
    void aFaultyDoubleStripIsPassedOver();
    void disabledImagesAreGreyAndPale();
    void aBadStripBlanksOnlyItsOwnImages();

private:
    /// Writes a strip of plain squares and returns its path in the program's form.
    QString writeStrip(const QString &name, int side, const QList<QColor> &colors) const;

    TemporaryHome m_home;
};

QString TestImageManager::writeStrip(const QString &name, int side, const QList<QColor> &colors) const
{
    QImage strip(side * colors.size(), side, QImage::Format_RGB32);
    QPainter painter(&strip);
    for (int index = 0; index < colors.size(); ++index)
        painter.fillRect(index * side, 0, side, side, colors[index]);
    strip.save(m_home.path(name));
    return programPath(m_home.path(name));
}

void TestImageManager::imagesGetTheirIdsFromLeftToRight()
{
    QIcon survivor;
    {
        ImageManager images;
        images.loadStrip(writeStrip("order.png", 24, {Qt::red, Qt::blue}), std::array{7, 3, 5});

        QCOMPARE(centre(images.icon(7).pixmap(24)), QColor(Qt::red));
        QCOMPARE(images.icon(7).availableSizes(), QList{QSize(24, 24)});
        QVERIFY(images.icon(5).isNull()); // beyond the strip's end
        QVERIFY(images.icon(4).isNull());
        survivor = images.icon(3);
    }
    QCOMPARE(centre(survivor.pixmap(24)), QColor(Qt::blue));
}

void TestImageManager::largerSizesComeFromTheDoubleStrip_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("as drawn") << 16 << 1.0 << QColor(Qt::red);
    QTest::newRow("smaller") << 12 << 1.0 << QColor(Qt::red);
    QTest::newRow("larger") << 24 << 1.0 << QColor(Qt::green);
    QTest::newRow("screen at 1.5") << 16 << 1.5 << QColor(Qt::green);
    QTest::newRow("screen at 2") << 16 << 2.0 << QColor(Qt::green);
}

void TestImageManager::largerSizesComeFromTheDoubleStrip()
{
    QFETCH(int, side);
    QFETCH(qreal, scale);
    QFETCH(QColor, expected);
    writeStrip("pair@2x.png", 32, {Qt::black, Qt::green, Qt::black});
    ImageManager images;
    images.loadStrip(writeStrip("pair.png", 16, {Qt::black, Qt::red, Qt::black}), std::array{1, 2, 3});

    QImage plain(QSize(side, side) * scale, QImage::Format_RGB32);
    plain.setDevicePixelRatio(scale);
    plain.fill(expected);
    QCOMPARE(images.icon(2).pixmap(QSize(side, side), scale).toImage(), plain);

    QImage canvas = plain;
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    images.icon(2).paint(&painter, 0, 0, side, side);
    QCOMPARE(canvas, plain);
}

void TestImageManager::aFaultyDoubleStripIsPassedOver()
{
    QTest::failOnWarning(QRegularExpression("."));
    const auto stuck = failingIfStuck();
    writeStrip("odd@2x.png", 20, {Qt::green});
    putNoFile(m_home.path("pipe@2x.png"), NoFile::Pipe);
    for (const char *name : {"alone.png", "odd.png", "pipe.png"}) {
        ImageManager images;
        images.loadStrip(writeStrip(name, 16, {Qt::red}), std::array{1});
        const QPixmap pixmap = images.icon(1).pixmap(32);
        QCOMPARE(pixmap.size(), QSize(32, 32));
        QCOMPARE(centre(pixmap), QColor(Qt::red));
    }
}

void TestImageManager::disabledImagesAreGreyAndPale()
{
    ImageManager images;
    images.loadStrip(writeStrip("disabled.png", 16, {Qt::red}), std::array{1});

    const QColor disabled = centre(images.icon(1).pixmap(16, QIcon::Disabled));
    QCOMPARE(disabled.saturation(), 0);
    QVERIFY(disabled.alpha() > 50 && disabled.alpha() < 150);
    QCOMPARE(centre(images.icon(1).pixmap(16)), QColor(Qt::red));
}

void TestImageManager::aBadStripBlanksOnlyItsOwnImages()
{
    ImageManager images;
    images.loadStrip(writeStrip("sound.png", 16, {Qt::red}), std::array{1});

    QVERIFY_THROWS_EXCEPTION(Error, images.loadStrip(programPath(m_home.path("none.png")), std::array{2}));
    QVERIFY(images.icon(2).isNull());

    const QString cut = writeStrip("cut.png", 16, {Qt::blue});
    QVERIFY(QFile::resize(hostPath(cut), QFile(hostPath(cut)).size() - 25));
    images.loadStrip(cut, std::array{3}); // the header is still there
    QVERIFY(images.icon(3).pixmap(16).isNull());

    QVERIFY(QFile::resize(hostPath(cut), 4));
    QVERIFY_THROWS_EXCEPTION(Error, images.loadStrip(cut, std::array{3}));
    QVERIFY(images.icon(3).isNull());

    const auto stuck = failingIfStuck();
    for (const NoFile kind : noFiles) {
        const QString path = m_home.path(QString("no file %1.png").arg(int(kind)));
        putNoFile(path, kind);
        QVERIFY_THROWS_EXCEPTION(Error, images.loadStrip(programPath(path), std::array{4}));
        QVERIFY(images.icon(4).isNull());
    }

    QCOMPARE(centre(images.icon(1).pixmap(16)), QColor(Qt::red));
}

PRAXIS_TEST_MAIN(TestImageManager)
#include "tst_imagemanager.moc"
