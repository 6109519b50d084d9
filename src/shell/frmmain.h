#pragma once

#include "controls/docking/dockingmanager.h"

#include <QMainWindow>

#include <array>

class CalendarView;
class CommandBars;
class Forms;
class ImageManager;
class ListView;
class Notification;
class PrintedFormFrame;
class RecordEntryBar;
struct State;

/// The main window: the command bars around the docking panes around the main area. It dispatches the
/// commands that have a handler, lays out the main area and, when it closes, saves where the user was.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    frmMain(State &state, Forms &forms);

    ImageManager *const imgManag;   ///< The pictures.
    CommandBars *const comBar01;    ///< Ribbon, toolbars, status bar, keys and actions.
    DockingManager *const dcpDoc01; ///< The docking panes.
    QWidget *const mainArea;        ///< What the bars and panes leave free.

    // The controls of the main area. They start hidden; the view shows them.
    RecordEntryBar *const frmRahm1;   ///< Above a patient's invoice positions.
    ListView *const repCont1;         ///< Open items, bookings or appointments.
    ListView *const repCont2;         ///< Addresses.
    ListView *const repCont4;         ///< Invoices.
    ListView *const repCont6;         ///< The record list.
    ListView *const repCont8;         ///< Catalogue groups.
    CalendarView *const calCont1;     ///< The appointment calendar.
    QWidget *const frmRahm2;          ///< The invoice totals.
    QWidget *const frmRahm3;          ///< The pictures of Dokumente.
    PrintedFormFrame *const frmRahm4; ///< The fields of Belege.
    QWidget *const frmRahm5;          ///< An empty frame that no view shows.

    /// The notifications, from the lowest slot up.
    Notification *const popCont1, *const popCont2, *const popCont3;
    std::array<Notification *, 3> notifications() const { return {popCont1, popCont2, popCont3}; }

    /// Lets the current view's controls fill the main area.
    void SPosi();
    /// Saves the layout of the panes and of the current view's list.
    void saveLayout();

signals:
    /// The user has closed the window, and the program is to end.
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void comBar01_Execute(int id);
    void dcpDoc01_PaneAction(DockingManager::Action action, int paneId);
    void selectAppointmentAt(const QPoint &position);

    /// Switches to the view of the ribbon tab that the user chose.
    void FTabu();
    /// Runs the command \a id, if it has a handler.
    void FComm(int id);
    /// Saves the placement, the current module and the last views.
    void FClos();

    State &m_state;
    Forms &m_forms;
};
