#pragma once

#include <QWidget>

class DatePicker;
class ImageManager;
class QLabel;
class TextField;
class TreeView;
struct State;

// The forms that the navigation bar shows above its items; those of the other four modules are empty.
// Trees, text fields and the picker start hidden, and the view shows them.

/// The Adresse module's form. A drop on a node of its tree makes that the current address group.
class frmSC_Adresse : public QWidget
{
public:
    frmSC_Adresse(State &state, const ImageManager &imgManag, QWidget *parent = nullptr);

    TreeView *const trvList1; ///< The address groups.

private:
    void Form_OLEDragDrop(const QPoint &position);

    State &m_state;
};

/// The Kataloge module's form.
class frmSC_Kataloge : public QWidget
{
public:
    frmSC_Kataloge(const State &state, const ImageManager &imgManag, QWidget *parent = nullptr);

    TreeView *const trvList2; ///< The catalogue groups.

private:
    void trvList2_MouseUp();

    const State &m_state;
};

/// The Patient module's form: a picture and a label above two text fields.
class frmSC_Patient : public QWidget
{
public:
    explicit frmSC_Patient(QWidget *parent = nullptr);

    QLabel *const picBild1;    ///< The patient's picture.
    QLabel *const picBild2;    ///< A second one, which covers the first.
    QLabel *const lblDeta5;    ///< The text beside them.
    TextField *const txtDeta4; ///< The upper field.
    TextField *const txtDeta2; ///< The lower field.

protected:
    void resizeEvent(QResizeEvent *event) override;
};

/// The Termin module's form. The view shows one of its two controls.
class frmSC_Termin : public QWidget
{
public:
    explicit frmSC_Termin(QWidget *parent = nullptr);

    DatePicker *const dtpDatu7; ///< The month picker.
    QWidget *const frmRahm1;    ///< The frame that takes its place beside the appointment list.

protected:
    void resizeEvent(QResizeEvent *event) override;
};
