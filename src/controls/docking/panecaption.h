#pragma once

#include "controls/docking/draghandle.h"

class CaptionButton;
class DockPane;

/// The title bar of a pane, with its pin and its close button. Dragging it moves the pane's group.
class PaneCaption : public DragHandle
{
    Q_OBJECT

public:
    explicit PaneCaption(QWidget *parent);

    void showPane(const DockPane &pane);

signals:
    void pinClicked();
    void closeClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    CaptionButton *const m_pin;
    CaptionButton *const m_close;
    QString m_title;
};
