#include "controls/basic/textfield.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>

TextField::TextField(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TextField::insertFromMimeData(const QMimeData *source)
{
    // Qt 6.4 crashes on data without any format, which is what an empty clipboard holds.
    if (source && source->hasText())
        QPlainTextEdit::insertFromMimeData(source);
}

void TextField::mousePressEvent(QMouseEvent *event)
{
    m_held = event->buttons().testFlag(Qt::LeftButton);
    QPlainTextEdit::mousePressEvent(event);
}

void TextField::mouseReleaseEvent(QMouseEvent *event)
{
    m_held = event->buttons().testFlag(Qt::LeftButton);
    QPlainTextEdit::mouseReleaseEvent(event);
}

/// The field's one timer scrolls while the pointer is outside. Unless something is being dropped, it repeats
/// the last move as if the left button were still held, and on the selection that move starts a drag. A drag
/// takes the release, so the field would start one drag after another, each waiting for a release that has
/// come already. Hence the press ends here once the button is up, wherever its release went.
void TextField::timerEvent(QTimerEvent *event)
{
    if (!m_held || QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) {
        QPlainTextEdit::timerEvent(event);
        return;
    }
    // Without a button, the release stops the timer and ends the press, and leaves the selection as it is.
    const QPoint position = QCursor::pos();
    QMouseEvent release(QEvent::MouseButtonRelease, viewport()->mapFromGlobal(position), position,
                        Qt::NoButton, Qt::NoButton, QGuiApplication::keyboardModifiers());
    mouseReleaseEvent(&release);
}
