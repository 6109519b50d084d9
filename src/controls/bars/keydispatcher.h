#pragma once

#include "controls/bars/control.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class Bar;
class BarContext;
class CommandBars;
class QKeyEvent;

/// Decides what a key means to command bars, before the focused widget sees it. The bars nearest to the focus
/// are asked first, so a pane's keys win over the window's. In the order of their rank:
///
/// - A text field keeps its editing keys.
/// - A bound key reports its id.
/// - Alt with an access key clicks its button; where several share the key, it moves the focus through them.
///   While a button of the bars has the focus, the letter alone does the same.
/// - Alt alone takes the focus to the tab row, and from a pane's bars on to the window's.
/// - Escape takes it back to where it came from, and so does a command that the keyboard runs from the bars.
class KeyDispatcher : public QObject
{
    Q_OBJECT

public:
    KeyDispatcher(CommandBars &bars, BarContext &context);

    void addBindings(std::span<const Bars::KeyBinding> bindings);
    const QList<Bars::KeyBinding> &bindings() const { return m_bindings; }

    /// Only an active dispatcher watches the application's keys.
    void setActive(bool active);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// What a key does; empty if it means nothing to the bars.
    using Reaction = std::function<void()>;

    /// The dispatchers whose keys act in \a receiver, the nearest first.
    QList<KeyDispatcher *> dispatchersFor(const QWidget &receiver);
    bool filterKey(QWidget &receiver, QKeyEvent &event);
    Reaction reactionTo(const QKeyEvent &event, const QWidget &receiver);
    Reaction reactionToBinding(QKeyCombination key);
    Reaction reactionToAccessKey(QChar key, const QList<Bar *> &bars);
    void altTapped(const KeyDispatcher *outer);

    bool isKeyboardOnButton() const;
    bool isInBars(const QWidget *widget) const;
    void leaveBars();
    void commandExecuted(int id);
    void focusChanged(QWidget *old, const QWidget *now);
    void updateAccessKeyMarks(bool altIsHeld);

    CommandBars &m_bars;
    BarContext &m_context;
    QList<Bars::KeyBinding> m_bindings;
    QPointer<QWidget> m_focusBeforeBars;
    QPointer<QWidget> m_focusBeforeAlt; ///< May be a field of a bar.
    bool m_altIsAlone = false;          ///< Alt is down and nothing else has happened since.
};
