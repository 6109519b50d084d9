#include "controls/basic/outsidedrops.h"
#include "controls/basic/textfield.h"
#include "controls/list/listview.h"
#include "controls/navigation/treeview.h"
#include "support/testing.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMetaProperty>
#include <QMimeData>
#include <QSignalSpy>
#include <QUrl>
#include <QVBoxLayout>

namespace {

/// What a window answered to an offer: to the drag over it, and to the drop.
struct Answer
{
    bool movingAccepted = false;
    Qt::DropAction moving = Qt::IgnoreAction;
    bool dropAccepted = false;
    Qt::DropAction dropped = Qt::IgnoreAction;
};

/// Offers \a data on the middle of \a target as another program does: there is no source in this one, and
/// Shift is held, which proposes a move. The window gets the events, as from the desktop.
Answer offerFromOutside(QWidget &target, const QMimeData &data, Qt::DropActions actions)
{
    QWindow *window = target.window()->windowHandle();
    const QPoint point = target.mapTo(target.window(), target.rect().center());
    QDragEnterEvent enter(point, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(window, &enter);
    QDragMoveEvent move(point, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    if (enter.isAccepted()) { // As Qt's own: the answer holds unless the control gives another.
        move.setDropAction(enter.dropAction());
        move.accept();
    }
    QApplication::sendEvent(window, &move);
    if (!move.isAccepted()) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(window, &leave);
        return {};
    }
    QDropEvent drop(point, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(window, &drop);
    return {true, move.dropAction(), drop.isAccepted(), drop.dropAction()};
}

} // namespace

/// One of each kind of control that takes drops, in a window, each named after its kind.
struct Controls
{
    Controls()
    {
        combo.setEditable(true);
        list.setAcceptDrops(true);
        tree.addNode("P01", "Patienten", 0);
        tree.setAcceptDrops(true);
        auto *layout = new QVBoxLayout(&window);
        for (const auto &[control, name] : {std::pair<QWidget *, const char *>(&line, "line"),
                                            {&combo, "combo"},
                                            {&text, "text"},
                                            {&list, "list"},
                                            {&tree, "tree"}}) {
            control->setObjectName(name);
            layout->addWidget(control);
        }
        window.resize(300, 600);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("The window was not shown");
    }

    /// Whether \a control has taken a drop of \a text: a field shows it, a list or a tree has reported it.
    bool tookDrop(QWidget *control, const QString &text) const
    {
        if (control == &list || control == &tree)
            return listDrops.size() + treeDrops.size() == 1;
        return control->metaObject()->userProperty().read(control) == text;
    }

    QWidget window;
    QLineEdit line;
    QComboBox combo;
    TextField text;
    ListView list;
    TreeView tree;
    QSignalSpy listDrops{&list, &ListView::filesDropped};
    QSignalSpy treeDrops{&tree, &TreeView::dropped};
};

class TestOutsideDrops : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { answerOutsideDropsWithoutMoves(); }

    void answersAFileFromOutsideWithoutAMove_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<Qt::DropActions>("offer");
        QTest::addColumn<Qt::DropAction>("action");
        // File managers offer a link alone while Ctrl and Shift are held.
        for (const char *control : {"line", "combo", "text", "list", "tree"}) {
            QTest::addRow("%s, a copy or a move", control)
                << control << (Qt::CopyAction | Qt::MoveAction) << Qt::CopyAction;
            QTest::addRow("%s, a link", control)
                << control << Qt::DropActions(Qt::LinkAction) << Qt::LinkAction;
            QTest::addRow("%s, a link or a move", control)
                << control << (Qt::LinkAction | Qt::MoveAction) << Qt::LinkAction;
        }
    }

    void answersAFileFromOutsideWithoutAMove()
    {
        QFETCH(QString, control);
        QFETCH(Qt::DropActions, offer);
        QFETCH(Qt::DropAction, action);
        QMimeData file;
        file.setUrls({QUrl::fromLocalFile("/tmp/Befund.pdf")});
        file.setText("file:///tmp/Befund.pdf");
        if (offer.testFlag(Qt::MoveAction))
            QCOMPARE(QDropEvent({}, offer, &file, {}, Qt::ShiftModifier).proposedAction(), Qt::MoveAction);

        Controls controls;
        auto *target = controls.window.findChild<QWidget *>(control);
        const Answer answer = offerFromOutside(*target, file, offer);
        QVERIFY(answer.movingAccepted);
        QCOMPARE(answer.moving, action);
        QVERIFY(answer.dropAccepted);
        QCOMPARE(answer.dropped, action);
        QVERIFY(controls.tookDrop(target, file.text()));
    }

    void refusesADropFromOutsideThatOffersOnlyAMove()
    {
        QMimeData text;
        text.setText("Befund");
        Controls controls;
        for (QWidget *control : QWidgetList{&controls.line, &controls.text}) {
            const Answer answer = offerFromOutside(*control, text, Qt::MoveAction);
            QVERIFY(!answer.movingAccepted && !answer.dropAccepted);
        }
        QCOMPARE(controls.line.text(), "");
        QCOMPARE(controls.text.toPlainText(), "");
    }
};

PRAXIS_TEST_MAIN(TestOutsideDrops)
#include "tst_outsidedrops.moc"
