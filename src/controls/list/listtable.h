#pragma once

#include "controls/list/rowpainter.h"

#include <QTableView>

#include <functional>
#include <utility>

class ColumnSet;
class ListModel;

/// The area of a list below its header: scrolls, selects and edits the rows, or says that there are none.
/// Only rows that come into view are measured, so the number of records costs nothing.
class ListTable : public QTableView
{
    Q_OBJECT

public:
    using KeyFilter = std::function<bool(const QKeyEvent &)>;

    ListTable(ListModel &model, ColumnSet &columns, QWidget *parent);

    const RowLook &look() const { return m_look; }
    template<typename Value>
    void setLook(Value RowLook::*aspect, const Value &value)
    {
        if (std::exchange(m_look.*aspect, value) != value)
            refresh();
    }

    QString emptyText() const { return m_emptyText; }
    void setEmptyText(const QString &text);
    void setKeyFilter(KeyFilter filter) { m_keyFilter = std::move(filter); }

    /// Moves the focus to a row without selecting it.
    void focusRow(int row);
    void editFocusedItem();

    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    /// Typed letters are left to whoever listens to keyReleased().
    void keyboardSearch(const QString &) override {}

signals:
    void keyReleased(int key, Qt::KeyboardModifiers modifiers);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    RowPainter rowPainter() const;
    QRect rowRect(int row) const;
    bool isGroupRow(int row) const;
    void toggleGroup(int row);
    bool handleKey(int key);
    void followColumns();
    void refresh();
    void measureAround(int row);
    void paintEmpty(QPainter &painter) const;

    ListModel &m_model;
    ColumnSet &m_columns;
    RowLook m_look;
    QString m_emptyText;
    KeyFilter m_keyFilter;
    int m_hoveredRow = -1;
};
