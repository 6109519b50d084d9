#pragma once

#include "controls/basic/dragwatch.h"
#include "controls/calendar/dategrid.h"

#include <QColor>
#include <QDate>

#include <functional>
#include <set>

class MonthGrid;
class QAbstractButton;

/// How a date picker draws one day. A day hook gets the picker's own choice and may change it.
struct DayLook
{
    QColor textColor;
    QColor backColor;
    bool bold = false;
};

/// The day hook that draws Sundays in red.
void drawSundaysRed(QDate day, DayLook &look);

/// Shows as many months as fit, Monday first, and lets the user mark days in them. Below the months, one
/// button marks today and one clears the marks.
///
/// With multiple selection, dragging or Shift marks a run of days, and Ctrl adds or removes days.
class DatePicker : public DateGrid
{
    Q_OBJECT

public:
    using DayHook = std::function<void(QDate day, DayLook &look)>;

    explicit DatePicker(QWidget *parent = nullptr);

    QString noneButtonCaption() const;
    void setNoneButtonCaption(const QString &caption);
    QString todayButtonCaption() const;
    void setTodayButtonCaption(const QString &caption);

    /// \a hook is asked before each day is drawn.
    void setDayHook(DayHook hook);
    /// How \a day is drawn, the hook's changes included.
    DayLook dayLook(QDate day) const;

    /// Whether several days can be marked; off at first.
    bool multipleSelection() const { return m_multipleSelection; }
    void setMultipleSelection(bool on);

    /// The marked days, ascending; none at first.
    QList<QDate> selectedDays() const;
    /// Marks just the days from \a first to \a last; without multiple selection, \a first alone.
    void selectRange(QDate first, QDate last);
    void clearSelection();

    /// The day that the keyboard starts from. Setting it neither marks it nor scrolls.
    QDate currentDate() const { return m_current; }
    void setCurrentDate(QDate day);

    /// Scrolls as little as needed to show the month of \a day. Resizing keeps the first month, unless this
    /// one would not fit in then.
    void ensureVisible(QDate day);
    /// The first day of the first month in view; this month at first.
    QDate firstMonth() const;
    int monthCount() const;
    /// The cell of \a day, or a null rectangle if it is not in view.
    QRect dayRect(QDate day) const;

    QList<Item> items() const override;
    QSize sizeHint() const override;
    /// What one month needs at the full size of the font. In less room, the texts are set smaller.
    QSize minimumSizeHint() const override;

signals:
    /// The marked days changed, by the user or by code.
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    using Days = std::set<QDate>;

    int footerRows() const;
    QRect footerRect() const;
    QRect monthsRect() const;
    MonthGrid grid() const;
    void placeButtons();
    void scrollMonths(int months);
    void moveTo(QDate day);
    void choose(QDate day, Qt::KeyboardModifiers modifiers);
    void dragTo(QDate day);
    void setSelection(Days days);
    void setHovered(QDate day);
    void paintDay(QPainter &painter, QDate day, const QRect &cell, const QFont &font) const;

    QAbstractButton *const m_previousButton;
    QAbstractButton *const m_nextButton;
    QAbstractButton *const m_todayButton;
    QAbstractButton *const m_noneButton;
    DayHook m_dayHook;
    bool m_multipleSelection = false;
    QDate m_firstMonth; ///< The first in view, if there is room for all up to m_keptMonth.
    QDate m_keptMonth;  ///< Is in view at any size.
    QDate m_current;
    QDate m_hovered;
    QDate m_anchor;   ///< Where a run of days starts.
    Days m_beforeRun; ///< The marks that stay while that run grows and shrinks.
    Days m_selection;
    QDate m_dragStart; ///< The day of the last press, unless that hit none or has been cancelled.
    DragWatch m_dragWatch{this, [this] { dragTo(std::exchange(m_dragStart, {})); }};
};
