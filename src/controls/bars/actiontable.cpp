#include "controls/bars/actiontable.h"

#include "platform/errortrap.h"

void ActionTable::add(int id)
{
    if (contains(id))
        return;
    m_actions.insert(id, {});
    m_ids.append(id);
}

bool ActionTable::isEnabled(int id) const
{
    return action(id).enabled;
}

void ActionTable::setEnabled(int id, bool enabled)
{
    if (isEnabled(id) == enabled)
        return;
    m_actions[id].enabled = enabled;
    emit changed(id);
}

bool ActionTable::isChecked(int id) const
{
    return action(id).checked;
}

void ActionTable::setChecked(int id, bool checked)
{
    if (isChecked(id) == checked)
        return;
    m_actions[id].checked = checked;
    emit changed(id);
}

ActionTable::Action ActionTable::action(int id) const
{
    if (!contains(id))
        throw Error(Error::NotFound, QStringLiteral("Die Aktion %1 wurde nicht gefunden.").arg(id));
    return m_actions.value(id);
}
