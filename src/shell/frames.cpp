#include "shell/frames.h"

#include "controls/basic/picturebox.h"
#include "controls/basic/textfield.h"
#include "controls/basic/widgets.h"
#include "platform/conversions.h"

#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>

namespace {

constexpr int frameMargin = 12;

QLabel *labelFor(QWidget *field, const QString &caption)
{
    auto *label = new QLabel(caption);
    label->setBuddy(field);
    field->setAccessibleName(caption);
    return label;
}

/// Lets \a field shrink with its frame, and grow to about \a digits digits.
void limitWidth(QLineEdit &field, int digits)
{
    field.setMinimumWidth(1);
    field.setMaximumWidth(digits * field.fontMetrics().horizontalAdvance('0'));
}

} // namespace

InvoiceTotals::InvoiceTotals(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 3, 3, 3);
    layout->setSpacing(4);
    layout->addStretch();
    for (const char *caption : {"Gesamt", "Differenz", "Anzahlungen"}) {
        auto *value = new QLineEdit;
        value->setReadOnly(true);
        value->setFocusPolicy(Qt::NoFocus);
        value->setAlignment(Qt::AlignRight);
        limitWidth(*value, 13);
        layout->addSpacing(6);
        layout->addWidget(labelFor(value, caption));
        layout->addWidget(value, 1);
    }
}

DocumentsFrame::DocumentsFrame(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(frameMargin, frameMargin, frameMargin, frameMargin);
    layout->setSpacing(frameMargin);
    layout->addWidget(new PictureBox);
    layout->addWidget(new PictureBox);
}

PrintedFormFrame::PrintedFormFrame(QWidget *parent)
    : QWidget(parent)
    , txtDaVon(make<QLineEdit>("txtDaVon", this))
    , txtDaBis(make<QLineEdit>("txtDaBis", this))
    , txtDaNeu(make<QLineEdit>("txtDaNeu", this))
    , txtSumme(make<QLineEdit>("txtSumme", this))
    , txtReTex(make<TextField>("txtReTex", this))
{
    setAutoFillBackground(true);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(frameMargin, frameMargin, frameMargin, frameMargin);
    layout->setSizeConstraint(QLayout::SetNoConstraint);

    const auto addField = [&](QLineEdit *field, const QString &caption, int row, int column) {
        limitWidth(*field, 20);
        field->installEventFilter(this);
        layout->addWidget(labelFor(field, caption), 2 * row, column);
        layout->addWidget(field, 2 * row + 1, column);
        layout->setColumnStretch(column, 1);
    };
    addField(txtDaVon, "Datum von", 0, 0);
    addField(txtDaBis, "Datum bis", 0, 1);
    addField(txtDaNeu, "Neues Datum", 1, 0);
    addField(txtSumme, "Betrag", 1, 1);
    txtSumme->setAlignment(Qt::AlignRight);

    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding), 0, 2);
    layout->addWidget(labelFor(txtReTex, "Belegtext"), 4, 0);
    layout->addWidget(txtReTex, 5, 0, 1, -1);
    txtReTex->setMinimumHeight(1);
}

bool PrintedFormFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && movesBetweenControls(*static_cast<QFocusEvent *>(event)))
        normalise(*static_cast<QLineEdit *>(watched));

    if (event->type() == QEvent::KeyPress && watched == txtSumme) {
        if (const int key = static_cast<QKeyEvent *>(event)->key();
            key == Qt::Key_Return || key == Qt::Key_Enter) {
            FTast(Qt::Key_Tab);
            return true;
        }
    }
    return false;
}

void PrintedFormFrame::normalise(QLineEdit &field)
{
    if (&field == txtSumme)
        setTextFromStart(field, toAmountText(field.text()).value_or("0,00"));
    else if (const std::optional<QDateTime> date = toDate(field.text()))
        setTextFromStart(field, dateText(*date));
}

void FTast(Qt::Key key)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier);
        if (QWidget *target = QApplication::focusWidget())
            QApplication::sendEvent(target, &event);
    }
}
