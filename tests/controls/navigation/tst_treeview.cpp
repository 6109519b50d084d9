#include "controls/navigation/treeview.h"
#include "controls/theme/theme.h"
#include "platform/errortrap.h"
#include "support/repaints.h"
#include "support/testing.h"

#include <QDragLeaveEvent>
#include <QMimeData>

#include <functional>

class TestTreeView : public QObject
{
    Q_OBJECT

private slots:
    void aKeyWithoutANodeIsAnError()
    {
        TreeView tree;
        tree.addNode("P01", "Patienten", 0);
        const std::pair<const char *, std::function<void()>> uses[] = {
            {"select", [&] { tree.selectNode("P09"); }},
            {"expand", [&] { tree.expandNode("P09"); }},
            {"picture", [&] { tree.setNodeImage("P09", 0); }},
            {"child", [&] { tree.addNode("P10", "Kinder", 0, "P09"); }},
        };
        for (const auto &[name, use] : uses) {
            try {
                use();
                QFAIL(name);
            } catch (const Error &error) {
                QCOMPARE(error.number(), Error::NotFound);
                QCOMPARE(error.description(), "Der Knoten P09 wurde nicht gefunden.");
            }
        }
        QCOMPARE(tree.topLevelItemCount(), 1);
    }

    void aDropTargetStandsOutUntilTheDragLeaves()
    {
        TreeView tree;
        tree.addNode("P01", "Patienten", 0);
        tree.addNode("P02", "Mandanten", 0);
        tree.setAcceptDrops(true);
        tree.resize(200, 120);
        tree.show();
        // The top left corner of a row, and a point at its end that its text leaves free.
        const auto look = [&tree](int row) {
            const QRect rect = tree.visualItemRect(tree.topLevelItem(row));
            const QImage image = tree.viewport()->grab().toImage();
            return std::pair(image.pixelColor(rect.topLeft()),
                             image.pixelColor(rect.right() - 4, rect.center().y()));
        };
        const auto plain = look(1);

        const QMimeData data;
        QDragEnterEvent enter({5, 5}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(tree.viewport(), &enter);
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        const Repaints repaints(*tree.viewport());
        tree.setDropHighlight("P01");
        QTRY_VERIFY(repaints.covers(tree.visualItemRect(tree.topLevelItem(0))));
        const auto [corner, inside] = look(0);
        QCOMPARE(corner, Theme::color(Theme::Role::Accent));
        QVERIFY(inside != plain.second && inside != corner);
        QCOMPARE(look(1), plain);

        QDragLeaveEvent leave;
        QApplication::sendEvent(tree.viewport(), &leave);
        QCOMPARE(tree.dropHighlight(), "");
        QCOMPARE(look(0), plain);
    }
};

PRAXIS_TEST_MAIN(TestTreeView)
#include "tst_treeview.moc"
