#include "platform/inputmethodwatch.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>
#include <utility>

#include <xcb/xcb.h>

namespace {

/// Longer than any input method that works takes to answer a key, in milliseconds.
constexpr qint64 patience = 300;

/// How many keys that it has not answered a silent input method is watched for, in case it answers late.
constexpr qsizetype remembered = 64;

bool isBefore(quint32 time, quint32 other)
{
    // The server's clock starts again from 0 after 49 days.
    return qint32(time - other) < 0;
}

bool typesText(const QKeyEvent &event)
{
    const QString text = event.text();
    return !text.isEmpty() && text.front().isPrint()
           && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

/// Whether an input method that sends \a event is at work, rather than only passing on what it had.
bool changesText(const QInputMethodEvent &event)
{
    return !event.commitString().isEmpty() || !event.preeditString().isEmpty()
           || event.replacementLength() != 0;
}

/// Asks as Qt does when it decides whether the input method gets the keys.
bool focusTakesInputMethod()
{
    QObject *focus = QGuiApplication::focusObject();
    QInputMethodQueryEvent query(Qt::ImEnabled);
    return focus && QCoreApplication::sendEvent(focus, &query) && query.value(Qt::ImEnabled).toBool();
}

} // namespace

InputMethodWatch::InputMethodWatch()
{
    m_clock.start();
    m_patience.setSingleShot(true);
    // Answers that have come meanwhile are handled first, even if the program was busy.
    connect(&m_patience, &QTimer::timeout, this,
            [this] { QMetaObject::invokeMethod(this, &InputMethodWatch::check, Qt::QueuedConnection); });
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { ++m_round; });
    qApp->installNativeEventFilter(this);
    qApp->installEventFilter(this);
}

bool InputMethodWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const int kind = event->response_type & ~0x80; // The high bit marks a key that a program sent.
    if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE)
        return false;
    // A release has the same form.
    const auto *press = reinterpret_cast<const xcb_key_press_event_t *>(event);
    const Key key{kind == XCB_KEY_PRESS, press->detail, press->time};
    // Losing the release of a key that types text does no harm, so it asks a silent input method.
    setBypassed(m_silent && (key.pressed || !m_typesText[key.code]));
    if (!m_bypassed && focusTakesInputMethod())
        handOn(key);
    return false;
}

bool InputMethodWatch::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::InputMethodQuery: {
        auto *query = static_cast<QInputMethodQueryEvent *>(event);
        if (!m_bypassed || !(query->queries() & Qt::ImEnabled))
            return false;
        // The object answers the rest.
        watched->event(query);
        query->setValue(Qt::ImEnabled, false);
        return true;
    }
    case QEvent::InputMethod:
        if (changesText(static_cast<const QInputMethodEvent &>(*event)))
            answered(m_waiting.size());
        return false;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Qt gives a key from the X server or the input method to the window first.
        return watched->isWindowType() && event->spontaneous() && arrived(static_cast<QKeyEvent &>(*event));
    default:
        return false;
    }
}

void InputMethodWatch::handOn(const Key &key)
{
    if (m_waiting.size() == remembered)
        m_waiting.removeFirst();
    m_waiting.append({key, m_clock.elapsed(), m_round});
    if (!m_silent && !m_patience.isActive())
        m_patience.start(patience);
}

bool InputMethodWatch::arrived(QKeyEvent &event)
{
    const Key key{event.type() != QEvent::KeyRelease, quint8(event.nativeScanCode()),
                  quint32(event.timestamp())};
    if (event.type() == QEvent::KeyPress)
        m_typesText[key.code] = typesText(event);
    if (const auto waiting = std::ranges::find(m_waiting, key, &Waiting::key); waiting != m_waiting.end()) {
        // One that comes before the event loop waits again was passed on at once, which tells nothing of the
        // input method: Qt does that too when its call to it fails at once.
        if (waiting->round == m_round)
            m_waiting.erase(waiting);
        else
            answered(waiting - m_waiting.begin() + 1);
    }

    // A program that sends a key may leave out its time.
    if (key.time == 0)
        return false;
    if (m_newest && isBefore(key.time, *m_newest)) {
        event.accept(); // Accepting the override keeps it from being taken for a shortcut.
        return true;
    }
    m_newest = key.time;
    return false;
}

void InputMethodWatch::answered(qsizetype count)
{
    // An input method answers in order: it has dealt with the keys before too, if only by keeping them.
    m_waiting.remove(0, count);
    m_silent = false;
    setBypassed(false);
}

void InputMethodWatch::check()
{
    if (m_silent)
        return;
    const qint64 now = m_clock.elapsed();
    const auto pending = std::ranges::partition_point(
        m_waiting, [now](const Waiting &waiting) { return now - waiting.since >= patience; });
    const auto late = std::ranges::subrange(m_waiting.begin(), pending);
    // A press may begin what the input method composes, and a key may be held down, but every input method
    // gives the releases back.
    if (late.size() > 1
        && std::ranges::any_of(late, [](const Waiting &waiting) { return !waiting.key.pressed; })) {
        m_silent = true;
        setBypassed(true);
    } else if (pending != m_waiting.end()) {
        m_patience.start(patience - (now - pending->since));
    }
}

void InputMethodWatch::setBypassed(bool bypassed)
{
    if (std::exchange(m_bypassed, bypassed) != bypassed)
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}
