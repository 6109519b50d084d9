#include "controls/navigation/navigationbar.h"
#include "controls/theme/theme.h"
#include "support/drawntext.h"
#include "support/testing.h"

#include <QAbstractButton>

using Theme::Role;

class TestNavigationBar : public QObject
{
    Q_OBJECT

private slots:
    void theChosenItemStandsOutAndNamesTheBar()
    {
        NavigationBar bar;
        bar.addItem(1, "Adressen", 0, "Alle Adressen", new QWidget);
        bar.addItem(2, "Termine", 0, {}, new QWidget);
        bar.resize(200, 400);
        bar.selectItem(2);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));

        // The band at the top names the chosen item in bold; the item itself is written in bold too.
        QStringList texts;
        for (const DrawnText &drawn : drawnTexts(bar)) {
            texts << QString("%1 %2 %3")
                         .arg(drawn.text, drawn.font.bold() ? "bold" : "plain",
                              drawn.color == Theme::color(Role::CaptionText) ? "caption"
                              : drawn.color == Theme::color(Role::Text)      ? "text"
                                                                             : drawn.color.name());
        }
        QCOMPARE(texts, QStringList({"Termine bold caption", "Adressen plain text", "Termine bold text"}));

        const QImage image = bar.grab().toImage();
        QCOMPARE(image.pixelColor(bar.width() - 2, 2), Theme::color(Role::Caption));
        const QList<QAbstractButton *> items = bar.findChildren<QAbstractButton *>();
        QCOMPARE(items.size(), 2);
        const auto colourAt = [&image](const QAbstractButton *item, int x) {
            return image.pixelColor(item->x() + x, item->y() + item->height() / 2);
        };
        // The chosen one has a marker in the accent colour along its left edge.
        QCOMPARE(colourAt(items[1], 1), Theme::color(Role::Accent));
        QCOMPARE(colourAt(items[1], items[1]->width() - 2), Theme::color(Role::Checked));
        QCOMPARE(colourAt(items[0], 1), Theme::color(Role::Panel));
        QCOMPARE(colourAt(items[0], items[0]->width() - 2), Theme::color(Role::Panel));
        QCOMPARE(items[0]->toolTip(), "Alle Adressen");

        const QPoint middle = items[0]->geometry().center();
        QTest::mouseMove(bar.windowHandle(), middle - QPoint(10, 0));
        QTest::mouseMove(bar.windowHandle(), middle);
        QTRY_COMPARE(bar.grab().toImage().pixelColor(middle), Theme::color(Role::Hover));
    }
};

PRAXIS_TEST_MAIN(TestNavigationBar)
#include "tst_navigationbar.moc"
