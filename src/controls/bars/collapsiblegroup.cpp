#include "controls/bars/collapsiblegroup.h"

#include "controls/bars/bar.h"
#include "controls/bars/barbutton.h"
#include "controls/bars/barcontext.h"
#include "controls/bars/barmetrics.h"
#include "controls/bars/grouppanel.h"
#include "controls/bars/ribbontab.h"
#include "controls/basic/focus.h"
#include "controls/images/imagemanager.h"
#include "controls/theme/edges.h"

#include <functional>

using BarMetrics::padding;

namespace {

/// The window that borrows a collapsed group's controls while it is open.
class DropDown : public Bar
{
public:
    DropDown(QWidget *parent, std::function<void()> onClosed)
        : Bar(parent, Qt::Popup)
        , m_onClosed(std::move(onClosed))
    {
        setAttribute(Qt::WA_DeleteOnClose);
    }

protected:
    Qt::Edges borders() const override { return allEdges; }
    void closeEvent(QCloseEvent *) override { m_onClosed(); }

private:
    const std::function<void()> m_onClosed;
};

QIcon collapsedIcon(const RibbonGroup &group, const BarContext &context)
{
    if (group.image && context.images)
        return context.images->icon(group.image);
    QIcon small;
    for (const BarControl *control : group.controls) {
        if (control->isLarge())
            return control->icon();
        if (small.isNull())
            small = control->icon();
    }
    return small;
}

} // namespace

CollapsibleGroup::CollapsibleGroup(const RibbonGroup &group, const BarContext &context, QWidget *parent)
    : QWidget(parent)
    , m_button(new BarButton(context, this))
    , m_panel(new GroupPanel(group, this))
{
    setObjectName(QString::number(group.id));
    m_button->setShape(BarButton::Shape::Large);
    m_button->setArrow(BarButton::Arrow::Menu);
    m_button->setCaption(group.caption.isEmpty() ? QStringLiteral("Mehr") : group.caption);
    m_button->setIcon(collapsedIcon(group, context));
    m_button->hide();
    connect(m_button, &BarButton::menuRequested, this, &CollapsibleGroup::dropDown);
}

int CollapsibleGroup::preferredWidth() const
{
    return m_panel->sizeHint().width();
}

int CollapsibleGroup::leastWidth() const
{
    return m_panel->minimumSizeHint().width();
}

int CollapsibleGroup::collapsedWidth() const
{
    return m_button->sizeHint().width() + padding;
}

void CollapsibleGroup::setCollapsed(bool collapsed)
{
    if (m_collapsed == collapsed)
        return;
    if (m_panel->window() != window())
        m_panel->window()->close();
    m_collapsed = collapsed;
    m_button->setVisible(collapsed);
    m_panel->setVisible(!collapsed);
    placeChildren();
}

void CollapsibleGroup::resizeEvent(QResizeEvent *)
{
    placeChildren();
}

void CollapsibleGroup::dropDown()
{
    auto *dropDown = new DropDown(m_button, [this] {
        m_panel->setParent(this);
        m_panel->hide();
        m_button->setDropDown(nullptr);
    });
    connect(m_panel, &GroupPanel::buttonClicked, dropDown, &QWidget::close);

    m_panel->setParent(dropDown);
    m_panel->setGeometry({QPoint(1, 1), m_panel->sizeHint()});
    m_panel->show();
    dropDown->resize(m_panel->size() + QSize(2, 2));
    dropDown->move(m_button->dropDownPosition(dropDown->size()));

    const bool byKeyboard = m_button->hasFocus();
    m_button->setDropDown(dropDown);
    dropDown->show();
    if (QWidget *first = tabStops(*m_panel).value(0))
        byKeyboard ? Bar::focusByKeyboard(*first) : first->setFocus();
}

void CollapsibleGroup::placeChildren()
{
    if (m_collapsed)
        m_button->setGeometry(rect().adjusted(padding / 2, padding, -padding / 2, -padding));
    else
        m_panel->setGeometry(rect());
}
