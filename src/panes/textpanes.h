#pragma once

#include "controls/basic/textfield.h"

#include <QWidget>

struct State;

// The forms of the three text panes. Typing or pasting in their fields sets State::blnGeaend.

/// The text pane of Patientenrechnung.
class frmDPTop1 : public QWidget
{
    Q_OBJECT

public:
    explicit frmDPTop1(State &state, QWidget *parent = nullptr);

    TextField *const txtDeta6; ///< Fills the form, and takes no drops.
    QWidget *const txtDeta7;   ///< A spare field, never shown.

protected:
    void resizeEvent(QResizeEvent *event) override;
};

/// The text pane of Krankenblatt.
class frmDPTop2 : public QWidget
{
    Q_OBJECT

public:
    explicit frmDPTop2(State &state, QWidget *parent = nullptr);

    TextField *const txtDeta1; ///< The left half.
    TextField *const txtDeta3; ///< The right half, where Ctrl+V appends.

protected:
    void resizeEvent(QResizeEvent *event) override;
};

/// The text pane of Laborberichte.
class frmDPTop3 : public QWidget
{
    Q_OBJECT

public:
    explicit frmDPTop3(State &state, QWidget *parent = nullptr);

    TextField *const txtDeta8; ///< Fills the form.

protected:
    void resizeEvent(QResizeEvent *event) override;
};
