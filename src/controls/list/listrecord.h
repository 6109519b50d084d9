#pragma once

#include <QColor>
#include <QString>
#include <QVariantList>

#include <functional>

/// What one row of a list shows.
struct ListRecord
{
    QVariantList items;   ///< Numbers, texts, dates or nothing, by item index.
    QString preview = {}; ///< Shown below the items while previews are on.
};

/// A row of a list: a record, or the heading of a group of records.
struct ListRow
{
    int index = 0;                      ///< From 0, in the order shown.
    const ListRecord *record = nullptr; ///< Good until the list gets other records.

    bool isGroup() const { return !record; }
};

/// How one item of a row is presented. A colour that is left invalid is the list's own.
struct ItemStyle
{
    QColor back = {};
    QColor fore = {};
    bool bold = false;
    bool editable = true;

    bool operator==(const ItemStyle &) const = default;
};

/// Is asked before an item is drawn or edited, and may change its style. A group row has only item -1.
using ItemStyler = std::function<void(const ListRow &row, int item, ItemStyle &style)>;
