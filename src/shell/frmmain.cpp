#include "shell/frmmain.h"

#include "commands/commands.h"
#include "controls/bars/commandbars.h"
#include "controls/basic/focus.h"
#include "controls/basic/notification.h"
#include "controls/basic/widgets.h"
#include "controls/calendar/calendarview.h"
#include "controls/images/imagemanager.h"
#include "controls/list/listview.h"
#include "controls/theme/theme.h"
#include "panes/sgrla.h"
#include "panes/slayo.h"
#include "platform/conversions.h"
#include "platform/errortrap.h"
#include "settings/basreg.h"
#include "settings/baswindow.h"
#include "settings/clsfenster.h"
#include "settings/switching.h"
#include "shell/forms.h"
#include "shell/frames.h"
#include "shell/recordentrybar.h"
#include "shell/spopu.h"
#include "shell/viewswitch.h"
#include "shell/viewtable.h"

#include <QCloseEvent>
#include <QPainter>

namespace {

/// A window that is no larger than this keeps the rectangle that was saved before.
constexpr QSize tooSmallToSave(640, 450);
constexpr QSize smallestWindow(480, 360);

/// The ground of the main area.
class Workspace : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), Theme::color(Theme::Role::Workspace));
    }
};

} // namespace

frmMain::frmMain(State &state, Forms &forms)
    : imgManag(make<ImageManager>("imgManag", this))
    , comBar01(make<CommandBars>("comBar01", this))
    , dcpDoc01(make<DockingManager>("dcpDoc01", comBar01))
    , mainArea(make<Workspace>("mainArea", dcpDoc01))
    , frmRahm1(makeHidden<RecordEntryBar>("frmRahm1", state, mainArea))
    , repCont1(makeHidden<ListView>("repCont1", mainArea))
    , repCont2(makeHidden<ListView>("repCont2", mainArea))
    , repCont4(makeHidden<ListView>("repCont4", mainArea))
    , repCont6(makeHidden<ListView>("repCont6", mainArea))
    , repCont8(makeHidden<ListView>("repCont8", mainArea))
    , calCont1(makeHidden<CalendarView>("calCont1", mainArea))
    , frmRahm2(makeHidden<InvoiceTotals>("frmRahm2", mainArea))
    , frmRahm3(makeHidden<DocumentsFrame>("frmRahm3", mainArea))
    , frmRahm4(makeHidden<PrintedFormFrame>("frmRahm4", mainArea))
    , frmRahm5(makeHidden<QWidget>("frmRahm5", mainArea))
    , popCont1(make<Notification>("popCont1", this))
    , popCont2(make<Notification>("popCont2", this))
    , popCont3(make<Notification>("popCont3", this))
    , m_state(state)
    , m_forms(forms)
{
    setObjectName("frmMain");
    setWindowTitle("Praxis");
    setMinimumSize(smallestWindow);

    setCentralWidget(comBar01);
    dcpDoc01->setCentralWidget(mainArea);
    mainArea->installEventFilter(this);

    repCont1->setTitle("Posten, Buchungen oder Termine");
    repCont2->setTitle("Adressen");
    repCont4->setTitle("Rechnungen");
    repCont6->setTitle("Einträge");
    repCont8->setTitle("Katalog");

    connect(comBar01, &CommandBars::executed, this, &frmMain::comBar01_Execute);
    connect(dcpDoc01, &DockingManager::paneAction, this, &frmMain::dcpDoc01_PaneAction);
    connect(calCont1, &CalendarView::mousePressed, this, &frmMain::selectAppointmentAt);
    connect(frmRahm1, &RecordEntryBar::notify, this,
            [this](const QString &caption, const QString &text, int iconId) {
                SPopu(m_state, *this, caption, text, iconId);
            });
    for (Notification *notification : notifications()) {
        connect(notification, &Notification::itemClicked, notification, [notification](int id) {
            if (id == toInt(PopId::CloseButton))
                notification->close();
        });
    }
}

void frmMain::SPosi()
{
    const View *view = findView(m_state.lngAktAns);
    if (isMinimized() || !view)
        return;

    QRect free = mainArea->rect();
    if (view->shows(View::EntryBar)) {
        const int top = std::max(fromTwips(400), frmRahm1->sizeHint().height());
        const int bottom = std::max(fromTwips(460), frmRahm2->sizeHint().height());
        const int between = std::max(0, free.height() - top - bottom);
        frmRahm1->setGeometry(0, 0, free.width(), top);
        frmRahm2->setGeometry(0, top + between, free.width(), bottom);
        free.setRect(0, top, free.width(), between);
    }

    for (const ViewControl &control : viewControls(m_forms)) {
        if (control.fills && view->shows(control.flag))
            control.widget->setGeometry(free);
    }
}

void frmMain::saveLayout()
{
    SSpSav(m_state, m_forms.lists(), *dcpDoc01, columnsOf(m_state.lngAktAns));
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mainArea && event->type() == QEvent::Resize && !m_state.blnBeschf)
        SPosi();
    return false;
}

bool frmMain::focusNextPrevChild(bool next)
{
    return focusNextStop(*this, next);
}

void frmMain::changeEvent(QEvent *event)
{
    const bool isActivated = event->type() == QEvent::ActivationChange && isActiveWindow();
    if (isActivated || event->type() == QEvent::WindowStateChange)
        SPosi();
    if (isActivated && !canTakeFocus(focusWidget()))
        focusInto(*comBar01);
    QMainWindow::changeEvent(event);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    FClos();
    WindowTime(m_state, 1);
    WindowTime(m_state, 3);
    for (Notification *notification : notifications())
        notification->close();
    // The forms go with the program, not here: one of them may be in the middle of an event.
    m_state.blnBeschf = true;
    event->accept();
    emit closed();
}

void frmMain::comBar01_Execute(int id)
{
    if (m_state.blnBeschf)
        return;
    if (id == CmdId::TabWechsel)
        FTabu();
    else
        FComm(id);
}

void frmMain::FTabu()
{
    const Switching guard(m_state, *this);
    if (const std::optional<int> tab = comBar01->ribbon().selectedTab()) {
        m_state.lngAktAns = TabId{*tab};
        if (TabId *lastView = m_state.lastView(m_state.lngAktMod))
            *lastView = m_state.lngAktAns;
    }
    SButt(m_state, m_forms);
    m_state.strLetAns = QString::number(toInt(m_state.lngAktAns));
}

void frmMain::FComm(int id)
{
    const Command *command = findCommand(id);
    switch (command ? command->handler : Handler::None) {
    case Handler::None:
        break;
    case Handler::DisplayToggle:
        SGrLa(m_state, m_forms.lookControls(), command->displayOption,
              wrapColumns(m_forms.lists(), columnsOf(m_state.lngAktAns)));
        break;
    case Handler::SaveLayout:
        saveLayout();
        break;
    case Handler::Scheme:
        SLayo(m_state, *this, comBar01->actionTable(), command->scheme);
        break;
    }
}

void frmMain::dcpDoc01_PaneAction(DockingManager::Action action, int paneId)
{
    if (m_state.blnBeschf)
        return;

    const View *view = findView(m_state.lngAktAns);
    if (action == DockingManager::Action::Expanded) {
        if (view && view->frontPane)
            m_state.*view->frontPane = PanId{paneId};
        return;
    }

    if (view && view->paneFlag.variable) {
        const bool autoHidden = action == DockingManager::Action::Unpinned;
        m_state.*view->paneFlag.variable = autoHidden;
        const ErrorTrap trap("dcpDoc01_PaneAction", m_state.blnGlDbug);
        trap([&] { IniWrSt(m_state.strIniPfa, "GUI", view->paneFlag.key, booleanText(autoHidden)); });
    }
    saveLayout();
}

void frmMain::selectAppointmentAt(const QPoint &position)
{
    if (const std::optional<int> appointment = calCont1->hitTest(position).appointment)
        calCont1->selectAppointment(*appointment);
}

void frmMain::FClos()
{
    clsFenster placement(this);
    placement.FenSav();

    const auto write = [this](const QString &section, const QString &key, int value) {
        IniWrSt(m_state.strIniPfa, section, key, QString::number(value));
    };
    const auto writeAll = [&] {
        write("GUI", "FenMax", placement.FeSta);
        if (placement.FeSta == clsFenster::Normal && placement.FeBre > tooSmallToSave.width()
            && placement.FeHoh > tooSmallToSave.height()) {
            write("GUI", "FenLin", placement.FeLin);
            write("GUI", "FenObe", placement.FeObn);
            write("GUI", "FenBre", placement.FeBre);
            write("GUI", "FenHoh", placement.FeHoh);
        }
        write("System", "LasSht", toInt(m_state.lngAktMod));
        for (int position = 0; const TabId *view : m_state.lastViews())
            write("System", QString("LasTa%1").arg(position++), toInt(*view));
    };
    const ErrorTrap trap("FClos", m_state.blnGlDbug);
    trap([&] { writeTogether(m_state.strIniPfa, writeAll); });
}
