#include "shell/forms.h"

#include "catalogues/cataloguepane.h"
#include "controls/bars/commandbars.h"
#include "controls/basic/textfield.h"
#include "lists/frmdpliun.h"
#include "panes/textpanes.h"
#include "shell/frmdptask.h"
#include "shell/frmmain.h"
#include "shell/moduleforms.h"
#include "shell/recordentrybar.h"
#include "shell/spopu.h"
#include "shell/viewswitch.h"
#include "state/state.h"

#include <QLabel>

namespace {

using enum PanId;
using enum ShtId;

constexpr ShtId moduleUnloadOrder[] = {Adresse, Finanz, Kataloge, Patient, Termin, Start, Labor, Texte};
constexpr PanId paneUnloadOrder[] = {PanKatAE, PanKatDE, PanKatGE, PanKatBE, PanKatME, PanKatRE, PanKatLE,
                                     PanKatPE, PanKatTE, PanLiUn,  PanTask,  PanTop1,  PanTop2,  PanTop3};

QWidget *emptyForm(const char *name)
{
    auto *form = new QWidget;
    form->setObjectName(name);
    return form;
}

} // namespace

Forms::Forms(State &state)
    : m_state(state)
{}

Forms::~Forms()
{
    // The focus moves from form to form as they go, and no handler may act on that.
    m_state.blnBeschf = true;
    for (const ShtId module : moduleUnloadOrder)
        delete m_moduleForms[module];
    for (const PanId pane : paneUnloadOrder)
        delete m_paneForms[pane];
}

frmMain &Forms::mainWindow()
{
    if (!m_mainWindow)
        m_mainWindow = std::make_unique<frmMain>(m_state, *this);
    return *m_mainWindow;
}

QWidget &Forms::form(PanId pane)
{
    QPointer<QWidget> &instance = m_paneForms[pane];
    if (!instance)
        instance = create(pane);
    return *instance;
}

QWidget &Forms::form(ShtId module)
{
    QPointer<QWidget> &instance = m_moduleForms[module];
    if (!instance)
        instance = create(module);
    return *instance;
}

QWidget *Forms::create(PanId pane)
{
    switch (pane) {
    case PanLiUn:
        return new frmDPLiUn(m_state);
    case PanTop1:
        return new frmDPTop1(m_state);
    case PanTop2:
        return new frmDPTop2(m_state);
    case PanTop3:
        return new frmDPTop3(m_state);
    case PanTask: {
        auto *navigation = new frmDPTask(m_state);
        QObject::connect(navigation, &frmDPTask::moduleChosen, navigation,
                         [this](ShtId module) { STaSe(m_state, *this, module, false); });
        return navigation;
    }
    default:
        auto *catalogue = new CataloguePane(pane, m_state, *mainWindow().imgManag);
        QObject::connect(catalogue, &CataloguePane::notify, catalogue,
                         [this](const QString &caption, const QString &text, int iconId) {
                             SPopu(m_state, mainWindow(), caption, text, iconId);
                         });
        return catalogue;
    }
}

QWidget *Forms::create(ShtId module)
{
    switch (module) {
    case Start:
        return emptyForm("frmSC_Start");
    case Adresse:
        return new frmSC_Adresse(m_state, *mainWindow().imgManag);
    case Patient:
        return new frmSC_Patient;
    case Finanz:
        return emptyForm("frmSC_Finanz");
    case Termin:
        return new frmSC_Termin;
    case Labor:
        return emptyForm("frmSC_Labor");
    case Texte:
        return emptyForm("frmSC_Texte");
    case Kataloge:
        return new frmSC_Kataloge(m_state, *mainWindow().imgManag);
    }
    Q_UNREACHABLE();
}

frmDPLiUn &Forms::listPane()
{
    return static_cast<frmDPLiUn &>(form(PanLiUn));
}

frmDPTask &Forms::navigationPane()
{
    return static_cast<frmDPTask &>(form(PanTask));
}

frmSC_Adresse &Forms::adresse()
{
    return static_cast<frmSC_Adresse &>(form(Adresse));
}

frmSC_Patient &Forms::patient()
{
    return static_cast<frmSC_Patient &>(form(Patient));
}

frmSC_Termin &Forms::termin()
{
    return static_cast<frmSC_Termin &>(form(Termin));
}

frmSC_Kataloge &Forms::kataloge()
{
    return static_cast<frmSC_Kataloge &>(form(Kataloge));
}

Lists Forms::lists()
{
    const frmMain &window = mainWindow();
    return {*window.repCont1,     *window.repCont2, *listPane().repCont3, *window.repCont4,
            *listPane().repCont5, *window.repCont6, *window.repCont8};
}

LookControls Forms::lookControls()
{
    const frmMain &window = mainWindow();
    const RecordEntryBar &entryBar = *window.frmRahm1;
    const auto &top1 = static_cast<frmDPTop1 &>(form(PanTop1));
    const auto &top2 = static_cast<frmDPTop2 &>(form(PanTop2));
    const auto &top3 = static_cast<frmDPTop3 &>(form(PanTop3));
    const Lists all = lists();
    return {.repCont1 = all.repCont1,
            .repCont2 = all.repCont2,
            .repCont3 = all.repCont3,
            .repCont4 = all.repCont4,
            .repCont5 = all.repCont5,
            .repCont6 = all.repCont6,
            .repCont8 = all.repCont8,
            .calCont1 = *window.calCont1,
            .dtpDatu4 = *entryBar.dtpDatu4,
            .cmbTypen = *entryBar.cmbTypen,
            .cmbZiffe = *entryBar.cmbZiffe,
            .cmbBezei = *entryBar.cmbBezei,
            .imgManag = *window.imgManag,
            .objAktion = window.comBar01->actionTable(),
            .textFields = {top2.txtDeta1, patient().txtDeta2, top2.txtDeta3, patient().txtDeta4,
                           top1.txtDeta6, top3.txtDeta8, patient().lblDeta5}};
}
