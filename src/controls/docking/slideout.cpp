#include "controls/docking/slideout.h"

#include "controls/basic/focus.h"
#include "controls/docking/dockmodel.h"
#include "controls/docking/paneframe.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

constexpr int slideDuration = 120;
constexpr int leaveDelay = 400;

} // namespace

SlideOut::SlideOut()
{
    m_concealed.setStartValue(1.0);
    m_concealed.setEndValue(0.0);
    m_concealed.setDuration(slideDuration);
    m_concealed.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_concealed, &QVariantAnimation::valueChanged, this, &SlideOut::advance);

    m_leaveTimer.setSingleShot(true);
    m_leaveTimer.setInterval(leaveDelay);
    connect(&m_leaveTimer, &QTimer::timeout, this, &SlideOut::closeIfLeft);

    connect(qApp, &QApplication::focusChanged, this, &SlideOut::followFocus);
}

void SlideOut::open(const DockPane &pane, PaneFrame &frame)
{
    if (m_frame != &frame) {
        close();
        m_concealed.start();
        qApp->installEventFilter(this);
    }
    m_pane = &pane;
    m_frame = &frame;
}

void SlideOut::place(QRect place, QWidget &strip)
{
    m_place = place;
    m_strip = &strip;
    advance();
    m_frame->raise();
    strip.raise();
}

void SlideOut::close()
{
    PaneFrame *const frame = m_frame;
    if (!frame)
        return;
    release();
    if (holdsFocus(*frame) && canTakeFocus(m_focusBefore))
        m_focusBefore->setFocus();
    frame->hide();
    emit closed();
}

void SlideOut::release()
{
    m_pane = nullptr;
    m_frame = nullptr;
    m_concealed.stop();
    m_leaveTimer.stop();
    qApp->removeEventFilter(this);
}

bool SlideOut::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    const auto *widget = static_cast<QWidget *>(watched);

    switch (event->type()) {
    case QEvent::Leave:
    case QEvent::Hide: // Of a menu, during which the pointer may have gone.
        m_leaveTimer.start();
        break;
    case QEvent::KeyPress: // It gets this far only if the widget with the focus has no use for it.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
            && (widget == m_frame || widget == m_frame->window())) {
            close();
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        if (widget->window() == m_frame->window()) {
            // Not the receiver: a press that nobody accepts is passed on to the frame's ancestors.
            const QWidget *window = widget->window();
            const QPoint position = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
            const QWidget *pressed = window->childAt(window->mapFromGlobal(position));
            if (!m_frame->isAncestorOf(pressed) && !m_strip->isAncestorOf(pressed))
                close();
        }
        break;
    default:
        break;
    }
    return false;
}

void SlideOut::followFocus(QWidget *from, QWidget *to)
{
    // Menus, dialogs and other programs only borrow the focus.
    if (!m_frame || !m_frame->window()->isAncestorOf(from) || !m_frame->window()->isAncestorOf(to))
        return;
    if (!m_frame->isAncestorOf(from))
        m_focusBefore = from;
    else if (!m_frame->isAncestorOf(to))
        close();
}

void SlideOut::advance()
{
    if (!m_frame)
        return;
    const DockSide side = m_pane->group().side;
    const double concealed = extentOf(m_place.size(), axisOf(side)) * m_concealed.currentValue().toDouble();
    m_frame->setGeometry(m_place.translated(-inwards(side) * concealed));
}

void SlideOut::closeIfLeft()
{
    if (QApplication::activePopupWidget() || QApplication::mouseButtons() != Qt::NoButton)
        m_leaveTimer.start();
    else if (!m_frame->underMouse() && !m_strip->underMouse() && !holdsFocus(*m_frame))
        close();
}
