#pragma once

#include <QHash>
#include <QList>
#include <QObject>

/// The enabled and checked state of commands. Every control with an action's id shows that state; a control
/// without an action is enabled and unchecked. Asking for or changing a missing action throws Error.
class ActionTable : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Adds an enabled, unchecked action, unless \a id has one.
    void add(int id);
    bool contains(int id) const { return m_actions.contains(id); }
    /// In the order in which they were added.
    const QList<int> &ids() const { return m_ids; }

    bool isEnabled(int id) const;
    void setEnabled(int id, bool enabled);
    bool isChecked(int id) const;
    void setChecked(int id, bool checked);

signals:
    void changed(int id);

private:
    struct Action
    {
        bool enabled = true;
        bool checked = false;
    };

    Action action(int id) const;

    QHash<int, Action> m_actions;
    QList<int> m_ids;
};
