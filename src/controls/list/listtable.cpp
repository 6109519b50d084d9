#include "controls/list/listtable.h"

#include "controls/list/columnset.h"
#include "controls/list/itemeditors.h"
#include "controls/list/listdrawing.h"
#include "controls/list/listmodel.h"
#include "controls/theme/edges.h"
#include "controls/theme/theme.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

ListTable::ListTable(ListModel &model, ColumnSet &columns, QWidget *parent)
    : QTableView(parent)
    , m_model(model)
    , m_columns(columns)
    , m_emptyText(tr("Es sind keine Einträge vorhanden"))
{
    // Qt's headers only keep the sizes of columns and rows.
    for (QHeaderView *sizes : {horizontalHeader(), verticalHeader()}) {
        sizes->hide();
        sizes->setUpdatesEnabled(false);
        sizes->setMinimumSectionSize(1);
    }
    setAccessibleName(tr("Liste"));
    setFrameShape(NoFrame);
    setShowGrid(false);
    setTabKeyNavigation(false);
    setSelectionBehavior(SelectRows);
    setEditTriggers(DoubleClicked | SelectedClicked);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    horizontalScrollBar()->setSingleStep(20);
    viewport()->setAttribute(Qt::WA_Hover);
    setItemDelegate(new ItemEditors(columns, this));

    // Qt follows a fresh selection of everything only while the number of rows stays. This settles it first.
    connect(&model, &ListModel::layoutAboutToBeChanged, this,
            [this] { selectionModel()->select(QItemSelection(), QItemSelectionModel::Select); });
    setModel(&model);

    connect(&columns, &ColumnSet::replaced, this, [this] { horizontalScrollBar()->setValue(0); });
    connect(&columns, &ColumnSet::changed, this, &ListTable::followColumns);
    connect(&model, &ListModel::dataChanged, this, &ListTable::refresh);
    connect(this, &ListTable::doubleClicked, this,
            [this](const QModelIndex &index) { toggleGroup(index.row()); });
    // The focus frame of a group row is wider than the cell that Qt would repaint.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, viewport(),
            qOverload<>(&QWidget::update));
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, viewport(),
            qOverload<>(&QWidget::update));
}

void ListTable::setEmptyText(const QString &text)
{
    m_emptyText = text;
    viewport()->update();
}

void ListTable::focusRow(int row)
{
    int column = currentIndex().column();
    if (column < 0 || isColumnHidden(column)) {
        column = 0;
        while (column < m_model.columnCount() && isColumnHidden(column))
            ++column;
    }
    selectionModel()->setCurrentIndex(m_model.index(row, column), QItemSelectionModel::NoUpdate);
}

void ListTable::editFocusedItem()
{
    edit(currentIndex(), AllEditTriggers, nullptr);
}

void ListTable::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    measureAround(index.row());
    const int before = verticalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    // Qt would always go to the top of a row that is taller than the list. Any part of it will do.
    const int top = verticalHeader()->sectionPosition(index.row());
    if (const int excess = rowHeight(index.row()) - viewport()->height(); excess > 0)
        verticalScrollBar()->setValue(std::clamp(before, top, top + excess));
}

QModelIndex ListTable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if ((action != MovePageUp && action != MovePageDown) || !currentIndex().isValid())
        return QTableView::moveCursor(action, modifiers);

    const bool down = action == MovePageDown;
    QScrollBar &bar = *verticalScrollBar();
    if (bar.value() == (down ? bar.maximum() : bar.minimum()))
        return currentIndex().siblingAtRow(down ? m_model.rowCount() - 1 : 0);

    // The focus keeps its place on the screen, while the rows move under it.
    const int y = std::max(0, std::min(rowRect(currentIndex().row()).center().y(), bar.pageStep()));
    bar.triggerAction(down ? QScrollBar::SliderPageStepAdd : QScrollBar::SliderPageStepSub);
    return currentIndex().siblingAtRow(rowAt(y));
}

void ListTable::updateGeometries()
{
    measureAround(rowAt(0));
}

void ListTable::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    refresh(); // Rows come into view, and group headings and the empty text do not move with the columns.
}

bool ListTable::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::HoverMove || event->type() == QEvent::HoverLeave) {
        const int row = event->type() == QEvent::HoverMove
                            ? indexAt(static_cast<QHoverEvent *>(event)->position().toPoint()).row()
                            : -1;
        if (row != m_hoveredRow) {
            viewport()->update(rowRect(std::exchange(m_hoveredRow, row)));
            viewport()->update(rowRect(row));
        }
    }
    return QTableView::viewportEvent(event);
}

void ListTable::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        refresh();
}

void ListTable::resizeEvent(QResizeEvent *event)
{
    m_columns.setAvailableWidth(viewport()->width());
    QTableView::resizeEvent(event);
}

void ListTable::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    if (m_model.rowCount() == 0 || m_model.columnCount() == 0) {
        paintEmpty(painter);
        return;
    }

    const RowPainter rows = rowPainter();
    const QModelIndex focus = hasFocus() ? currentIndex() : QModelIndex();
    for (int row = rowAt(event->rect().top()); row >= 0 && row < m_model.rowCount(); ++row) {
        const QRect rect = rowRect(row);
        if (rect.top() > event->rect().bottom())
            break;
        rows.paint(painter, row, rect,
                   {.selected = selectionModel()->isSelected(m_model.index(row, 0)),
                    .hovered = row == m_hoveredRow,
                    .focusedColumn = row == focus.row() ? focus.column() : -1});
    }
}

void ListTable::focusInEvent(QFocusEvent *event)
{
    if (!currentIndex().isValid() && event->reason() != Qt::MouseFocusReason)
        focusRow(rowAt(0));
    QTableView::focusInEvent(event);
}

void ListTable::keyPressEvent(QKeyEvent *event)
{
    if (state() != EditingState && ((m_keyFilter && m_keyFilter(*event)) || handleKey(event->key())))
        return;
    // Paging scrolls by itself. To bring the whole of its new row into view could skip lines.
    const bool pages = event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    setAutoScroll(!pages);
    QTableView::keyPressEvent(event);
    setAutoScroll(true);
    if (pages)
        event->accept(); // Even if the focus has stayed in a tall row.
}

void ListTable::keyReleaseEvent(QKeyEvent *event)
{
    QTableView::keyReleaseEvent(event);
    if (state() != EditingState)
        emit keyReleased(event->key(),
                         event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

void ListTable::mousePressEvent(QMouseEvent *event)
{
    QTableView::mousePressEvent(event);
    const QPoint point = event->position().toPoint();
    const int row = rowAt(point.y());
    if (event->button() == Qt::LeftButton && isGroupRow(row)
        && rowPainter().groupArrowRect(row, rowRect(row)).contains(point))
        toggleGroup(row);
}

RowPainter ListTable::rowPainter() const
{
    return {m_model, m_columns, m_look, font()};
}

QRect ListTable::rowRect(int row) const
{
    return {-horizontalOffset(), rowViewportPosition(row), m_columns.totalWidth(), rowHeight(row)};
}

bool ListTable::isGroupRow(int row) const
{
    return row >= 0 && m_model.row(row).isGroup();
}

void ListTable::toggleGroup(int row)
{
    if (isGroupRow(row))
        m_model.setGroupOpen(row, !m_model.isGroupOpen(row));
}

/// Enter opens or closes a group, or edits an item. Left and Right close and open a group, and scroll an
/// empty list.
bool ListTable::handleKey(int key)
{
    const int row = currentIndex().row();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (isGroupRow(row))
            toggleGroup(row);
        else
            editFocusedItem();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (isGroupRow(row))
            m_model.setGroupOpen(row, key == Qt::Key_Right);
        else if (m_model.rowCount() == 0)
            horizontalScrollBar()->triggerAction(key == Qt::Key_Right ? QScrollBar::SliderSingleStepAdd
                                                                      : QScrollBar::SliderSingleStepSub);
        else
            return false;
        return true;
    default:
        return false;
    }
}

void ListTable::followColumns()
{
    for (int position = 0; position < m_model.columnCount(); ++position) {
        const int width = m_columns.shownWidth(m_columns.all()[position]);
        setColumnHidden(position, width == 0);
        if (width > 0)
            setColumnWidth(position, width);
    }
    if (currentIndex().isValid())
        focusRow(currentIndex().row());
    refresh();
}

void ListTable::refresh()
{
    updateGeometries();
    viewport()->update();
}

/// Gives their true height to the rows within a page of \a row, and to the last ones, which decide how far
/// the list scrolls. All others count as one line. What is on the screen stays in its place.
void ListTable::measureAround(int row)
{
    const int top = rowAt(0);
    const int cutOff = top < 0 ? 0 : -rowViewportPosition(top);

    const RowPainter rows = rowPainter();
    const int line = rows.lineHeight();
    const int screen = viewport()->height();
    if (verticalHeader()->defaultSectionSize() != line)
        verticalHeader()->setDefaultSectionSize(line);
    const auto measure = [&](int next, int step, int room) {
        for (; next >= 0 && next < m_model.rowCount() && room >= 0; next += step) {
            const int height = rows.height(next);
            setRowHeight(next, height);
            room -= height;
        }
    };
    measure(m_model.rowCount() - 1, -1, screen);
    measure(row - 1, -1, screen);
    measure(std::max(row, 0), 1, screen + cutOff);

    QTableView::updateGeometries();
    QScrollBar &bar = *verticalScrollBar();
    bar.setSingleStep(line);
    // Pages overlap by a line, so that one that an edge has cut is seen whole on the next.
    bar.setPageStep(std::max(screen / line - 1, 1) * line);
    if (top >= 0)
        bar.setValue(verticalHeader()->sectionPosition(top) + std::min(cutOff, rowHeight(top) - 1));
}

void ListTable::paintEmpty(QPainter &painter) const
{
    const QRect area = viewport()->rect();
    const int margin = fontMetrics().height();
    painter.setPen(Theme::color(Theme::Role::MutedText));
    painter.drawText(area.adjusted(ListDrawing::padding, margin, -ListDrawing::padding, 0),
                     Qt::AlignHCenter | Qt::TextWordWrap, m_emptyText);
    if (hasFocus())
        drawEdges(painter, area, allEdges, Theme::color(Theme::Role::Accent));
}
