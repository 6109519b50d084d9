#include "controls/calendar/calendarview.h"

#include "controls/basic/widgets.h"
#include "controls/calendar/dates.h"
#include "controls/calendar/drawing.h"
#include "controls/calendar/monthsheet.h"
#include "controls/calendar/timesheet.h"
#include "controls/calendar/weeksheet.h"
#include "controls/theme/edges.h"
#include "controls/theme/theme.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

using Theme::Role;

namespace {

constexpr int titleBarMargin = 6;
constexpr int slotsPerWheelStep = 2;

} // namespace

CalendarView::CalendarView(QWidget *parent)
    : DateGrid(parent)
    , m_previousButton(Drawing::arrowButton(Qt::LeftArrow, "Zurück", this))
    , m_nextButton(Drawing::arrowButton(Qt::RightArrow, "Weiter", this))
    , m_todayButton(Drawing::flatButton("Heute", this))
    , m_scrollBar(new QScrollBar(Qt::Vertical, this))
    , m_minuteTimer(new QTimer(this))
{
    setAccessibleName("Terminkalender");
    m_todayButton->setAutoRaise(false);
    m_scrollBar->setAccessibleName("Uhrzeit");
    m_minuteTimer->setSingleShot(true);
    m_minuteTimer->setTimerType(Qt::PreciseTimer); // A coarse one may fire before the minute is full.

    connect(m_previousButton, &QAbstractButton::clicked, this, [this] { turnPage(-1); });
    connect(m_nextButton, &QAbstractButton::clicked, this, [this] { turnPage(1); });
    connect(m_todayButton, &QAbstractButton::clicked, this, [this] { goToDate(Dates::today()); });
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &CalendarView::scrollToSlot);
    connect(m_minuteTimer, &QTimer::timeout, this, [this] {
        update();
        awaitNextMinute();
    });

    goToDate(Dates::today());
}

void CalendarView::setKind(CalendarKind kind)
{
    if (kind == m_data.kind)
        return;
    m_data.kind = kind;
    goToDate(m_data.current.day);
}

void CalendarView::setOptions(const CalendarOptions &options)
{
    if (options == m_data.options)
        return;
    m_data.options = options;
    goToDate(m_data.current.day);
}

void CalendarView::goToDate(QDate day)
{
    if (!day.isValid())
        return;
    m_data.page = day;
    m_data.current.day = std::max(m_data.shownDay(day, -1), m_data.days().first());
    m_data.anchor = m_data.current;
    m_data.selectedAppointment.reset();
    refresh();
    announceCurrentItem();
}

void CalendarView::scrollToTime(QTime time)
{
    if (!time.isValid())
        return;
    m_data.current.index = CalendarSlot::indexAt(time);
    m_data.anchor = m_data.current;
    scrollToSlot(m_data.current.index);
}

QRect CalendarView::slotRect(const CalendarSlot &slot) const
{
    return sheet()->slotRect(slot);
}

void CalendarView::setAppointments(QList<Appointment> appointments)
{
    std::ranges::stable_sort(appointments, std::less(), &Appointment::start);
    m_data.appointments = std::move(appointments);
    m_data.selectedAppointment.reset();
    update();
}

void CalendarView::selectAppointment(int id)
{
    if (std::ranges::find(m_data.appointments, id, &Appointment::id) == m_data.appointments.end())
        return;
    m_data.selectedAppointment = id;
    update();
    announceCurrentItem();
}

CalendarHit CalendarView::hitTest(const QPoint &position) const
{
    const auto shown = sheet();
    CalendarHit hit{shown->slotAt(position), {}};
    for (const CalendarSheet::Entry &entry : shown->entries()) {
        if (entry.rect.contains(position))
            hit.appointment = entry.appointment->id;
    }
    return hit;
}

QList<DateGrid::Item> CalendarView::items() const
{
    const auto shown = sheet();
    QList<Item> items{{QAccessible::StaticText, m_data.title(), titleRect()}};
    for (const CalendarSheet::Heading &heading : shown->headings())
        items << Item{QAccessible::ColumnHeader, heading.text, heading.rect};

    const CalendarSlot slot = m_data.current;
    const QString time = m_data.hasTimeScale() ? ", " + Dates::timeText(slot.time()) : QString();
    const bool onSlot = !m_data.selectedAppointment;
    items << Item{QAccessible::Cell, Dates::longText(slot.day) + time, shown->slotRect(slot), onSlot, onSlot};

    for (const auto &[appointment, day, rect] : shown->entries()) {
        const QStringList name{appointment->subject, Dates::longText(day), appointment->timeText()};
        const bool selected = m_data.selectedAppointment == appointment->id;
        items << Item{QAccessible::ListItem, name.join(", "), rect, selected, selected};
    }
    return items;
}

void CalendarView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(Role::Base));
    sheet()->paint(painter, hasFocus());

    drawEdges(painter, titleBarRect(), Qt::BottomEdge, Theme::color(Role::Border));
    const QFont titleFont = sizedAfter(font(), font(), 1.5);
    painter.setFont(Drawing::fitted(titleFont, m_data.title(), titleRect().size()));
    painter.setPen(Theme::color(Role::Text));
    Drawing::elidedText(painter, titleRect(), m_data.title());
}

void CalendarView::resizeEvent(QResizeEvent *)
{
    refresh();
}

void CalendarView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        refresh();
    DateGrid::changeEvent(event);
}

void CalendarView::showEvent(QShowEvent *)
{
    refresh();
    awaitNextMinute();
}

void CalendarView::hideEvent(QHideEvent *)
{
    m_minuteTimer->stop();
}

void CalendarView::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))
        DateGrid::keyPressEvent(event);
    else if (key == Qt::Key_PageUp || key == Qt::Key_PageDown)
        turnPage(key == Qt::Key_PageUp ? -1 : 1);
    else if (key == Qt::Key_Space)
        selectNextAppointment();
    else if (const auto slot = sheet()->slotAfterKey(key))
        moveTo(*slot, event->modifiers().testFlag(Qt::ShiftModifier));
    else
        DateGrid::keyPressEvent(event);
}

void CalendarView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const CalendarHit hit = hitTest(event->pos());
        m_dragStart = hit.appointment ? std::nullopt : hit.slot;
        if (m_dragStart)
            moveTo(*m_dragStart, event->modifiers().testFlag(Qt::ShiftModifier));
    }
    emit mousePressed(event->pos());
}

void CalendarView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragStart && event->buttons().testFlag(Qt::LeftButton))
        dragTo(sheet()->slotAt(event->pos()));
}

void CalendarView::wheelEvent(QWheelEvent *event)
{
    const int steps = wheelSteps(*event);
    const bool plain = !event->modifiers() && qAbs(event->angleDelta().y()) >= qAbs(event->angleDelta().x());
    if (m_data.hasTimeScale() && plain && event->position().y() >= timeSheet().body().top())
        scrollToSlot(timeSheet().firstSlot() + steps * slotsPerWheelStep);
    else if (steps != 0)
        turnPage(steps);
}

QRect CalendarView::titleBarRect() const
{
    return {0, 0, width(), 2 * fontMetrics().height() + 2 * titleBarMargin + 1};
}

QRect CalendarView::titleRect() const
{
    return titleBarRect().adjusted(m_todayButton->geometry().right() + 2 * titleBarMargin, 0, -titleBarMargin,
                                   -1);
}

QRect CalendarView::sheetRect() const
{
    const int scrollBarWidth = m_data.hasTimeScale() ? m_scrollBar->sizeHint().width() : 0;
    return rect().adjusted(0, titleBarRect().height(), -scrollBarWidth, 0);
}

std::unique_ptr<CalendarSheet> CalendarView::sheet() const
{
    if (m_data.kind == CalendarKind::Week)
        return std::make_unique<WeekSheet>(m_data, sheetRect(), font());
    if (m_data.kind == CalendarKind::Month)
        return std::make_unique<MonthSheet>(m_data, sheetRect(), font());
    return std::make_unique<TimeSheet>(m_data, sheetRect(), font());
}

TimeSheet CalendarView::timeSheet() const
{
    return {m_data, sheetRect(), font()};
}

/// Brings the buttons, the scroll bar and the picture up to date.
void CalendarView::refresh()
{
    if (!isVisible())
        return;

    const int side = 2 * fontMetrics().height();
    m_previousButton->setGeometry(titleBarMargin, titleBarMargin, side, side);
    m_nextButton->setGeometry(titleBarMargin + side, titleBarMargin, side, side);
    m_todayButton->setGeometry(2 * titleBarMargin + 2 * side, titleBarMargin,
                               m_todayButton->sizeHint().width() + 2 * titleBarMargin, side);

    // A window that grows and shrinks again returns to the same hour, so the bar doesn't write back here.
    const QSignalBlocker blocker(m_scrollBar);
    const TimeSheet times = timeSheet();
    m_scrollBar->setGeometry(QRect(sheetRect().topRight() + QPoint(1, 0), rect().bottomRight()));
    m_scrollBar->setRange(0, CalendarSlot::perDay - times.slotCount());
    m_scrollBar->setPageStep(times.slotCount());
    m_scrollBar->setValue(times.firstSlot());
    m_scrollBar->setVisible(m_data.hasTimeScale());
    update();
}

void CalendarView::turnPage(int pages)
{
    // In a month, the current day may be one of the neighbouring months'.
    const bool onPage =
        m_data.kind != CalendarKind::Month || m_data.current.day.month() == m_data.page.month();
    goToDate(m_data.paged(onPage ? m_data.current.day : m_data.page, pages));
}

void CalendarView::scrollToSlot(int index)
{
    m_data.topSlot = index;
    refresh();
}

/// Makes \a slot the current one and brings it into view.
void CalendarView::moveTo(const CalendarSlot &slot, bool extend)
{
    m_data.current = slot;
    if (!extend)
        m_data.anchor = slot;
    m_data.selectedAppointment.reset();

    if (!m_data.days().contains(slot.day))
        m_data.page = slot.day;
    if (m_data.hasTimeScale()) {
        const TimeSheet times = timeSheet();
        m_data.topSlot = std::clamp(times.firstSlot(), slot.index + 1 - times.slotCount(), slot.index);
    }
    refresh();
    announceCurrentItem();
}

void CalendarView::dragTo(const std::optional<CalendarSlot> &slot)
{
    if (slot && slot != m_data.current)
        moveTo(*slot, true);
}

void CalendarView::selectNextAppointment()
{
    const auto shown = sheet();
    const QRect slot = shown->slotRect(m_data.current);
    QList<int> ids;
    for (const CalendarSheet::Entry &entry : shown->entries()) {
        if (entry.rect.intersects(slot))
            ids << entry.appointment->id;
    }
    if (ids.isEmpty())
        return;
    const qsizetype selected = m_data.selectedAppointment ? ids.indexOf(*m_data.selectedAppointment) : -1;
    selectAppointment(ids[(selected + 1) % ids.size()]);
}

void CalendarView::awaitNextMinute()
{
    m_data.now = Dates::now();
    constexpr int minute = 60'000;
    constexpr int leeway = 50;
    m_minuteTimer->start(minute - QTime::currentTime().msecsSinceStartOfDay() % minute + leeway);
}
