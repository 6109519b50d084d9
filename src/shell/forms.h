#pragma once

#include "lists/lists.h"
#include "panes/sinit.h"
#include "state/ids.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>

class frmDPLiUn;
class frmDPTask;
class frmMain;
class frmSC_Adresse;
class frmSC_Kataloge;
class frmSC_Patient;
class frmSC_Termin;

/// The forms of one running program. Each exists once and is created when it is first asked for.
class Forms
{
public:
    explicit Forms(State &state);
    /// Unloads the forms in their fixed order, the main window last.
    ~Forms();

    frmMain &mainWindow();

    /// The form that a docking pane hosts.
    QWidget &form(PanId pane);
    frmDPLiUn &listPane();
    frmDPTask &navigationPane();

    /// The form that the navigation bar shows for a module.
    QWidget &form(ShtId module);
    frmSC_Adresse &adresse();
    frmSC_Patient &patient();
    frmSC_Termin &termin();
    frmSC_Kataloge &kataloge();

    // What the set-ups of the lower layers work on.
    Lists lists();
    LookControls lookControls();

private:
    Q_DISABLE_COPY_MOVE(Forms)

    QWidget *create(PanId pane);
    QWidget *create(ShtId module);

    State &m_state;
    std::unique_ptr<frmMain> m_mainWindow;
    std::map<PanId, QPointer<QWidget>> m_paneForms;
    std::map<ShtId, QPointer<QWidget>> m_moduleForms;
};
