#include "controls/calendar/datepicker.h"

#include "controls/calendar/dates.h"
#include "controls/calendar/drawing.h"
#include "controls/calendar/monthgrid.h"
#include "controls/theme/edges.h"
#include "controls/theme/theme.h"

#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

using Drawing::fitted;
using Theme::Role;

namespace {

constexpr int slimFooterPadding = 5;
constexpr int roomyFooterPadding = 13;
constexpr int buttonPadding = 8;
/// So far the buttons' captions would rather shrink than take a second row.
constexpr qreal leastButtonScale = 0.85;

QSize arrowSize(const QRect &title, const QFontMetrics &metrics)
{
    return {std::min({title.height(), metrics.height() + 8, title.width() / Dates::daysPerWeek}),
            title.height()};
}

/// The day that \a key leads to, or an invalid date.
QDate dayAfterKey(QDate day, int key)
{
    switch (key) {
    case Qt::Key_Left:
        return day.addDays(-1);
    case Qt::Key_Right:
        return day.addDays(1);
    case Qt::Key_Up:
        return day.addDays(-Dates::daysPerWeek);
    case Qt::Key_Down:
        return day.addDays(Dates::daysPerWeek);
    case Qt::Key_PageUp:
        return day.addMonths(-1);
    case Qt::Key_PageDown:
        return day.addMonths(1);
    case Qt::Key_Home:
        return Dates::monthStart(day);
    case Qt::Key_End:
        return Dates::monthEnd(day);
    default:
        return {};
    }
}

std::set<QDate> daysBetween(QDate one, QDate other)
{
    std::set<QDate> days;
    for (QDate day = std::min(one, other); day.isValid() && day <= std::max(one, other); day = day.addDays(1))
        days.insert(day);
    return days;
}

void paintTitle(QPainter &painter, const QRect &title, QDate month, const QFont &font)
{
    const QFont bold = Drawing::bold(font);
    const QSize room(title.width() - 2 * arrowSize(title, QFontMetrics(font)).width(), title.height());
    QString text = Dates::monthText(month);
    if (QFontMetrics(bold).horizontalAdvance(text) > room.width())
        text = Dates::text(month, "MMM yyyy");

    painter.fillRect(title, Theme::color(Role::Header));
    painter.setPen(Theme::color(Role::Text));
    painter.setFont(fitted(bold, text, room));
    painter.drawText(title, Qt::AlignCenter, text);
}

void paintWeekdays(QPainter &painter, const MonthGrid &grid, int index, const QFont &font)
{
    painter.setFont(font);
    painter.setPen(Theme::color(Role::MutedText));
    const int letters = QFontMetrics(font).horizontalAdvance("Mo") < grid.cellSize().width() ? 2 : 1;
    const QDate monday = Dates::weekStart(grid.month(index));
    for (int column = 0; column < Dates::daysPerWeek; ++column) {
        painter.drawText(grid.weekdayRect(index, column), Qt::AlignCenter | Qt::TextDontClip,
                         Dates::text(monday.addDays(column), "dddd").left(letters));
    }
}

} // namespace

void drawSundaysRed(QDate day, DayLook &look)
{
    if (day.dayOfWeek() == Qt::Sunday)
        look.textColor = Qt::red;
}

DatePicker::DatePicker(QWidget *parent)
    : DateGrid(parent)
    , m_previousButton(Drawing::arrowButton(Qt::LeftArrow, "Voriger Monat", this))
    , m_nextButton(Drawing::arrowButton(Qt::RightArrow, "Nächster Monat", this))
    , m_todayButton(Drawing::flatButton("Heute", this))
    , m_noneButton(Drawing::flatButton("Keine", this))
    , m_firstMonth(Dates::monthStart(Dates::today()))
    , m_keptMonth(m_firstMonth)
    , m_current(Dates::today())
{
    setAccessibleName("Datumsauswahl");
    setMouseTracking(true);

    connect(m_previousButton, &QAbstractButton::clicked, this, [this] { scrollMonths(-1); });
    connect(m_nextButton, &QAbstractButton::clicked, this, [this] { scrollMonths(1); });
    connect(m_todayButton, &QAbstractButton::clicked, this, [this] { choose(Dates::today(), {}); });
    connect(m_noneButton, &QAbstractButton::clicked, this, &DatePicker::clearSelection);
}

QString DatePicker::noneButtonCaption() const
{
    return m_noneButton->text();
}

void DatePicker::setNoneButtonCaption(const QString &caption)
{
    m_noneButton->setText(caption);
}

QString DatePicker::todayButtonCaption() const
{
    return m_todayButton->text();
}

void DatePicker::setTodayButtonCaption(const QString &caption)
{
    m_todayButton->setText(caption);
}

void DatePicker::setDayHook(DayHook hook)
{
    m_dayHook = std::move(hook);
    update();
}

DayLook DatePicker::dayLook(QDate day) const
{
    const Role back = m_selection.contains(day) ? Role::Checked : day == m_hovered ? Role::Hover : Role::Base;
    DayLook look{Theme::color(isEnabled() ? Role::Text : Role::DisabledText), Theme::color(back),
                 day == Dates::today()};
    if (m_dayHook)
        m_dayHook(day, look);
    return look;
}

void DatePicker::setMultipleSelection(bool on)
{
    m_multipleSelection = on;
    if (!on && m_selection.size() > 1)
        setSelection({*m_selection.begin()});
}

QList<QDate> DatePicker::selectedDays() const
{
    return {m_selection.begin(), m_selection.end()};
}

void DatePicker::selectRange(QDate first, QDate last)
{
    m_anchor = first;
    m_beforeRun.clear();
    setSelection(daysBetween(first, m_multipleSelection ? last : first));
}

void DatePicker::clearSelection()
{
    selectRange({}, {});
}

void DatePicker::setCurrentDate(QDate day)
{
    if (!day.isValid())
        return;
    m_current = day;
    update();
}

void DatePicker::ensureVisible(QDate day)
{
    if (!day.isValid())
        return;
    const QDate month = Dates::monthStart(day);
    m_firstMonth = std::min(firstMonth(), month);
    m_keptMonth = month;
    update();
}

QDate DatePicker::firstMonth() const
{
    return std::max(m_firstMonth, m_keptMonth.addMonths(1 - monthCount()));
}

int DatePicker::monthCount() const
{
    return MonthGrid(monthsRect(), fontMetrics(), {}).count();
}

QRect DatePicker::dayRect(QDate day) const
{
    return grid().dayRect(day);
}

QList<DateGrid::Item> DatePicker::items() const
{
    const MonthGrid months = grid();
    QList<Item> items;
    for (int index = 0; index < months.count(); ++index) {
        const QDate month = months.month(index);
        items << Item{QAccessible::ColumnHeader, Dates::monthText(month), months.titleRect(index)};
        for (QDate day = month; day.month() == month.month(); day = day.addDays(1)) {
            items << Item{QAccessible::Cell, Dates::longText(day), months.dayRect(day),
                          m_selection.contains(day), day == m_current};
        }
    }
    return items;
}

QSize DatePicker::sizeHint() const
{
    const QSize month = MonthGrid::monthSize(fontMetrics());
    const QSize button = m_todayButton->sizeHint().expandedTo(m_noneButton->sizeHint());
    return {std::max(month.width(), 2 * button.width()), month.height() + button.height()};
}

QSize DatePicker::minimumSizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return MonthGrid::tightMonthSize(metrics) + QSize(0, metrics.height() + slimFooterPadding);
}

void DatePicker::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(Role::Base));

    const MonthGrid months = grid();
    const QFont dayFont = fitted(font(), "00", months.cellSize() - QSize(3, 0));
    for (int index = 0; index < months.count(); ++index) {
        paintTitle(painter, months.titleRect(index), months.month(index), font());
        paintWeekdays(painter, months, index, dayFont);
    }
    for (QDate day = months.month(0), last = months.lastDay(); day <= last; day = day.addDays(1)) {
        if (const QRect cell = months.dayRect(day); cell.intersects(event->rect()))
            paintDay(painter, day, cell, dayFont);
    }

    const QRect footer = footerRect();
    painter.fillRect(footer, Theme::color(Role::Panel));
    drawEdges(painter, footer, Qt::TopEdge, Theme::color(Role::Grid));
}

void DatePicker::paintDay(QPainter &painter, QDate day, const QRect &cell, const QFont &font) const
{
    const DayLook look = dayLook(day);
    const QRect face = cell.adjusted(1, 0, -1, cell.height() > fontMetrics().height() + 2 ? -1 : 0);
    if (look.backColor != Theme::color(Role::Base))
        Drawing::fillRounded(painter, face, look.backColor);
    if (day == m_current && hasFocus())
        Drawing::frameRounded(painter, face, Theme::color(Role::Accent));
    else if (day == Dates::today())
        Drawing::frameRounded(painter, face, Theme::color(Role::Alert));

    painter.setFont(look.bold ? Drawing::bold(font) : font);
    painter.setPen(look.textColor);
    painter.drawText(face, Qt::AlignCenter | Qt::TextDontClip, QString::number(day.day()));
}

void DatePicker::resizeEvent(QResizeEvent *)
{
    placeButtons();
}

void DatePicker::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        placeButtons();
    DateGrid::changeEvent(event);
}

void DatePicker::focusInEvent(QFocusEvent *event)
{
    // The focus must be seen, so it lands on a day that is in view.
    m_current = std::clamp(m_current, firstMonth(), grid().lastDay());
    DateGrid::focusInEvent(event);
}

void DatePicker::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (event->key() == Qt::Key_Space) {
        choose(m_current, modifiers | Qt::ControlModifier);
        return;
    }

    const QDate day = dayAfterKey(m_current, event->key());
    if (!day.isValid() || modifiers.testFlag(Qt::AltModifier))
        DateGrid::keyPressEvent(event);
    else if (modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::ShiftModifier))
        moveTo(day);
    else
        choose(day, modifiers);
}

void DatePicker::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragStart = grid().dayAt(event->pos());
    if (m_dragStart.isValid())
        choose(m_dragStart, event->modifiers());
}

void DatePicker::mouseMoveEvent(QMouseEvent *event)
{
    const QDate day = grid().dayAt(event->pos());
    setHovered(day);
    if (m_dragStart.isValid() && event->buttons().testFlag(Qt::LeftButton))
        dragTo(day);
}

void DatePicker::leaveEvent(QEvent *)
{
    setHovered({});
}

void DatePicker::wheelEvent(QWheelEvent *event)
{
    scrollMonths(wheelSteps(*event));
}

/// The two buttons stand one above the other where there is height, but too little width.
int DatePicker::footerRows() const
{
    const QFontMetrics metrics = fontMetrics();
    const int caption = std::max(metrics.horizontalAdvance(todayButtonCaption()),
                                 metrics.horizontalAdvance(noneButtonCaption()));
    const bool hasHeight = height() >= minimumSizeHint().height() + metrics.height() + slimFooterPadding;
    return hasHeight && 2 * caption * leastButtonScale > width() - 2 * buttonPadding ? 2 : 1;
}

/// The strip of the two buttons, which is slim when the months need the room.
QRect DatePicker::footerRect() const
{
    const QFontMetrics metrics = fontMetrics();
    const int rows = footerRows();
    const int spare = height() - MonthGrid::monthSize(metrics).height();
    const int footer = rows
                       * std::clamp(spare / rows, metrics.height() + slimFooterPadding,
                                    metrics.height() + roomyFooterPadding);
    return {0, height() - footer, width(), footer};
}

QRect DatePicker::monthsRect() const
{
    return {0, 0, width(), footerRect().top()};
}

MonthGrid DatePicker::grid() const
{
    return {monthsRect(), fontMetrics(), firstMonth()};
}

void DatePicker::placeButtons()
{
    const QSize arrow = arrowSize(grid().titleRect(0), fontMetrics());
    m_previousButton->setGeometry({QPoint(0, 0), arrow});
    m_nextButton->setGeometry({QPoint(width() - arrow.width(), 0), arrow});

    const QRect footer = footerRect().adjusted(0, 1, 0, 0);
    const int rows = footerRows();
    const int columns = 2 / rows;
    m_todayButton->setGeometry(Drawing::cell(footer, 0, columns, 0, rows));
    m_noneButton->setGeometry(Drawing::cell(footer, columns - 1, columns, rows - 1, rows));

    const QSize room = m_todayButton->size() - QSize(buttonPadding, 0);
    const QFont captionFont = fitted(fitted(font(), todayButtonCaption(), room), noneButtonCaption(), room);
    m_todayButton->setFont(captionFont);
    m_noneButton->setFont(captionFont);
}

void DatePicker::scrollMonths(int months)
{
    m_keptMonth = m_firstMonth = firstMonth().addMonths(months);
    m_hovered = {};
    if (dayRect(m_current).isNull())
        m_current = std::clamp(m_current.addMonths(months), m_firstMonth, grid().lastDay());
    update();
}

void DatePicker::moveTo(QDate day)
{
    setCurrentDate(day);
    ensureVisible(day);
    announceCurrentItem();
}

/// Acts on a click on \a day, or on the keyboard's arrival there.
void DatePicker::choose(QDate day, Qt::KeyboardModifiers modifiers)
{
    const bool extends = m_multipleSelection && modifiers.testFlag(Qt::ShiftModifier) && m_anchor.isValid();
    const bool toggles = !extends && modifiers.testFlag(Qt::ControlModifier);
    if (!extends) {
        m_anchor = day;
        m_beforeRun = toggles && m_multipleSelection ? m_selection : Days();
        m_beforeRun.erase(day);
    }

    Days days = m_beforeRun;
    if (!toggles || !m_selection.contains(day))
        days.merge(daysBetween(m_anchor, day));
    moveTo(day);
    setSelection(std::move(days));
}

void DatePicker::dragTo(QDate day)
{
    if (day.isValid() && day != m_current)
        choose(day, Qt::ShiftModifier);
}

void DatePicker::setSelection(Days days)
{
    if (days == m_selection)
        return;
    m_selection = std::move(days);
    update();
    emit selectionChanged();
}

void DatePicker::setHovered(QDate day)
{
    if (day == m_hovered)
        return;
    update(dayRect(m_hovered));
    m_hovered = day;
    update(dayRect(m_hovered));
}
