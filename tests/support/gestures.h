#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QTest>
#include <QWheelEvent>

/// Presses the keys of a list such as "Right, Shift+Down".
inline void press(QWidget &widget, const QString &keys)
{
    for (const QString &name : keys.split(", ", Qt::SkipEmptyParts)) {
        const QKeyCombination key = QKeySequence(name)[0];
        QTest::keyClick(&widget, key.key(), key.keyboardModifiers());
    }
}

/// Whether \a widget keeps the key \a name, such as "Ctrl+Right", rather than leave it to its parent.
inline bool keepsKey(QWidget &widget, const QString &name)
{
    const QKeyCombination key = QKeySequence(name)[0];
    QKeyEvent event(QEvent::KeyPress, key.key(), key.keyboardModifiers());
    QApplication::sendEvent(&widget, &event);
    return event.isAccepted();
}

/// Turns the wheel by \a angle eighths of a degree; -120 is one notch towards the user.
inline void turnWheel(QWidget &widget, const QPoint &position, int angle,
                      Qt::KeyboardModifiers modifiers = {})
{
    QWheelEvent event(position, widget.mapToGlobal(position), {}, {0, angle}, {}, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

inline void drag(QWidget &widget, const QList<QPoint> &path, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mousePress(&widget, Qt::LeftButton, modifiers, path.first());
    for (const QPoint &point : path)
        QTest::mouseMove(&widget, point);
    QTest::mouseRelease(&widget, Qt::LeftButton, modifiers, path.last());
}

inline void clickButton(QWidget &parent, const QString &caption)
{
    for (auto *button : parent.findChildren<QAbstractButton *>()) {
        if (button->text() == caption)
            return QTest::mouseClick(button, Qt::LeftButton);
    }
    QFAIL(qPrintable("No button " + caption));
}

/// The child of \a widget that a screen reader finds under \a name, or null.
inline QAccessibleInterface *accessibleChild(QWidget &widget, const QString &name)
{
    const QAccessibleInterface *parent = QAccessible::queryAccessibleInterface(&widget);
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface *child = parent->child(i);
        if (child->text(QAccessible::Name) == name && parent->indexOfChild(child) == i)
            return child;
    }
    return nullptr;
}
