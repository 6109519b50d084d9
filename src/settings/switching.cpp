#include "settings/switching.h"

#include "platform/drawinglock.h"
#include "state/state.h"

#include <QCursor>
#include <QGuiApplication>

Switching::Switching(State &state, QWidget &window, Effects effects)
    : m_state(state)
    , m_begun(effects)
{
    if (state.blnBeschf)
        m_begun.setFlag(Busy, false);
    if (DrawingLock::isHeld())
        m_begun.setFlag(FrozenDrawing, false);

    if (m_begun.testFlag(Busy))
        state.blnBeschf = true;
    if (m_begun.testFlag(Hourglass))
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (m_begun.testFlag(FrozenDrawing))
        DrawingLock::lockAll(&window);
}

Switching::~Switching()
{
    if (m_begun.testFlag(FrozenDrawing))
        DrawingLock::release();
    if (m_begun.testFlag(Hourglass))
        QGuiApplication::restoreOverrideCursor();
    if (m_begun.testFlag(Busy))
        m_state.blnBeschf = false;
}
