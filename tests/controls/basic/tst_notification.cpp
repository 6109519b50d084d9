#include "controls/basic/notification.h"
#include "controls/theme/theme.h"
#include "support/testing.h"

#include <QAbstractButton>
#include <QLabel>

namespace {

/// How far \a color lies from the colour of the notification's face.
int offFace(const QColor &color)
{
    const QColor face = Theme::color(Theme::Role::Base);
    return qAbs(color.red() - face.red()) + qAbs(color.green() - face.green())
           + qAbs(color.blue() - face.blue());
}

} // namespace

class TestNotification : public QObject
{
    Q_OBJECT

private slots:
    void theCloseButtonAnswersThePointer()
    {
        Notification notification;
        notification.resize(300, 120);
        notification.addButton(1, {270, 12, 20, 20}, "Schließen", {});
        notification.show();
        QVERIFY(QTest::qWaitForWindowExposed(&notification));
        const QAbstractButton *button = notification.findChild<QAbstractButton *>();
        // A corner of the button, which its cross leaves free.
        const auto corner = [&] {
            return notification.grab().toImage().pixelColor(button->geometry().topLeft() + QPoint(1, 1));
        };

        QCOMPARE(offFace(corner()), 0);
        // Without a picture it shows a smooth cross.
        const QImage idle = notification.grab(button->geometry()).toImage();
        QSet<QRgb> shades;
        for (int y = 0; y < idle.height(); ++y) {
            for (int x = 0; x < idle.width(); ++x)
                shades.insert(idle.pixel(x, y));
        }
        QVERIFY2(shades.size() > 2, qPrintable(QString::number(shades.size())));
        QTest::mouseMove(notification.windowHandle(), button->geometry().center());
        const int hovered = offFace(corner());
        QTest::mousePress(notification.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
        const int pressed = offFace(corner());
        QTest::mouseRelease(notification.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
        QVERIFY2(hovered > 0 && pressed > hovered, qPrintable(QString("%1 %2").arg(hovered).arg(pressed)));
    }

    void aTextIsSetSmallerOnlyAsFarAsItMust_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("short") << "Neuer Termin" << false;
        QTest::newRow("long") << "Der Behandlungstag liegt in der Zukunft. Bitte prüfen Sie das Datum, bevor "
                                 "Sie etwas eintragen."
                              << true;
        QTest::newRow("far too long") << QString("Zukunft ").repeated(40) << true;
    }

    void aTextIsSetSmallerOnlyAsFarAsItMust()
    {
        QFETCH(QString, text);
        QFETCH(bool, shrinks);
        const QRect rect(0, 0, 210, 50);
        const int flags = Qt::AlignTop | Qt::TextWordWrap;
        QFont font;
        font.setPointSize(10);
        Notification notification;
        notification.addText(1, rect, text, font, flags);

        const QLabel *label = notification.findChild<QLabel *>();
        QCOMPARE(label->alignment(), Qt::AlignTop);
        QVERIFY(label->wordWrap());
        const QFont shown = label->font();
        const auto fits = [&](qreal pointSize) {
            QFont sized = font;
            sized.setPointSizeF(pointSize);
            return rect.contains(QFontMetrics(sized).boundingRect(rect, flags, text));
        };
        QCOMPARE(shown.pointSizeF() < 10, shrinks);
        // What cannot fit is still set in a size that can be read.
        if (!fits(7))
            QCOMPARE(shown.pointSizeF(), 7);
        else if (shrinks)
            QVERIFY(fits(shown.pointSizeF()) && !fits(shown.pointSizeF() + 0.5));
    }
};

PRAXIS_TEST_MAIN(TestNotification)
#include "tst_notification.moc"
