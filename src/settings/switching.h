#pragma once

#include <QFlags>

class QWidget;
struct State;

/// Marks a scope in which the interface is built or switched. Guards may nest: each one undoes only what
/// it began itself.
class Switching
{
public:
    enum Effect {
        Busy = 1,          ///< blnBeschf is set, so that commands are dropped.
        Hourglass = 2,     ///< The pointer shows that the program is working.
        FrozenDrawing = 4, ///< Nothing is repainted but windows that open meanwhile.
        All = Busy | Hourglass | FrozenDrawing,
    };
    Q_DECLARE_FLAGS(Effects, Effect)

    Switching(State &state, QWidget &window, Effects effects = All);
    ~Switching();

private:
    Q_DISABLE_COPY_MOVE(Switching)

    State &m_state;
    Effects m_begun;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Switching::Effects)
