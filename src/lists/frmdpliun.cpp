#include "lists/frmdpliun.h"

#include "controls/list/listview.h"
#include "lists/plainenter.h"
#include "lists/rowstyles.h"

frmDPLiUn::frmDPLiUn(const State &state, QWidget *parent)
    : QWidget(parent)
    , repCont3(new ListView(this))
    , repCont5(new ListView(this))
{
    setObjectName("frmDPLiUn");
    repCont3->setTitle("Rechnungen des Patienten");
    repCont5->setTitle("Belege, Berichte oder Aufträge");

    repCont3->setObjectName("repCont3");
    repCont3->setItemStyler(RowStyles::invoices(state, 9, 10));
    repCont3->setKeyFilter(isPlainEnter);
    repCont3->hide();

    repCont5->setObjectName("repCont5");
    repCont5->setItemStyler(RowStyles::stripes(state));
    repCont5->hide();
}

void frmDPLiUn::resizeEvent(QResizeEvent *)
{
    repCont3->setGeometry(rect());
    repCont5->setGeometry(rect());
}
