#include "controls/list/listmodel.h"

#include "controls/list/columnset.h"
#include "controls/list/itemvalue.h"
#include "platform/errortrap.h"

#include <QCollator>

#include <algorithm>
#include <numeric>

ListModel::ListModel(const ColumnSet &columns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_columns(columns)
{
    connect(&columns, &ColumnSet::aboutToBeReplaced, this, &ListModel::beginResetModel);
    connect(&columns, &ColumnSet::replaced, this, [this] {
        arrange();
        endResetModel();
    });
    connect(&columns, &ColumnSet::sortKeysChanged, this, [this] { changeRows([this] { arrange(); }); });
}

void ListModel::setRecords(QList<ListRecord> records)
{
    if (records.isEmpty() && m_records.isEmpty())
        return;
    beginResetModel();
    m_records = std::move(records);
    arrange();
    endResetModel();
}

ListRow ListModel::row(int index) const
{
    if (index < 0 || index >= m_rows.size())
        throw Error(Error::NotFound, QStringLiteral("Zeile %1 nicht gefunden").arg(index));
    const Entry &entry = m_rows[index];
    return {index, entry.isGroup() ? nullptr : &m_records[entry.record]};
}

const ListColumn &ListModel::columnOf(const QModelIndex &index) const
{
    return m_columns.all()[index.column()];
}

bool ListModel::isGroupOpen(int row) const
{
    return !m_closedGroups.contains(m_rows[row]);
}

void ListModel::setGroupOpen(int row, bool open)
{
    if (open == isGroupOpen(row))
        return;
    changeRows([&] {
        if (open)
            m_closedGroups.remove(m_rows[row]);
        else
            m_closedGroups.insert(m_rows[row]);
        showOpenGroups();
    });
}

ItemStyle ListModel::style(int row, int item) const
{
    ItemStyle style;
    if (m_styler)
        m_styler(this->row(row), item, style);
    return style;
}

int ListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.all().size());
}

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const Entry &entry = m_rows[index.row()];
    if (entry.isGroup())
        return groupCaption(entry);
    const int item = columnOf(index).item;
    const QVariant value = m_records[entry.record].items.value(item);
    return role == Qt::EditRole ? value : itemText(value, m_columns.choices(item));
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    const ListColumn column = m_columns.all().value(section);
    return m_columns.shownWidth(column) > 0 ? QString::fromUtf8(column.caption) : QString();
}

Qt::ItemFlags ListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && m_editingAllowed && !m_rows[index.row()].isGroup()) {
        const ListColumn &column = columnOf(index);
        flags.setFlag(Qt::ItemIsEditable,
                      !column.has(ListColumn::ReadOnly) && style(index.row(), column.item).editable);
    }
    return flags;
}

bool ListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || m_rows[index.row()].isGroup())
        return false;
    QVariantList &items = m_records[m_rows[index.row()].record].items;
    const int item = columnOf(index).item;
    if (item >= items.size())
        items.resize(item + 1);
    items[item] = value;
    emit dataChanged(index, index);

    // A row stays in place while it is worked on, but never under the heading of another group.
    if (m_columns.groupItems().contains(item))
        changeRows([this] { arrange(); });
    return true;
}

/// Sorts the records and puts a heading before each group. All groups are open afterwards.
void ListModel::arrange()
{
    m_entries.clear();
    m_closedGroups.clear();
    if (!m_records.isEmpty()) {
        const QList<SortKey> keys = m_columns.sortKeys();
        const QCollator collator;
        // The first key in which two records differ, and whether it puts them in this order.
        const auto difference = [&](int left, int right) -> std::pair<int, bool> {
            for (int level = 0; level < keys.size(); ++level) {
                const auto [item, descending] = keys[level];
                if (const int order = compareItems(m_records.at(left).items.value(item),
                                                   m_records.at(right).items.value(item), collator))
                    return {level, (order < 0) != descending};
            }
            return {int(keys.size()), false};
        };

        std::vector<int> order(m_records.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, [&](int left, int right) { return difference(left, right).second; });

        for (const int record : order) {
            const int firstLevel =
                m_entries.isEmpty() ? 0 : difference(m_entries.last().record, record).first;
            for (int level = firstLevel; level < m_columns.grouping().size(); ++level)
                m_entries.append({record, level});
            m_entries.append(Entry{record});
        }
    }
    m_rows = m_entries;
}

void ListModel::showOpenGroups()
{
    m_rows.clear();
    int closedLevel = Entry::recordLevel;
    for (const Entry &entry : std::as_const(m_entries)) {
        if (entry.level > closedLevel)
            continue;
        m_rows.append(entry);
        closedLevel = m_closedGroups.contains(entry) ? entry.level : Entry::recordLevel;
    }
}

/// Runs \a change so that the selection and the focus stay with their records.
void ListModel::changeRows(const std::function<void()> &change)
{
    emit layoutAboutToBeChanged({}, VerticalSortHint);
    const QList<Entry> before = m_rows;
    change();

    QHash<Entry, int> rowOf;
    for (int row = 0; row < m_rows.size(); ++row)
        rowOf.insert(m_rows.at(row), row);
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    for (const QModelIndex &old : from)
        to.append(index(rowOf.value(before[old.row()], -1), old.column()));
    changePersistentIndexList(from, to);
    emit layoutChanged({}, VerticalSortHint);
}

QString ListModel::groupCaption(const Entry &group) const
{
    const ListColumn &column = m_columns.column(m_columns.grouping()[group.level].item);
    const QVariant value = m_records[group.record].items.value(column.item);
    const QString text = column.has(ListColumn::Flag) ? (value.toBool() ? tr("Ja") : tr("Nein"))
                                                      : itemText(value, m_columns.choices(column.item));
    const QString caption = QString::fromUtf8(column.caption);
    return caption.isEmpty() ? text : caption + ": " + text;
}
