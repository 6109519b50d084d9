#pragma once

#include "controls/bars/barbutton.h"

/// A tab of the ribbon's tab row. It is checked while it is the selected one.
class TabButton : public BarButton
{
    Q_OBJECT

public:
    TabButton(const BarContext &context, QWidget *parent);

    /// The width at which the caption just fits.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
