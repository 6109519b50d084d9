#include "controls/list/listview.h"

#include "controls/list/columnset.h"
#include "controls/list/listheader.h"
#include "controls/list/listmodel.h"
#include "controls/list/listtable.h"

#include <QBoxLayout>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QUrl>

#include <set>

namespace {

QStringList filesOf(const QDropEvent &event)
{
    QStringList paths;
    for (const QUrl &url : event.mimeData()->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

/// A drop that was accepted as a move would make its source delete the files.
void acceptAsCopy(QDropEvent &event)
{
    event.setDropAction(Qt::CopyAction);
    event.accept();
}

} // namespace

ListView::ListView(QWidget *parent)
    : QWidget(parent)
    , m_columns(new ColumnSet(this))
    , m_model(new ListModel(*m_columns, this))
    , m_header(new ListHeader(*m_columns, this))
    , m_table(new ListTable(*m_model, *m_columns, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(m_header);
    layout->addWidget(m_table);
    m_table->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusProxy(m_table);

    connect(m_table->horizontalScrollBar(), &QScrollBar::valueChanged, m_header, &ListHeader::setOffset);
    connect(m_header, &ListHeader::columnOrderChanged, this, &ListView::columnOrderChanged);
    connect(m_header, &ListHeader::columnWidthChanged, this, &ListView::columnWidthChanged);
    connect(m_table, &ListTable::keyReleased, this, &ListView::keyReleased);
    connect(m_table, &ListTable::doubleClicked, this,
            [this](const QModelIndex &index) { emit rowDoubleClicked(index.row()); });
}

ListView::~ListView()
{
    // Before the model and the columns, which they refer to.
    delete m_table;
    delete m_header;
}

void ListView::setColumns(std::span<const ListColumn> columns, ListColumn::Options commonOptions)
{
    m_columns->replace(columns, commonOptions);
}

QList<ListColumn> ListView::columns() const
{
    return m_columns->all();
}

ListColumn ListView::column(int item) const
{
    return m_columns->column(item);
}

void ListView::setColumnOptions(int item, ListColumn::Options options, bool on)
{
    m_columns->setOptions(item, options, on);
}

void ListView::setColumnWidth(int item, int width)
{
    m_columns->setWidth(item, width);
}

void ListView::setColumnChoices(int item, const QList<ListChoice> &choices)
{
    m_columns->setChoices(item, choices);
}

QList<ListChoice> ListView::columnChoices(int item) const
{
    return m_columns->choices(item);
}

QRect ListView::headerRect(int item) const
{
    return m_header->headerRect(item);
}

QList<int> ListView::groupItems() const
{
    return m_columns->groupItems();
}

QString ListView::layoutText() const
{
    return m_columns->layout().toText();
}

bool ListView::loadLayoutText(const QString &text)
{
    const std::optional<ColumnLayout> layout = ColumnLayout::fromText(text);
    return layout && m_columns->setLayout(*layout);
}

void ListView::setRecords(QList<ListRecord> records)
{
    m_model->setRecords(std::move(records));
}

int ListView::rowCount() const
{
    return m_model->rowCount();
}

ListRow ListView::row(int index) const
{
    return m_model->row(index);
}

void ListView::setItemValue(int row, int item, const QVariant &value)
{
    m_model->setData(m_model->index(row, m_columns->positionOf(item)), value);
}

QRect ListView::itemRect(int row, int item) const
{
    const QRect rect = m_table->visualRect(m_model->index(row, m_columns->positionOf(item)));
    return rect.translated(m_table->viewport()->mapTo(this, QPoint()));
}

void ListView::setMultipleSelection(bool on)
{
    m_table->setSelectionMode(on ? ListTable::ExtendedSelection : ListTable::SingleSelection);
}

bool ListView::hasMultipleSelection() const
{
    return m_table->selectionMode() == ListTable::ExtendedSelection;
}

QList<int> ListView::selectedRows() const
{
    std::set<int> rows;
    for (const QItemSelectionRange &range : m_table->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.insert(row);
    }
    return {rows.begin(), rows.end()};
}

void ListView::selectAllRecords()
{
    QItemSelection records;
    int first = 0;
    for (int index = 0; index <= rowCount(); ++index) {
        if (index < rowCount() && !row(index).isGroup())
            continue;
        if (first < index)
            records.select(m_model->index(first, 0), m_model->index(index - 1, m_model->columnCount() - 1));
        first = index + 1;
    }
    m_table->selectionModel()->select(records, QItemSelectionModel::Select);
}

int ListView::focusedRow() const
{
    return m_table->currentIndex().row();
}

void ListView::setFocusedRow(int row)
{
    m_table->focusRow(row);
}

void ListView::setEditingAllowed(bool allowed)
{
    m_model->setEditingAllowed(allowed);
}

bool ListView::isEditingAllowed() const
{
    return m_model->isEditingAllowed();
}

void ListView::editFocusedItem()
{
    m_table->editFocusedItem();
}

void ListView::setTitle(const QString &title)
{
    m_table->setAccessibleName(title);
}

void ListView::setImageManager(const ImageManager *images)
{
    m_columns->setImageManager(images);
}

void ListView::setItemStyler(ItemStyler styler)
{
    m_model->setItemStyler(std::move(styler));
    redraw();
}

void ListView::redraw()
{
    m_table->viewport()->update();
}

ItemStyle ListView::itemStyle(int row, int item) const
{
    return m_model->style(row, item);
}

void ListView::setEmptyText(const QString &text)
{
    m_table->setEmptyText(text);
}

QString ListView::emptyText() const
{
    return m_table->emptyText();
}

void ListView::setTextColor(const QColor &color)
{
    m_table->setLook(&RowLook::textColor, color);
}

QColor ListView::textColor() const
{
    return m_table->look().textColor;
}

void ListView::setGridLines(Qt::Orientations lines)
{
    m_table->setLook(&RowLook::gridLines, lines);
}

Qt::Orientations ListView::gridLines() const
{
    return m_table->look().gridLines;
}

void ListView::setFixedRowHeight(bool fixed)
{
    m_table->setLook(&RowLook::fixedHeight, fixed);
}

bool ListView::hasFixedRowHeight() const
{
    return m_table->look().fixedHeight;
}

void ListView::setHeaderVisible(bool visible)
{
    m_header->setRowVisible(visible);
}

bool ListView::isHeaderVisible() const
{
    return m_header->isRowVisible();
}

void ListView::setGroupByBoxVisible(bool visible)
{
    m_header->setGroupBoxVisible(visible);
}

bool ListView::isGroupByBoxVisible() const
{
    return m_header->isGroupBoxVisible();
}

void ListView::setPreviewVisible(bool visible)
{
    m_table->setLook(&RowLook::previewVisible, visible);
}

bool ListView::isPreviewVisible() const
{
    return m_table->look().previewVisible;
}

void ListView::setPreviewLineCount(int lines)
{
    m_table->setLook(&RowLook::previewLineCount, lines);
}

int ListView::previewLineCount() const
{
    return m_table->look().previewLineCount;
}

void ListView::setPreviewIndent(const QMargins &indent)
{
    m_table->setLook(&RowLook::previewIndent, indent);
}

QMargins ListView::previewIndent() const
{
    return m_table->look().previewIndent;
}

void ListView::setKeyFilter(std::function<bool(const QKeyEvent &)> filter)
{
    m_table->setKeyFilter(std::move(filter));
}

void ListView::dragEnterEvent(QDragEnterEvent *event)
{
    if (!filesOf(*event).isEmpty())
        acceptAsCopy(*event);
}

void ListView::dropEvent(QDropEvent *event)
{
    acceptAsCopy(*event);
    emit filesDropped(filesOf(*event));
}
