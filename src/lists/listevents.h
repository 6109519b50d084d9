#pragma once

#include "lists/lists.h"

#include <QObject>

/// The handlers of the main window's five lists: row colours, keys, column changes and dropped files.
class ListEvents : public QObject
{
    Q_OBJECT

public:
    /// \a state must outlive the lists.
    ListEvents(State &state, const Lists &lists, QObject *parent = nullptr);

    /// A key was released in the record list: F2 edits the focused item.
    void FEdit(int key, Qt::KeyboardModifiers modifiers);

    /// Selects all addresses.
    void FMark();

    /// Replaces the first character of an item of the record list by "@".
    void rewriteItemText(int row, int item);

signals:
    /// The user has moved or resized a column of a list whose layout is saved at once.
    void layoutChanged();

private:
    void captureTypeAhead(int key, Qt::KeyboardModifiers modifiers);
    void keepDroppedFiles(const QStringList &hostPaths);

    State &m_state;
    const Lists m_lists;
};
