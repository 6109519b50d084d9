#include "catalogues/cataloguepane.h"

#include "catalogues/catalogue.h"
#include "catalogues/cataloguebars.h"
#include "catalogues/treatmentdays.h"
#include "controls/bars/commandbars.h"
#include "controls/basic/focus.h"
#include "controls/calendar/datepicker.h"
#include "controls/calendar/dates.h"
#include "controls/list/listview.h"
#include "platform/conversions.h"
#include "platform/errortrap.h"
#include "state/state.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int minimumPickerHeight = fromTwips(2000);
constexpr int minimumListHeight = 72; ///< The header and about two rows.
constexpr int notFoundIcon = 801;

int heightOf(const DatePicker *picker)
{
    return picker ? std::max(minimumPickerHeight, picker->minimumSizeHint().height()) : 0;
}

/// A frame that \a content fills, and scrolls in where the frame is too low for it.
QWidget *scrollingWhenLow(QWidget *content)
{
    auto *area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    area->setWidget(content);
    return area;
}

/// Lets pending events run, \a passes times, so that the list can follow a filter before its rows count.
void letListCatchUp(int passes)
{
    for (int pass = 0; pass < passes; ++pass)
        QCoreApplication::processEvents();
}

} // namespace

CataloguePane::CataloguePane(PanId id, State &state, const ImageManager &images, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_images(images)
    , m_catalogue(Catalogue::of(id))
    , m_options(state, m_catalogue)
{
    setObjectName(m_catalogue.name);
}

QSize CataloguePane::minimumSizeHint() const
{
    return {0, m_controls.bars ? m_controls.bars->minimumSizeHint().height() : 0};
}

void CataloguePane::showEvent(QShowEvent *event)
{
    // Qt has shown and laid out the children by now, and would get to new ones only later.
    controls();
    layout()->itemAt(0)->widget()->show();
    layout()->activate();
    QWidget::showEvent(event);
}

const CataloguePane::Controls &CataloguePane::controls()
{
    if (!m_controls.bars) {
        createControls();
        // A set-up that fails is left out, and the pane shows without it.
        const auto setUp = [this](const char *procedure, const auto &step) {
            ErrorTrap(procedure, m_state.blnGlDbug)(step);
        };
        setUp("FKonf", [&] { FKonf(m_options, *m_controls.list, m_controls.picker); });
        setUp("FDaKo", [&] { FDaKo(m_state, m_catalogue, *m_controls.bars); });
        setUp("FSpal", [&] { FSpal(m_options, m_catalogue, *m_controls.list); });
        // Only now, so that the picker's first selection doesn't replace the treatment days.
        connectControls();
    }
    return m_controls;
}

void CataloguePane::createControls()
{
    auto &[bars, list, picker] = m_controls;

    bars = new CommandBars(Bars::Host::Pane, this);
    bars->setObjectName("comBar02");
    bars->setImageManager(&m_images);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(scrollingWhenLow(bars));

    auto *client = new QWidget(bars);
    bars->setClientWidget(client);

    // Tab visits the two in the order in which they are made.
    const bool listFirst = m_catalogue.has(Catalogue::ListFirst);
    if (listFirst)
        list = new ListView(client);
    if (!m_catalogue.has(Catalogue::Appointments)) {
        picker = new DatePicker(client);
        picker->setObjectName("dtpDatu1");
        picker->setAccessibleName("Behandlungstage");
    }
    if (!listFirst)
        list = new ListView(client);
    list->setObjectName("repCont7");
    list->setTitle(m_catalogue.entries->caption);
    list->setImageManager(&m_images);
    client->setMinimumHeight(heightOf(picker) + minimumListHeight);
}

void CataloguePane::connectControls()
{
    const auto &[bars, list, picker] = m_controls;

    bars->clientWidget()->installEventFilter(this);
    connect(bars, &CommandBars::executed, this, [this](int id) {
        if (!m_state.blnBeschf && id == CmdId::TabWechsel)
            FTabu();
    });

    if (!m_options.multipleSelection)
        connect(list, &ListView::rowDoubleClicked, this, &CataloguePane::FWahl);
    if (!m_catalogue.has(Catalogue::Unshaded)) {
        list->setItemStyler([&state = m_state](const ListRow &row, int, ItemStyle &style) {
            if (state.blnKatMkr && row.index % 2 == 0)
                style.back = toColor(state.lngFarZei);
        });
    }

    if (picker) {
        picker->setDayHook(treatmentDayHook(m_state));
        connect(picker, &DatePicker::selectionChanged, this, [this] {
            if (!m_state.blnPanAuf)
                FDatu();
        });
    }
}

bool CataloguePane::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && !m_state.blnPanAuf)
        FPosi();
    return QWidget::eventFilter(watched, event);
}

void CataloguePane::FPosi()
{
    const QSize area = comBar02().clientWidget()->size();
    const int listTop = heightOf(dtpDatu1());
    if (dtpDatu1())
        dtpDatu1()->setGeometry(0, 0, area.width(), listTop);
    repCont7().setGeometry(0, listTop, area.width(), area.height() - listTop);
}

void CataloguePane::FTabu()
{
    if (const auto tab = selectedTab())
        emit tabChosen(*tab);
}

void CataloguePane::FWahl(int row)
{
    if (const auto tab = selectedTab())
        emit entryChosen(*tab, row);
}

void CataloguePane::FDatu()
{
    const QList<QDate> days = dtpDatu1()->selectedDays();
    m_state.datBehTag = days.isEmpty() ? QList{Dates::today()} : days;
}

void CataloguePane::FSuLe(const QString &letter, int commandId)
{
    const ErrorTrap trap("FSuLe", m_state.blnGlDbug);
    trap([&] { comBar02().actionTable().setChecked(commandId, true); });
    if (typSuFil *filter = selectedFilter())
        *filter = {typSuFil::InitialLetter, letter};
    letListCatchUp(2);
    trap([&] { focusListOrNotify(); });
}

void CataloguePane::FSuGr()
{
    const ErrorTrap trap("FSuGr", m_state.blnGlDbug);
    if (typSuFil *filter = selectedFilter())
        filter->kind = typSuFil::Group;
    if (m_catalogue.has(Catalogue::GroupPauses))
        letListCatchUp(2);
    trap([&] { focusListOrNotify(); });
}

void CataloguePane::FSuch()
{
    const ErrorTrap trap("FSuch", m_state.blnGlDbug);
    typSuFil *filter = selectedFilter();
    if (!filter)
        return;
    const bool chains = selectedTab() == TabId::Ketten;
    BarControl &field = comBar02().control(chains ? KatCmd::SearchChains : KatCmd::SearchEntries);
    *filter = {typSuFil::Term, field.text()};
    letListCatchUp(1);

    if (repCont7().rowCount() > 0) {
        trap([&] { focusList(); });
        return;
    }
    field.setText({});
    const Catalogue::Tab &tab = chains ? *m_catalogue.chains : *m_catalogue.entries;
    emit notify(tab.notFoundCaption, tab.notFoundText, notFoundIcon);
}

void CataloguePane::FSuAu()
{
    const ErrorTrap trap("FSuAu", m_state.blnGlDbug);
    if (typSuFil *filter = selectedFilter())
        *filter = udtSuLeer;
    letListCatchUp(2);
    trap([&] { focusList(); });
}

void CataloguePane::FZeit(GivesWay which)
{
    const ErrorTrap trap("FZeit", m_state.blnGlDbug);
    trap([&] {
        BarControl &start = comBar02().control(KatCmd::StartTime);
        BarControl &end = comBar02().control(KatCmd::EndTime);
        if (start.currentIndex() < end.currentIndex() || (which != GivesWay::End && which != GivesWay::Start))
            return;
        // At either end of the day the other time has to move as well.
        const int wanted = which == GivesWay::End ? start.currentIndex() : end.currentIndex() - 1;
        const int first = std::clamp(wanted, 0, int(start.items().size()) - 2);
        start.setCurrentIndex(first);
        end.setCurrentIndex(first + 1);
    });
}

std::optional<TabId> CataloguePane::selectedTab()
{
    const std::optional<int> id = comBar02().ribbon().selectedTab();
    return id ? std::optional(TabId(*id)) : std::nullopt;
}

/// The filter record of the selected tab; null while none is selected.
typSuFil *CataloguePane::selectedFilter()
{
    const auto tab = selectedTab();
    if (!tab)
        return nullptr;
    return tab == TabId::Ketten ? &m_state.udtSuKett : &m_state.udtSuEint;
}

void CataloguePane::focusList()
{
    if (!focusInto(repCont7()))
        throw Error(Error::InvalidArgument,
                    "Die Liste wird nicht angezeigt und kann den Fokus nicht erhalten.");
}

void CataloguePane::focusListOrNotify()
{
    if (repCont7().rowCount() > 0)
        focusList();
    else
        emit notify("Eintrag nicht gefunden", "Die von Ihnen gesuchte Eintrag, konnte nicht gefunden werden",
                    notFoundIcon);
}
