#pragma once

#include "controls/list/listcolumn.h"
#include "controls/list/listrecord.h"

#include <QAbstractTableModel>
#include <QSet>

#include <limits>

class ColumnSet;

/// The records of a list as the rows that it shows: sorted, and under a heading row for each group.
/// Its columns are those of the column set, by position.
class ListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    ListModel(const ColumnSet &columns, QObject *parent);

    void setRecords(QList<ListRecord> records);
    ListRow row(int index) const;
    const ListColumn &columnOf(const QModelIndex &index) const;

    /// How deep a group row is nested, from 0.
    int groupLevel(int row) const { return m_rows[row].level; }
    bool isGroupOpen(int row) const;
    void setGroupOpen(int row, bool open);

    void setItemStyler(ItemStyler styler) { m_styler = std::move(styler); }
    ItemStyle style(int row, int item) const;
    void setEditingAllowed(bool allowed) { m_editingAllowed = allowed; }
    bool isEditingAllowed() const { return m_editingAllowed; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    /// A record, or the heading of the group that starts with that record.
    struct Entry
    {
        static constexpr int recordLevel = std::numeric_limits<int>::max();

        int record = 0;
        int level = recordLevel;

        bool isGroup() const { return level != recordLevel; }
        bool operator==(const Entry &) const = default;
        friend size_t qHash(const Entry &entry, size_t seed)
        {
            return qHashMulti(seed, entry.record, entry.level);
        }
    };

    void arrange();
    void showOpenGroups();
    void changeRows(const std::function<void()> &change);
    QString groupCaption(const Entry &group) const;

    const ColumnSet &m_columns;
    QList<ListRecord> m_records;
    QList<Entry> m_entries; ///< All records and headings, in order.
    QList<Entry> m_rows;    ///< Those of them that no closed group hides.
    QSet<Entry> m_closedGroups;
    ItemStyler m_styler;
    bool m_editingAllowed = true;
};
