#pragma once

#include <QAccessible>
#include <QList>
#include <QWidget>

/// The base of the controls that paint a grid of dates. It presents their painted parts to screen readers
/// and turns the wheel into whole steps.
class DateGrid : public QWidget
{
    Q_OBJECT

public:
    /// A painted part, as a screen reader gets it.
    struct Item
    {
        QAccessible::Role role = QAccessible::NoRole;
        QString name;
        QRect rect;
        bool selected = false;
        bool current = false; ///< The keyboard acts on it.
    };

    /// The painted parts that are in view.
    virtual QList<Item> items() const = 0;

protected:
    explicit DateGrid(QWidget *parent);

    /// Tells screen readers which item the keyboard has reached.
    void announceCurrentItem();

    /// The notches that \a event completes, positive towards later dates. Fractions carry over.
    int wheelSteps(const QWheelEvent &event);

private:
    int m_wheelRemainder = 0;
};
