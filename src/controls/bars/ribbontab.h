#pragma once

#include "controls/bars/barcontrol.h"

#include <QList>
#include <QString>

/// A group of a tab that has been added to a ribbon.
struct RibbonGroup
{
    int id = 0;
    QString caption;
    Bars::Flow flow = Bars::Flow::Columns;
    int image = 0;
    QList<BarControl *> controls;
};

/// A tab that has been added to a ribbon.
struct RibbonTab
{
    int id = 0;
    QString caption;
    QString toolTip;
    QList<RibbonGroup> groups;
    bool isVisible = true;
};
