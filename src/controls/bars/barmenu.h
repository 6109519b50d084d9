#pragma once

#include <QMenu>

class BarButton;
class BarControl;

/// The menu of a popup or a split button. Its entries show the state of their actions and never tick
/// themselves.
class BarMenu : public QMenu
{
    Q_OBJECT

public:
    BarMenu(const BarControl &owner, QWidget *parent);

    /// Appends a shaded strip that holds \a control as a button.
    void addFooter(BarControl &control);
    /// Opens the menu below \a button, which stays pressed meanwhile.
    void openBelow(BarButton &button);

private:
    const BarControl &m_owner;
};
