#include "controls/basic/textfield.h"

#include <QMimeData>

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
