#pragma once

#include <QWidget>

/// The base of the ribbon, the toolbars and the drop-down of a collapsed group: a panel among whose controls
/// the arrow keys move the focus.
class Bar : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
