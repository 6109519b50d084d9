#include "controls/bars/keydispatcher.h"

#include "controls/bars/barbutton.h"
#include "controls/bars/caption.h"
#include "controls/bars/collapsiblegroup.h"
#include "controls/bars/commandbars.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>

namespace {

bool isTextField(const QWidget &widget)
{
    if (const auto *comboBox = qobject_cast<const QComboBox *>(&widget))
        return comboBox->isEditable();
    return qobject_cast<const QLineEdit *>(&widget) || qobject_cast<const QTextEdit *>(&widget)
           || qobject_cast<const QPlainTextEdit *>(&widget)
           || qobject_cast<const QAbstractSpinBox *>(&widget);
}

bool isEditingKey(const QKeyEvent &event)
{
    constexpr QKeySequence::StandardKey editingKeys[] = {
        QKeySequence::Cut,
        QKeySequence::Copy,
        QKeySequence::Paste,
        QKeySequence::SelectAll,
        QKeySequence::Undo,
        QKeySequence::Redo,
        QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteStartOfWord,
    };
    return std::ranges::any_of(editingKeys, [&](auto key) { return event.matches(key); });
}

template<typename Ancestor>
const Ancestor *ancestorOf(const QWidget *widget)
{
    while (widget && !qobject_cast<const Ancestor *>(widget))
        widget = widget->parentWidget();
    return static_cast<const Ancestor *>(widget);
}

QChar accessKeyOf(const QAbstractButton &button)
{
    const auto *barButton = qobject_cast<const BarButton *>(&button);
    return barButton ? barButton->accessKey() : Caption::accessKey(button.text());
}

/// What the user sees of \a button: itself, or the button of the collapsed group that holds it.
QWidget *standIn(QAbstractButton *button)
{
    const auto *group = ancestorOf<CollapsibleGroup>(button);
    return group && group->isCollapsed() && !button->isVisible() ? &group->dropDownButton() : button;
}

/// The drop-down of a collapsed group that \a widget is in, or null.
Bar *dropDownOf(const QWidget &widget)
{
    return qobject_cast<Bar *>(widget.window());
}

bool isBarButton(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) && ancestorOf<Bar>(widget);
}

} // namespace

KeyDispatcher::KeyDispatcher(CommandBars &bars, BarContext &context)
    : QObject(&bars)
    , m_bars(bars)
    , m_context(context)
{
    connect(&context, &BarContext::executed, this, &KeyDispatcher::commandExecuted);
}

void KeyDispatcher::addBindings(std::span<const Bars::KeyBinding> bindings)
{
    std::ranges::copy(bindings, std::back_inserter(m_bindings));
}

void KeyDispatcher::setActive(bool active)
{
    if (active) {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, &KeyDispatcher::focusChanged, Qt::UniqueConnection);
    } else {
        qApp->removeEventFilter(this);
        qApp->disconnect(this);
    }
}

bool KeyDispatcher::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return watched->isWidgetType()
               && filterKey(*static_cast<QWidget *>(watched), *static_cast<QKeyEvent *>(event));
    case QEvent::MouseButtonPress:
    case QEvent::WindowDeactivate:
        m_altIsAlone = false;
        m_context.setShowsAccessKeys(false);
        return false;
    default:
        return false;
    }
}

QList<KeyDispatcher *> KeyDispatcher::dispatchersFor(const QWidget &receiver)
{
    QList<KeyDispatcher *> dispatchers;
    for (const QWidget *widget = &receiver; widget; widget = widget->parentWidget()) {
        if (qobject_cast<const CommandBars *>(widget))
            dispatchers.append(widget->findChild<KeyDispatcher *>({}, Qt::FindDirectChildrenOnly));
        if (widget == m_bars.window() && m_context.host == Bars::Host::Window && !dispatchers.contains(this))
            dispatchers.append(this);
        // A group's drop-down belongs to its bars; a menu or a dialog keeps its keys.
        if (widget->isWindow() && !qobject_cast<const Bar *>(widget))
            break;
    }
    return dispatchers;
}

bool KeyDispatcher::filterKey(QWidget &receiver, QKeyEvent &event)
{
    const QList<KeyDispatcher *> dispatchers = dispatchersFor(receiver);
    if (dispatchers.value(0) != this)
        return false;

    if (event.key() == Qt::Key_Alt) {
        if (event.type() == QEvent::KeyPress)
            m_altIsAlone = (event.modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
        else if (event.type() == QEvent::KeyRelease && std::exchange(m_altIsAlone, false)
                 && !dropDownOf(receiver))
            altTapped(dispatchers.value(1));
        for (KeyDispatcher *dispatcher : dispatchers) {
            if (event.type() == QEvent::KeyPress && !isBarButton(&receiver))
                dispatcher->m_focusBeforeAlt = &receiver;
            dispatcher->updateAccessKeyMarks(event.type() != QEvent::KeyRelease);
        }
        // Left to travel up through the parents, the key would count once more for the window's bars.
        event.accept();
        return true;
    }

    m_altIsAlone = false;
    if (event.type() == QEvent::KeyRelease || (isTextField(receiver) && isEditingKey(event)))
        return false;
    for (KeyDispatcher *dispatcher : dispatchers) {
        if (const Reaction react = dispatcher->reactionTo(event, receiver)) {
            // Accepting the override keeps Qt's own shortcuts out, and brings the key back as a press.
            event.accept();
            if (event.type() == QEvent::KeyPress)
                react();
            return true;
        }
    }
    return false;
}

KeyDispatcher::Reaction KeyDispatcher::reactionTo(const QKeyEvent &event, const QWidget &receiver)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const auto isAccessKey = [&](bool lettersAct) {
        return event.key() > Qt::Key_Space && event.key() <= Qt::Key_ydiaeresis
               && (modifiers == Qt::AltModifier || (modifiers == Qt::NoModifier && lettersAct));
    };
    // Like a menu, a drop-down answers to its own access keys and to nothing else.
    if (Bar *dropDown = dropDownOf(receiver))
        return isAccessKey(isBarButton(&receiver)) ? reactionToAccessKey(QChar(event.key()), {dropDown})
                                                   : Reaction();

    if (const Reaction reaction = reactionToBinding(QKeyCombination(modifiers, Qt::Key(event.key()))))
        return reaction;
    if (event.key() == Qt::Key_Escape && modifiers == Qt::NoModifier && isInBars(&receiver))
        return [this] { leaveBars(); };
    if (isAccessKey(isKeyboardOnButton()))
        return reactionToAccessKey(QChar(event.key()),
                                   m_bars.findChildren<Bar *>(Qt::FindDirectChildrenOnly));
    return {};
}

KeyDispatcher::Reaction KeyDispatcher::reactionToBinding(QKeyCombination key)
{
    RibbonBar &ribbon = m_bars.ribbon();
    std::optional<int> id;
    for (const Bars::KeyBinding &binding : std::as_const(m_bindings)) {
        if (binding.key == key && (!id || (!ribbon.isTabVisible(*id) && ribbon.isTabVisible(binding.id))))
            id = binding.id;
    }
    if (!id)
        return {};
    return [this, &ribbon, id = *id] {
        m_context.execute(id);
        if (ribbon.isTabVisible(id))
            ribbon.chooseTab(id);
    };
}

KeyDispatcher::Reaction KeyDispatcher::reactionToAccessKey(QChar key, const QList<Bar *> &bars)
{
    QList<QAbstractButton *> buttons;
    for (const Bar *bar : bars)
        buttons += bar->findChildren<QAbstractButton *>();
    buttons.removeIf([key](QAbstractButton *button) {
        return accessKeyOf(*button) != key || !button->isEnabled() || !standIn(button)->isVisible();
    });

    if (buttons.isEmpty())
        return {};
    if (buttons.size() == 1)
        return [button = buttons.first()] { button->click(); };
    QWidgetList stops;
    for (QAbstractButton *button : std::as_const(buttons)) {
        if (!stops.contains(standIn(button)))
            stops.append(standIn(button));
    }
    QWidget *next = stops[(stops.indexOf(QApplication::focusWidget()) + 1) % stops.size()];
    return [next] { Bar::focusByKeyboard(*next); };
}

void KeyDispatcher::altTapped(const KeyDispatcher *outer)
{
    if (!isKeyboardOnButton())
        m_bars.ribbon().focusTabRow();
    else if (outer)
        outer->m_bars.ribbon().focusTabRow();
    else
        leaveBars();
}

bool KeyDispatcher::isKeyboardOnButton() const
{
    const QWidget *focus = QApplication::focusWidget();
    return isBarButton(focus) && isInBars(focus)
           && focus->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

bool KeyDispatcher::isInBars(const QWidget *widget) const
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget->parentWidget() == &m_bars)
            return qobject_cast<const Bar *>(widget) != nullptr;
    }
    return false;
}

void KeyDispatcher::leaveBars()
{
    for (QWidget *before : QWidgetList{std::exchange(m_focusBeforeAlt, nullptr), m_focusBeforeBars}) {
        if (canTakeFocus(before) && !before->hasFocus())
            return before->setFocus();
    }
    if (QWidget *client = m_bars.clientWidget())
        focusInto(*client);
}

void KeyDispatcher::commandExecuted(int id)
{
    // As with a menu, the way through the bars ends with the command it led to. Choosing a tab is no command.
    if (id != RibbonBar::TabChanged && !m_bars.ribbon().isTabVisible(id) && isKeyboardOnButton())
        leaveBars();
}

void KeyDispatcher::focusChanged(QWidget *old, const QWidget *now)
{
    // The window's bars must also learn where the focus was before it went through a pane's.
    if (old && !ancestorOf<Bar>(old) && ancestorOf<Bar>(now))
        m_focusBeforeBars = old;
    if (now && !ancestorOf<Bar>(now))
        m_focusBeforeAlt = nullptr;
    updateAccessKeyMarks(false);
}

void KeyDispatcher::updateAccessKeyMarks(bool altIsHeld)
{
    m_context.setShowsAccessKeys(altIsHeld || isKeyboardOnButton());
}
