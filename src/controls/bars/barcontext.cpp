#include "controls/bars/barcontext.h"

#include "controls/bars/barcontrol.h"

BarContext::BarContext(Bars::Host host)
    : host(host)
{
    connect(&actions, &ActionTable::changed, this, [this](int id) {
        for (BarControl *control : std::as_const(m_controls)) {
            if (control->id() == id)
                emit control->changed();
        }
    });
}

BarControl &BarContext::create(const Bars::Control &row)
{
    auto *control = new BarControl(row, *this);
    m_controls.append(control);
    return *control;
}

QList<BarControl *> BarContext::create(std::span<const Bars::Control> rows)
{
    QList<BarControl *> controls;
    for (const Bars::Control &row : rows)
        controls.append(&create(row));
    return controls;
}

void BarContext::execute(int id)
{
    if (isEnabled(id))
        emit executed(id);
}

void BarContext::setShowsAccessKeys(bool shown)
{
    if (m_showsAccessKeys == shown)
        return;
    m_showsAccessKeys = shown;
    emit showsAccessKeysChanged();
}
