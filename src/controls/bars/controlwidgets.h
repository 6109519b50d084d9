#pragma once

#include <functional>

class BarControl;
class QWidget;

/// Makes the widget that shows \a control in a ribbon group or a toolbar.
QWidget *createControlWidget(BarControl &control, QWidget *parent);

/// Names \a widget after the id of \a control, and keeps its tooltip, spoken name and enabled state in step
/// with it. \a showRest does the same for what is special to the widget; it runs at once and on every change.
void followControl(QWidget &widget, const BarControl &control, const std::function<void()> &showRest);
