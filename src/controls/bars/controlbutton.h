#pragma once

#include "controls/bars/barbutton.h"

class BarControl;
class BarMenu;

/// The widget of a button, a popup or a split button. Its menu is made when it is first opened.
class ControlButton : public BarButton
{
    Q_OBJECT

public:
    ControlButton(BarControl &control, QWidget *parent);

    /// \a footer will stand apart below the entries of the menu.
    void setMenuFooter(BarControl *footer) { m_footer = footer; }

private:
    void openMenu();

    BarControl &m_control;
    BarControl *m_footer = nullptr;
    BarMenu *m_menu = nullptr;
};
