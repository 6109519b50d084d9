#pragma once

#include <QWidget>

class DatePicker;
class QComboBox;
class QLineEdit;
class QToolButton;
class UpDown;
struct State;

/// The bar above a patient's invoice positions: treatment date, entry type, fee code and description.
class RecordEntryBar : public QWidget
{
    Q_OBJECT

public:
    explicit RecordEntryBar(State &state, QWidget *parent = nullptr);

    QLineEdit *const txtDatu1;   ///< The treatment date.
    UpDown *const UpDown1;       ///< Steps it by a day.
    QToolButton *const btnDatu1; ///< The calendar button; it has no handler.
    QComboBox *const cmbTypen;   ///< The entry type.
    QComboBox *const cmbZiffe;   ///< The fee code.
    QComboBox *const cmbBezei;   ///< The description.
    DatePicker *const dtpDatu4;  ///< Mirrors the treatment date, out of sight.

signals:
    /// Asks for a desktop notification.
    void notify(const QString &caption, const QString &text, int iconId);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void gotFocus(QObject *control);
    void lostFocus(QObject *control);
    bool keyDown(QObject *control, int key);

    /// Normalises the treatment date, and announces one that lies in the future.
    void FDaKo();
    /// Keeps the day that is marked in the picker as the treatment day.
    void FDatu();
    void stepDate(int days);

    State &m_state;
};
