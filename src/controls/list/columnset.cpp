#include "controls/list/columnset.h"

#include "controls/images/imagemanager.h"
#include "platform/errortrap.h"

#include <QIcon>

#include <algorithm>

namespace {

constexpr int minimumDraggedWidth = 18;
constexpr int minimumAutoSizeWidth = 60;

/// The index of the column or key of \a item, or -1.
template<typename Entry>
int indexOfItem(const QList<Entry> &entries, int item)
{
    const auto found = std::ranges::find(entries, item, &Entry::item);
    return found == entries.end() ? -1 : int(found - entries.begin());
}

/// Moves the entry at \a from in front of the one at \a before.
template<typename Entry>
void moveBefore(QList<Entry> &entries, int from, int before)
{
    entries.move(from, before > from ? before - 1 : before);
}

int fingerprintOf(std::span<const ListColumn> columns)
{
    QByteArray identity;
    for (const ListColumn &column : columns)
        identity.append(QByteArray::number(column.item)).append(column.caption);
    return qChecksum(identity);
}

} // namespace

void ColumnSet::replace(std::span<const ListColumn> columns, ListColumn::Options commonOptions)
{
    emit aboutToBeReplaced();
    m_columns = QList<ListColumn>(columns.begin(), columns.end());
    m_closedAtFirst.clear();
    for (ListColumn &column : m_columns) {
        column.options |= commonOptions;
        if (column.width == 0)
            m_closedAtFirst.append(column.item);
    }
    m_fingerprint = fingerprintOf(columns);
    m_choices.clear();
    m_grouping.clear();
    m_sorting.reset();
    m_autoSizeHeld = false;
    emit replaced();
    announceChange();
}

int ColumnSet::positionOf(int item) const
{
    const int position = indexOfItem(m_columns, item);
    if (position < 0)
        throw Error(Error::NotFound, QStringLiteral("Spalte %1 nicht gefunden").arg(item));
    return position;
}

void ColumnSet::setOptions(int item, ListColumn::Options options, bool on)
{
    ListColumn::Options &current = m_columns[positionOf(item)].options;
    const ListColumn::Options wanted = on ? current | options : current & ~options;
    if (std::exchange(current, wanted) != wanted)
        announceChange();
}

void ColumnSet::move(int item, int position)
{
    moveBefore(m_columns, positionOf(item), position);
    announceChange();
}

void ColumnSet::setWidth(int item, int width)
{
    width = std::clamp(width, 0, ColumnLayout::maximumWidth);
    if (std::exchange(m_columns[positionOf(item)].width, width) != width)
        announceChange();
}

int ColumnSet::draggedWidth(int item, int width) const
{
    const bool closes = width < minimumDraggedWidth / 2 && m_closedAtFirst.contains(item);
    return closes ? 0 : std::max(width, minimumDraggedWidth);
}

int ColumnSet::shownWidth(const ListColumn &column) const
{
    if (column.has(ListColumn::Hidden))
        return 0;
    return column.has(ListColumn::AutoSize) ? m_autoSizeWidth : column.width;
}

int ColumnSet::totalWidth() const
{
    int total = 0;
    for (const ListColumn &column : m_columns)
        total += shownWidth(column);
    return total;
}

void ColumnSet::setAvailableWidth(int width)
{
    m_availableWidth = width;
    if (fitAutoSize())
        emit changed();
}

void ColumnSet::holdAutoSize(bool held)
{
    m_autoSizeHeld = held;
    if (fitAutoSize())
        emit changed();
}

void ColumnSet::setChoices(int item, const QList<ListChoice> &choices)
{
    m_choices.insert(column(item).item, choices);
    emit changed();
}

QIcon ColumnSet::icon(const ListColumn &column) const
{
    return m_images && column.icon != 0 ? m_images->icon(column.icon) : QIcon();
}

void ColumnSet::setImageManager(const ImageManager *images)
{
    m_images = images;
    emit changed();
}

QList<int> ColumnSet::groupItems() const
{
    QList<int> items;
    for (const SortKey &key : m_grouping)
        items.append(key.item);
    return items;
}

QList<SortKey> ColumnSet::sortKeys() const
{
    QList<SortKey> keys = m_grouping;
    if (m_sorting)
        keys.append(*m_sorting);
    return keys;
}

void ColumnSet::toggleSorting(int item)
{
    if (const int level = indexOfItem(m_grouping, item); level >= 0) {
        QList<SortKey> grouping = m_grouping;
        grouping[level].descending = !grouping[level].descending;
        setSortKeys(grouping, m_sorting);
    } else {
        setSortKeys(m_grouping, SortKey{item, m_sorting == SortKey{item, false}});
    }
}

void ColumnSet::group(int item, int level)
{
    QList<SortKey> grouping = m_grouping;
    const bool sortedByItem = m_sorting && m_sorting->item == item;
    if (const int current = indexOfItem(grouping, item); current >= 0)
        moveBefore(grouping, current, level);
    else
        grouping.insert(level, sortedByItem ? *m_sorting : SortKey{item});
    setSortKeys(grouping, sortedByItem ? std::nullopt : m_sorting);
}

void ColumnSet::ungroup(int item)
{
    QList<SortKey> grouping = m_grouping;
    grouping.removeIf([item](const SortKey &key) { return key.item == item; });
    setSortKeys(grouping, m_sorting);
}

ColumnLayout ColumnSet::layout() const
{
    ColumnLayout layout{m_fingerprint, {}, m_grouping, m_sorting};
    for (const ListColumn &column : m_columns)
        layout.widths.append({column.item, column.width});
    return layout;
}

bool ColumnSet::setLayout(const ColumnLayout &layout)
{
    if (!fits(layout))
        return false;

    QList<ListColumn> columns;
    for (const auto &[item, pixels] : layout.widths) {
        columns.append(column(item));
        if (columns.last().has(ListColumn::Resizable))
            columns.last().width = draggedWidth(item, pixels);
    }
    m_columns = columns;
    setSortKeys(layout.grouping, layout.sorting);
    announceChange();
    return true;
}

bool ColumnSet::fits(const ColumnLayout &layout) const
{
    const auto exists = [this](const auto &entry) { return indexOfItem(m_columns, entry.item) >= 0; };
    const auto groups = [&](const SortKey &key) {
        return exists(key) && !column(key.item).has(ListColumn::NotGroupable);
    };
    const auto sorts = [&](const SortKey &key) {
        return exists(key) && !column(key.item).has(ListColumn::NotSortable);
    };
    return layout.fingerprint == m_fingerprint && layout.widths.size() == m_columns.size()
           && std::ranges::all_of(layout.widths, exists) && std::ranges::all_of(layout.grouping, groups)
           && (!layout.sorting || sorts(*layout.sorting));
}

/// Shares out the width that the other columns leave. Returns whether that changed anything.
bool ColumnSet::fitAutoSize()
{
    int remaining = m_availableWidth;
    int sharers = 0;
    for (const ListColumn &column : std::as_const(m_columns)) {
        if (column.has(ListColumn::AutoSize) && !column.has(ListColumn::Hidden))
            ++sharers;
        else
            remaining -= shownWidth(column);
    }
    if (sharers == 0 || m_autoSizeHeld)
        return false;
    const int width = std::max(remaining / sharers, minimumAutoSizeWidth);
    return std::exchange(m_autoSizeWidth, width) != width;
}

void ColumnSet::announceChange()
{
    fitAutoSize();
    emit changed();
}

void ColumnSet::setSortKeys(const QList<SortKey> &grouping, std::optional<SortKey> sorting)
{
    if (grouping == m_grouping && sorting == m_sorting)
        return;
    m_grouping = grouping;
    m_sorting = sorting;
    emit sortKeysChanged();
    emit changed();
}
