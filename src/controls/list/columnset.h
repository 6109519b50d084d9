#pragma once

#include "controls/list/columnlayout.h"
#include "controls/list/listcolumn.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <span>

class ImageManager;
class QIcon;

/// The columns of one list, from left to right, with the sorting and grouping that they give its rows.
/// The list's header, model and table all follow it. An item index that no column has throws Error.
class ColumnSet : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void replace(std::span<const ListColumn> columns, ListColumn::Options commonOptions);

    const QList<ListColumn> &all() const { return m_columns; }
    int positionOf(int item) const;
    const ListColumn &column(int item) const { return m_columns[positionOf(item)]; }
    void setOptions(int item, ListColumn::Options options, bool on);
    /// Puts a column in front of the one that is now at \a position, or last.
    void move(int item, int position);

    void setWidth(int item, int width);
    /// The width that the user gets by dragging to \a width. Only a column that began closed closes again.
    int draggedWidth(int item, int width) const;
    /// The room that a column takes: none if it is hidden, what the others leave if it sizes itself.
    int shownWidth(const ListColumn &column) const;
    int totalWidth() const;
    /// The width that the columns share.
    void setAvailableWidth(int width);
    /// While held, the auto-size column keeps its width.
    void holdAutoSize(bool held);

    QList<ListChoice> choices(int item) const { return m_choices.value(item); }
    void setChoices(int item, const QList<ListChoice> &choices);
    QIcon icon(const ListColumn &column) const;
    void setImageManager(const ImageManager *images);

    const QList<SortKey> &grouping() const { return m_grouping; }
    QList<int> groupItems() const;
    /// The grouping, followed by the column that sorts the records of a group.
    QList<SortKey> sortKeys() const;
    /// Sorts by a column; reverses the order if rows are sorted or grouped by it already.
    void toggleSorting(int item);
    /// Groups by a column, in front of the one that is now at \a level, or last.
    void group(int item, int level);
    void ungroup(int item);

    ColumnLayout layout() const;
    /// Returns false, and changes nothing, if \a layout does not fit these columns.
    bool setLayout(const ColumnLayout &layout);

signals:
    void aboutToBeReplaced();
    void replaced();
    /// Anything about the columns has changed; follows the other signals.
    void changed();
    void sortKeysChanged();

private:
    bool fits(const ColumnLayout &layout) const;
    bool fitAutoSize();
    void announceChange();
    void setSortKeys(const QList<SortKey> &grouping, std::optional<SortKey> sorting);

    QList<ListColumn> m_columns;
    QList<int> m_closedAtFirst;
    QHash<int, QList<ListChoice>> m_choices;
    QList<SortKey> m_grouping;
    std::optional<SortKey> m_sorting;
    QPointer<const ImageManager> m_images;
    int m_fingerprint = 0;
    int m_availableWidth = 0;
    int m_autoSizeWidth = 0;
    bool m_autoSizeHeld = false;
};
