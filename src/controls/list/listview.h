#pragma once

#include "controls/list/listcolumn.h"
#include "controls/list/listrecord.h"

#include <QMargins>
#include <QWidget>

#include <span>

class ColumnSet;
class ImageManager;
class ListHeader;
class ListModel;
class ListTable;
class QKeyEvent;

/// A list of records under column headers that the user can move, resize, sort and group by.
///
/// Columns are addressed by their item index, wherever they stand; an index that no column has throws
/// Error. Rows are drawn in the widget's font.
///
///     list.setColumns(columns);
///     list.setRecords(QList<ListRecord>(100'000, {{1, "Beratung", 10.72}}));
class ListView : public QWidget
{
    Q_OBJECT

public:
    explicit ListView(QWidget *parent = nullptr);
    ~ListView() override;

    // Columns

    /// Replaces the columns, and forgets sorting and grouping. Every column also gets \a commonOptions.
    void setColumns(std::span<const ListColumn> columns, ListColumn::Options commonOptions = {});
    /// All columns from left to right, the unseen ones included.
    QList<ListColumn> columns() const;
    ListColumn column(int item) const;
    void setColumnOptions(int item, ListColumn::Options options, bool on = true);
    void setColumnWidth(int item, int width);
    void setColumnChoices(int item, const QList<ListChoice> &choices);
    QList<ListChoice> columnChoices(int item) const;
    /// The place of a column's header in this widget; empty if the column takes no room.
    QRect headerRect(int item) const;
    /// The columns that the rows are grouped by, outermost first.
    QList<int> groupItems() const;

    /// The order, widths, grouping and sorting of the columns, as one line.
    QString layoutText() const;
    /// Takes over \a text whole. Returns false, and changes nothing, if it is damaged or describes other
    /// columns.
    bool loadLayoutText(const QString &text);

    // Records and rows

    void setRecords(QList<ListRecord> records);
    /// The number of rows shown: group rows, and the records of groups that are open.
    int rowCount() const;
    ListRow row(int index) const;
    void setItemValue(int row, int item, const QVariant &value);
    /// The place of an item in this widget.
    QRect itemRect(int row, int item) const;

    /// On by default.
    void setMultipleSelection(bool on);
    bool hasMultipleSelection() const;
    /// In ascending order.
    QList<int> selectedRows() const;
    /// Adds every row but the group rows to the selection.
    void selectAllRecords();
    /// -1 if no row has the focus.
    int focusedRow() const;
    void setFocusedRow(int row);

    /// On by default; each column and the item styler still have their say.
    void setEditingAllowed(bool allowed);
    bool isEditingAllowed() const;
    /// Opens the editor of the focused item, if that can be edited.
    void editFocusedItem();

    // Look

    /// What screen readers call the list.
    void setTitle(const QString &title);
    void setImageManager(const ImageManager *images);
    void setItemStyler(ItemStyler styler);
    /// Draws the rows again, for when the styler would now answer differently. update() does not reach them.
    void redraw();
    /// What the styler makes of an item.
    ItemStyle itemStyle(int row, int item) const;
    /// Shown in place of rows; by default "Es sind keine Einträge vorhanden".
    void setEmptyText(const QString &text);
    QString emptyText() const;
    /// The colour of items that the styler leaves alone; if invalid, as by default, that of the scheme.
    void setTextColor(const QColor &color);
    QColor textColor() const;
    /// None by default.
    void setGridLines(Qt::Orientations lines);
    Qt::Orientations gridLines() const;
    /// On by default: items are one line high. While off, rows grow with their WordBreak columns.
    void setFixedRowHeight(bool fixed);
    bool hasFixedRowHeight() const;
    /// On by default.
    void setHeaderVisible(bool visible);
    bool isHeaderVisible() const;
    /// Off by default. The empty box invites the user, in German, to drag headers into it.
    void setGroupByBoxVisible(bool visible);
    bool isGroupByBoxVisible() const;
    /// Off by default.
    void setPreviewVisible(bool visible);
    bool isPreviewVisible() const;
    /// The most lines that a preview takes.
    void setPreviewLineCount(int lines);
    int previewLineCount() const;
    void setPreviewIndent(const QMargins &indent);
    QMargins previewIndent() const;

    /// Lets \a filter see each key press first; the list ignores those for which it returns true.
    void setKeyFilter(std::function<bool(const QKeyEvent &)> filter);

signals:
    /// The user has dropped a header at another place, in the header row or the group-by box.
    void columnOrderChanged();
    /// The user has let go of a column's edge at another width.
    void columnWidthChanged(int item);
    void rowDoubleClicked(int row);
    /// \a modifiers holds only Shift, Control and Alt.
    void keyReleased(int key, Qt::KeyboardModifiers modifiers);
    /// Files were dropped on a list that accepts drops, see setAcceptDrops(). These are their host paths.
    void filesDropped(const QStringList &paths);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    ColumnSet *const m_columns;
    ListModel *const m_model;
    ListHeader *const m_header;
    ListTable *const m_table;
};
