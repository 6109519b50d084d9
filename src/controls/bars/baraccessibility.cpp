#include "controls/bars/baraccessibility.h"

#include "controls/bars/bar.h"
#include "controls/bars/caption.h"
#include "controls/bars/grouppanel.h"
#include "controls/bars/ribbonpage.h"
#include "controls/bars/statusbar.h"
#include "controls/bars/tabbutton.h"
#include "controls/bars/tabrow.h"

#include <QAccessibleWidget>

namespace {

class AccessibleButton : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && button().accessibleName().isEmpty())
            return Caption::plain(button().text());
        if (kind == QAccessible::Accelerator && !button().accessKey().isNull())
            return QStringLiteral("Alt+") + button().accessKey();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.hasPopup = hasMenu();
        state.expanded = button().dropDown() != nullptr;
        if (role() == QAccessible::PageTab) {
            state.selectable = true;
            state.selected = button().isChecked();
        } else {
            state.checkable = state.checked = button().isChecked();
        }
        return state;
    }

    // Qt lists no pop-up window anywhere, so a screen reader finds it only as the child of its button.
    int childCount() const override { return button().dropDown() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(button().dropDown()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *other) const override
    {
        return other && other == child(0) ? 0 : -1;
    }

    QStringList actionNames() const override
    {
        if (!button().isEnabled())
            return {};
        QStringList names{pressAction()};
        if (hasMenu())
            names.append(showMenuAction());
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction())
            button().click();
        else if (name == showMenuAction() && button().isEnabled())
            emit button().menuRequested();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    BarButton &button() const { return *static_cast<BarButton *>(widget()); }
    bool hasMenu() const { return button().arrow() != BarButton::Arrow::None; }
};

QAccessibleInterface *createInterface(const QString &, QObject *object)
{
    if (auto *tab = qobject_cast<TabButton *>(object))
        return new AccessibleButton(tab, QAccessible::PageTab);
    if (auto *button = qobject_cast<BarButton *>(object))
        return new AccessibleButton(button, QAccessible::Button);

    const std::pair<const QMetaObject *, QAccessible::Role> containers[] = {
        {&Bar::staticMetaObject, QAccessible::ToolBar},
        {&TabRow::staticMetaObject, QAccessible::PageTabList},
        {&RibbonPage::staticMetaObject, QAccessible::Pane},
        {&GroupPanel::staticMetaObject, QAccessible::Grouping},
        {&StatusBar::staticMetaObject, QAccessible::StatusBar},
    };
    for (const auto &[type, role] : containers) {
        if (type->cast(object))
            return new QAccessibleWidget(static_cast<QWidget *>(object), role);
    }
    return nullptr;
}

} // namespace

void installBarAccessibility()
{
    QAccessible::installFactory(createInterface);
}
