#pragma once

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

#include <bitset>
#include <optional>

class QKeyEvent;

/// Keeps the keyboard working when the input method stops answering. Qt hands each key that is meant for a
/// field to the input method, and delivers it when that gives it back. Its link to ibus drops a key whose
/// call fails, so an input method that has died loses every key, and one that hangs keeps them until the
/// calls time out and then loses them as well. Once a release and another key have waited too long, the
/// fields report that they take no input method, and Qt gives them the keys itself. Only the release of a key
/// that types text still goes to the input method, which does no harm if it is lost, to learn whether it
/// answers again.
///
/// Keys arrive in the order of their times: one that an input method gives back after a later key is dropped.
class InputMethodWatch : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    /// Watches the keys of the application, which must exist.
    InputMethodWatch();

    /// Notes the keys that come from the X server, before Qt hands them on.
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// A press or release as the X server reports it.
    struct Key
    {
        bool pressed;
        quint8 code;
        quint32 time; ///< The server's, in milliseconds.

        bool operator==(const Key &) const = default;
    };

    /// A key that has gone to the input method.
    struct Waiting
    {
        Key key;
        qint64 since;  ///< By m_clock.
        quint64 round; ///< By m_round.
    };

    /// Notes a key that Qt is about to give to the input method.
    void handOn(const Key &key);
    /// Notes a key that reaches a window. Returns true if it comes too late and is to be dropped.
    bool arrived(QKeyEvent &event);
    /// The input method has dealt with the first \a count keys that wait, and answers again.
    void answered(qsizetype count);
    /// Decides whether the input method has stopped answering.
    void check();
    /// Has the focus report that it takes no input method, or its own answer again.
    void setBypassed(bool bypassed);

    QList<Waiting> m_waiting;        ///< The oldest first.
    std::optional<quint32> m_newest; ///< The time of the newest key that has arrived.
    std::bitset<256> m_typesText;    ///< By key code: whether the key's last press typed text.
    bool m_silent = false;           ///< The input method has stopped answering.
    bool m_bypassed = false;         ///< The focus reports that it takes no input method.
    quint64 m_round = 0;             ///< Counts the times that the event loop has waited.
    QElapsedTimer m_clock;           ///< Since the watch began.
    QTimer m_patience;               ///< Runs while keys wait and the input method is not silent.
};
