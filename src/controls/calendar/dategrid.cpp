#include "controls/calendar/dategrid.h"

#include <QAccessibleWidget>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>

namespace {

/// None once only the QWidget of \a widget is left, which screen readers may still ask about.
QList<DateGrid::Item> itemsOf(const QWidget *widget)
{
    const auto *grid = qobject_cast<const DateGrid *>(widget);
    return grid ? grid->items() : QList<DateGrid::Item>();
}

int currentIndex(const QList<DateGrid::Item> &items)
{
    const auto found = std::ranges::find_if(items, &DateGrid::Item::current);
    return found == items.end() ? -1 : int(found - items.begin());
}

/// Whatever item of a grid is at one place in its list.
class AccessibleItem : public QAccessibleInterface
{
public:
    AccessibleItem(QWidget &grid, int index)
        : m_grid(grid)
        , m_index(index)
    {}

    bool isValid() const override { return true; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_grid.window()->windowHandle(); }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(&m_grid); }

    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QAccessible::Role role() const override { return item().role; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? item().name : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override { return item().rect.translated(m_grid.mapToGlobal(QPoint())); }

    QAccessible::State state() const override
    {
        const DateGrid::Item shown = item();
        QAccessible::State state;
        state.invisible = !m_grid.isVisible() || shown.rect.isEmpty();
        state.selectable = state.focusable =
            shown.role == QAccessible::Cell || shown.role == QAccessible::ListItem;
        state.selected = shown.selected;
        state.focused = shown.current && m_grid.hasFocus();
        return state;
    }

private:
    DateGrid::Item item() const { return itemsOf(&m_grid).value(m_index); }

    QWidget &m_grid;
    const int m_index;
};

/// A grid, whose children are its child widgets and then its items.
class AccessibleGrid : public QAccessibleWidget
{
public:
    explicit AccessibleGrid(DateGrid *grid)
        : QAccessibleWidget(grid, QAccessible::Grouping)
    {}

    ~AccessibleGrid() override { std::ranges::for_each(m_items, QAccessible::deleteAccessibleInterface); }

    int childCount() const override { return widgetCount() + int(itemsOf(widget()).size()); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < widgetCount())
            return QAccessibleWidget::child(index);
        return index < childCount() ? item(index - widgetCount()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto index = m_items.indexOf(QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child)));
        return index < 0 ? QAccessibleWidget::indexOfChild(child) : widgetCount() + int(index);
    }

    QAccessibleInterface *focusChild() const override
    {
        const int index = widget()->hasFocus() ? currentIndex(itemsOf(widget())) : -1;
        return index < 0 ? QAccessibleWidget::focusChild() : item(index);
    }

private:
    int widgetCount() const { return QAccessibleWidget::childCount(); }

    QAccessibleInterface *item(int index) const
    {
        while (m_items.size() <= index)
            m_items << QAccessible::registerAccessibleInterface(
                new AccessibleItem(*widget(), m_items.size()));
        return QAccessible::accessibleInterface(m_items[index]);
    }

    mutable QList<QAccessible::Id> m_items;
};

QAccessibleInterface *createAccessible(const QString &className, QObject *object)
{
    if (className != QLatin1String(DateGrid::staticMetaObject.className()))
        return nullptr;
    return new AccessibleGrid(static_cast<DateGrid *>(object));
}

} // namespace

DateGrid::DateGrid(QWidget *parent)
    : QWidget(parent)
{
    QAccessible::installFactory(createAccessible);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DateGrid::announceCurrentItem()
{
    if (!QAccessible::isActive() || !hasFocus())
        return;
    QAccessibleInterface *item = QAccessible::queryAccessibleInterface(this)->focusChild();
    if (!item || item->object())
        return;
    // After paging, the same item stands for another date.
    for (const auto type : {QAccessible::NameChanged, QAccessible::Focus}) {
        QAccessibleEvent event(item, type);
        QAccessible::updateAccessibility(&event);
    }
}

int DateGrid::wheelSteps(const QWheelEvent &event)
{
    const QPoint delta = event.angleDelta();
    m_wheelRemainder -= qAbs(delta.x()) > qAbs(delta.y()) ? delta.x() : delta.y();
    const int steps = m_wheelRemainder / QWheelEvent::DefaultDeltasPerStep;
    m_wheelRemainder %= QWheelEvent::DefaultDeltasPerStep;
    return steps;
}
