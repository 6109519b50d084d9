#include "controls/basic/textfield.h"
#include "support/testing.h"

#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>

namespace {

/// Counts the drags that it starts: each of them takes the selection's data first.
class CountingField : public TextField
{
public:
    using TextField::TextField;

    mutable int drags = 0;

protected:
    QMimeData *createMimeDataFromSelection() const override
    {
        ++drags;
        return TextField::createMimeDataFromSelection();
    }
};

/// Takes the release of the button, as a drag does.
class ReleaseTaker : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::MouseButtonRelease;
    }
};

} // namespace

/// A field in a window, used through the window, so that the application knows which buttons are down.
struct Sample
{
    Sample(const QString &text)
    {
        window.resize(400, 300);
        field.setGeometry(10, 10, 200, 100);
        field.setPlainText(text);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("The window was not shown");
    }

    /// Presses the left button on the first character.
    void pressAtStart()
    {
        const QPoint start = field.cursorRect(QTextCursor(field.document())).center() + QPoint(3, 0);
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, field.viewport()->mapTo(&window, start));
    }

    /// Takes the pointer out of the field with the button held. The field follows the pointer from there.
    void moveOutside()
    {
        QCursor::setPos(window.mapToGlobal(outside));
        QTest::mouseMove(window.windowHandle(), outside);
    }

    QWidget window;
    CountingField field{&window};
    const QPoint outside{350, 250};
};

class TestTextField : public QObject
{
    Q_OBJECT

private slots:
    void pastesOnlyText()
    {
        Sample sample("");
        auto *text = new QMimeData;
        text->setText("Befund");
        QApplication::clipboard()->setMimeData(text);
        sample.field.paste();
        QCOMPARE(sample.field.toPlainText(), "Befund");

        // An empty clipboard holds data without any format.
        QApplication::clipboard()->setMimeData(new QMimeData);
        sample.field.paste();
        QCOMPARE(sample.field.toPlainText(), "Befund");
    }

    void noDragOutlivesTheButton()
    {
        Sample sample("eins zwei drei");
        sample.field.selectAll();
        sample.pressAtStart();
        sample.moveOutside();
        QCOMPARE(sample.field.drags, 1);

        ReleaseTaker drag;
        qApp->installEventFilter(&drag);
        QTest::mouseRelease(sample.window.windowHandle(), Qt::LeftButton, {}, sample.outside);
        qApp->removeEventFilter(&drag);
        QTest::qWait(400);
        QCOMPARE(sample.field.drags, 1);
        QCOMPARE(sample.field.textCursor().selectedText(), "eins zwei drei");
    }

    void selectsOnWhileTheButtonIsHeldOutside()
    {
        Sample sample(QString("Zeile\n").repeated(50));
        sample.pressAtStart();
        sample.moveOutside();
        QTRY_VERIFY(sample.field.verticalScrollBar()->value() > 0);
        QTest::mouseRelease(sample.window.windowHandle(), Qt::LeftButton, {}, sample.outside);
        QVERIFY(sample.field.textCursor().hasSelection());
        QCOMPARE(sample.field.drags, 0);
    }

    void scrollsUnderADragFromElsewhere()
    {
        Sample sample(QString("Zeile\n").repeated(50));
        QMimeData text;
        text.setText("Befund");
        QWidget *const viewport = sample.field.viewport();
        const QPoint bottom(viewport->width() / 2, viewport->height() - 2);
        QDragEnterEvent enter(bottom, Qt::CopyAction, &text, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(bottom, Qt::CopyAction, &text, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &move);
        QTRY_VERIFY(sample.field.verticalScrollBar()->value() > 0);
        QDragLeaveEvent leave;
        QApplication::sendEvent(viewport, &leave);
    }
};

PRAXIS_TEST_MAIN(TestTextField)
#include "tst_textfield.moc"
