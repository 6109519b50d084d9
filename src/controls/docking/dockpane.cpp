#include "controls/docking/dockpane.h"

#include "controls/docking/dockmodel.h"

DockPane::DockPane(DockModel &model, int id, QWidget *widget)
    : m_model(model)
    , m_id(id)
    , m_widget(widget)
{}

template<typename T>
void DockPane::change(T &property, const T &value)
{
    if (property == value)
        return;
    property = value;
    emit m_model.changed();
}

void DockPane::setTitle(const QString &title)
{
    change(m_title, title);
}

void DockPane::setFallbackName(const QString &name)
{
    change(m_fallbackName, name);
}

void DockPane::setIconId(int id)
{
    change(m_iconId, id);
}

void DockPane::setOptions(int options)
{
    change(m_options, options);
}

DockPane::TrackLimits DockPane::trackLimits(Qt::Orientation axis) const
{
    return axis == Qt::Horizontal ? m_widthLimits : m_heightLimits;
}

void DockPane::setTrackLimits(Qt::Orientation axis, TrackLimits limits)
{
    change(axis == Qt::Horizontal ? m_widthLimits : m_heightLimits, limits);
}

void DockPane::setClosed(bool closed)
{
    change(m_closed, closed);
}

bool DockPane::isAutoHidden() const
{
    return group().autoHidden;
}

void DockPane::setAutoHidden(bool autoHidden)
{
    change(m_model.groupOf(*this).autoHidden, autoHidden);
}

bool DockPane::isSelected() const
{
    return group().selected == this;
}

void DockPane::select()
{
    change(m_model.groupOf(*this).selected, this);
}

void DockPane::attachTo(const DockPane &other)
{
    m_model.attach(*this, other);
}

const DockGroup &DockPane::group() const
{
    return m_model.groupOf(*this);
}
