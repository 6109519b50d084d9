#include "controls/docking/dockaccessibility.h"

#include "controls/docking/docksplitter.h"
#include "controls/docking/docktab.h"
#include "controls/docking/docktabstrip.h"
#include "controls/docking/panecaption.h"
#include "controls/docking/paneframe.h"

#include <QAccessibleWidget>

namespace {

class AccessibleTab : public QAccessibleWidget
{
public:
    explicit AccessibleTab(DockTab *tab)
        : QAccessibleWidget(tab, QAccessible::PageTab)
    {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? tab()->text() : QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = tab()->isCurrent();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction())
            tab()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    DockTab *tab() const { return static_cast<DockTab *>(widget()); }
};

QAccessibleInterface *createInterface(const QString &, QObject *object)
{
    if (auto *tab = qobject_cast<DockTab *>(object))
        return new AccessibleTab(tab);
    if (auto *strip = qobject_cast<DockTabStrip *>(object))
        return new QAccessibleWidget(strip, QAccessible::PageTabList);
    if (auto *frame = qobject_cast<PaneFrame *>(object))
        return new QAccessibleWidget(frame, QAccessible::Pane);
    if (auto *caption = qobject_cast<PaneCaption *>(object))
        return new QAccessibleWidget(caption, QAccessible::TitleBar);
    if (auto *splitter = qobject_cast<DockSplitter *>(object))
        return new QAccessibleWidget(splitter, QAccessible::Splitter);
    return nullptr;
}

} // namespace

void installDockAccessibility()
{
    QAccessible::installFactory(createInterface);
}
