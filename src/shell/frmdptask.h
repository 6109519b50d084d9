#pragma once

#include "state/ids.h"

#include <QWidget>

class Forms;
class NavigationBar;
struct State;

/// The form of the navigation pane.
class frmDPTask : public QWidget
{
    Q_OBJECT

public:
    explicit frmDPTask(const State &state, QWidget *parent = nullptr);

    NavigationBar *const shtCut01; ///< The bar of the eight modules.

signals:
    /// The user chose another module while the program was not busy.
    void moduleChosen(ShtId module);

private:
    void shtCut01_SelectedChanged(int id);

    const State &m_state;
};

/// Fills the navigation bar and enters the module that the program starts in.
void STask(State &state, Forms &forms);
