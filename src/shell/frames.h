#pragma once

#include <QWidget>

class QLineEdit;
class TextField;

/// The totals below a patient's invoice positions.
class InvoiceTotals : public QWidget
{
public:
    explicit InvoiceTotals(QWidget *parent = nullptr);
};

/// The main area of Dokumente: two places for pictures.
class DocumentsFrame : public QWidget
{
public:
    explicit DocumentsFrame(QWidget *parent = nullptr);
};

/// The main area of Belege: the fields of a printed form. Dates and the amount are put into their normal
/// form when they are left.
class PrintedFormFrame : public QWidget
{
public:
    explicit PrintedFormFrame(QWidget *parent = nullptr);

    QLineEdit *const txtDaVon; ///< The first day.
    QLineEdit *const txtDaBis; ///< The last day.
    QLineEdit *const txtDaNeu; ///< The new date.
    QLineEdit *const txtSumme; ///< The amount.
    TextField *const txtReTex; ///< The form's text.

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void normalise(QLineEdit &field);
};

/// Presses and releases \a key in the control that has the focus.
void FTast(Qt::Key key);
