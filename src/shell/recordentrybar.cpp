#include "shell/recordentrybar.h"

#include "catalogues/treatmentdays.h"
#include "controls/basic/updown.h"
#include "controls/basic/widgets.h"
#include "controls/calendar/datepicker.h"
#include "controls/calendar/dates.h"
#include "platform/conversions.h"
#include "state/state.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace {

constexpr int futureDateIcon = 803;

} // namespace

RecordEntryBar::RecordEntryBar(State &state, QWidget *parent)
    : QWidget(parent)
    , txtDatu1(make<QLineEdit>("txtDatu1", this))
    , UpDown1(make<UpDown>("UpDown1", "Einen Tag später", "Einen Tag früher", this))
    , btnDatu1(make<QToolButton>("btnDatu1", this))
    , cmbTypen(make<QComboBox>("cmbTypen", this))
    , cmbZiffe(make<QComboBox>("cmbZiffe", this))
    , cmbBezei(make<QComboBox>("cmbBezei", this))
    , dtpDatu4(makeHidden<DatePicker>("dtpDatu4", this))
    , m_state(state)
{
    setAutoFillBackground(true);

    const int digit = fontMetrics().horizontalAdvance('0');
    txtDatu1->setAccessibleName("Behandlungstag");
    txtDatu1->setFixedWidth(fontMetrics().horizontalAdvance(dateText(QDate(2000, 12, 28))) + 2 * digit);
    btnDatu1->setToolTip("Öffnet den Auswahlkalender");
    btnDatu1->setAccessibleName(btnDatu1->toolTip());

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(3);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(txtDatu1);
    layout->addWidget(UpDown1);
    layout->addWidget(btnDatu1);

    const auto addCombo = [&](QComboBox *combo, const QString &name) {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setAccessibleName(name);
        // Where the bar is short, these give way to the date.
        combo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        layout->addWidget(combo, 1);
    };
    addCombo(cmbTypen, "Eintragstyp");
    addCombo(cmbZiffe, "Ziffer");
    addCombo(cmbBezei, "Bezeichnung");
    cmbTypen->setMaximumWidth(7 * digit);
    cmbZiffe->setMaximumWidth(10 * digit);

    dtpDatu4->setDayHook(treatmentDayHook(state));

    txtDatu1->installEventFilter(this);
    cmbZiffe->installEventFilter(this);
    cmbBezei->installEventFilter(this);
    connect(UpDown1, &UpDown::upClicked, this, [this] { stepDate(1); });
    connect(UpDown1, &UpDown::downClicked, this, [this] { stepDate(-1); });
    connect(dtpDatu4, &DatePicker::selectionChanged, this, &RecordEntryBar::FDatu);
}

bool RecordEntryBar::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress)
        return keyDown(watched, static_cast<QKeyEvent *>(event)->key());
    if (type == QEvent::FocusIn && movesBetweenControls(*static_cast<QFocusEvent *>(event)))
        gotFocus(watched);
    if (type == QEvent::FocusOut && movesBetweenControls(*static_cast<QFocusEvent *>(event)))
        lostFocus(watched);
    return false;
}

void RecordEntryBar::gotFocus(QObject *control)
{
    if (control == txtDatu1) {
        // Backwards, so that the day stays in view before a time.
        const auto selectAll = [this] {
            txtDatu1->end(false);
            txtDatu1->home(true);
        };
        // Queued, or the click that brings the focus would clear the selection again.
        QMetaObject::invokeMethod(txtDatu1, selectAll, Qt::QueuedConnection);
    } else if (!m_state.blnBeschf) {
        cmbZiffe->clearEditText();
        cmbBezei->clearEditText();
    }
}

void RecordEntryBar::lostFocus(QObject *control)
{
    if (m_state.blnBeschf)
        return;
    if (auto *combo = qobject_cast<QComboBox *>(control))
        combo->clearEditText();
    else
        FDaKo();
}

bool RecordEntryBar::keyDown(QObject *control, int key)
{
    if (control == txtDatu1 && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
        cmbTypen->setFocus(Qt::TabFocusReason);
        return true;
    }
    // While the list is open it has the keyboard, so the key arrives here only when it is closed.
    if (control == cmbBezei && key == Qt::Key_Down) {
        cmbBezei->showPopup();
        return true;
    }
    return false;
}

void RecordEntryBar::FDaKo()
{
    const std::optional<QDateTime> date = toDate(txtDatu1->text());
    if (!date)
        return;

    const QString text = dateText(*date);
    const QDate day = date->date();
    setTextFromStart(*txtDatu1, text);
    dtpDatu4->ensureVisible(day.addDays(-30));
    dtpDatu4->setCurrentDate(day);
    dtpDatu4->selectRange(day, day);

    if (day > Dates::today()) {
        emit notify(text + " liegt in der Zukunft!", "Der Behandlungstag " + text + " liegt in der Zukunft",
                    futureDateIcon);
    }
}

void RecordEntryBar::FDatu()
{
    if (const QList<QDate> days = dtpDatu4->selectedDays(); !m_state.blnBeschf && !days.isEmpty())
        m_state.datBehTag = {days.first()};
}

void RecordEntryBar::stepDate(int days)
{
    // A step out of the days that the field reads would leave it a date that no further step could take.
    const QDateTime stepped = toDate(txtDatu1->text()).value_or(QDateTime()).addDays(days);
    if (isReadableDay(stepped.date()))
        setTextFromStart(*txtDatu1, dateText(stepped));
}
