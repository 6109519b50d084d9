#pragma once

#include <QWidget>

class ListView;
struct State;

/// The form of the list pane: two lists that both fill it. They start hidden; the view shows one or none.
class frmDPLiUn : public QWidget
{
    Q_OBJECT

public:
    explicit frmDPLiUn(const State &state, QWidget *parent = nullptr);

    ListView *const repCont3; ///< The patient's invoices.
    ListView *const repCont5; ///< Laboratory reports, laboratory orders or the patient's forms.

protected:
    void resizeEvent(QResizeEvent *event) override;
};
