#include "controls/bars/commandbars.h"

#include "controls/bars/keydispatcher.h"
#include "platform/errortrap.h"

#include <QVBoxLayout>

#include <algorithm>

CommandBars::CommandBars(QWidget *parent)
    : CommandBars(Bars::Host::Window, parent)
{}

CommandBars::CommandBars(Bars::Host host, QWidget *parent)
    : QWidget(parent)
    , m_context(host)
    , m_topBars(new QVBoxLayout)
    , m_clientArea(new QVBoxLayout)
    , m_bottomBars(new QVBoxLayout)
    , m_ribbon(new RibbonBar(m_context, this))
    , m_statusBar(new StatusBar(this))
    , m_keys(new KeyDispatcher(*this, m_context))
{
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins({});
    stack->setSpacing(0);
    stack->addWidget(m_ribbon);
    stack->addLayout(m_topBars);
    stack->addLayout(m_clientArea, 1);
    stack->addLayout(m_bottomBars);
    stack->addWidget(m_statusBar);
    // Keeps the bars at the edges while no client shows.
    m_clientArea->addStretch();

    connect(&m_context, &BarContext::executed, this, &CommandBars::executed);
}

CommandBars::~CommandBars()
{
    // These refer to the context, which goes before QWidget would delete them.
    delete m_keys;
    qDeleteAll(m_toolBars);
    delete m_ribbon;
}

void CommandBars::setClientWidget(QWidget *widget)
{
    if (m_client == widget)
        return;
    delete std::exchange(m_client, widget);
    if (!widget)
        return;
    // Where there is too little height for all, the client gives way, not the bars.
    widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_clientArea->addWidget(widget, 1);
}

ToolBar &CommandBars::addToolBar(const QString &name, ToolBar::Position position)
{
    auto *bar = new ToolBar(m_context, position, this);
    bar->setObjectName(name);
    (position == ToolBar::Position::Top ? m_topBars : m_bottomBars)->addWidget(bar);
    m_toolBars.append(bar);
    return *bar;
}

ToolBar *CommandBars::toolBar(const QString &name) const
{
    return findChild<ToolBar *>(name, Qt::FindDirectChildrenOnly);
}

BarControl &CommandBars::control(int id) const
{
    const auto found = std::ranges::find(controls(), id, &BarControl::id);
    if (found == controls().end())
        throw Error(Error::NotFound, QStringLiteral("Das Steuerelement %1 wurde nicht gefunden.").arg(id));
    return **found;
}

void CommandBars::addKeyBindings(std::span<const Bars::KeyBinding> bindings)
{
    m_keys->addBindings(bindings);
}

const QList<Bars::KeyBinding> &CommandBars::keyBindings() const
{
    return m_keys->bindings();
}

QWidgetList CommandBars::partsInTabOrder() const
{
    QWidgetList parts = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    std::ranges::stable_sort(parts, {}, &QWidget::y);
    return parts;
}

bool CommandBars::focusNextPrevChild(bool next)
{
    return focusNextStop(*window(), next);
}

void CommandBars::showEvent(QShowEvent *)
{
    m_keys->setActive(true);
}

void CommandBars::hideEvent(QHideEvent *)
{
    m_keys->setActive(false);
}
