#include "controls/docking/dockingmanager.h"

#include "controls/docking/dockaccessibility.h"
#include "controls/docking/dockgeometry.h"
#include "controls/docking/docklayouttext.h"
#include "controls/docking/docktabstrip.h"
#include "controls/docking/panecaption.h"
#include "controls/docking/paneframe.h"
#include "platform/errortrap.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

DockingManager::DockingManager(QWidget *parent)
    : QWidget(parent)
    , m_mover(m_model, *this)
{
    installDockAccessibility();
    connect(&m_model, &DockModel::changed, this, &DockingManager::invalidate);
    connect(&m_slideOut, &SlideOut::closed, this, &DockingManager::invalidate);
}

DockingManager::~DockingManager()
{
    // These refer to the model, which goes before the children of a widget do.
    m_slideOut.release();
    qDeleteAll(std::exchange(m_frames, {}));
    qDeleteAll(std::exchange(m_edgeStrips, {}));
}

void DockingManager::setCentralWidget(QWidget *widget)
{
    m_central = widget;
    widget->setParent(this);
    widget->lower();
    widget->show();
    invalidate();
}

void DockingManager::setImageManager(const ImageManager *images)
{
    m_images = images;
    invalidate();
}

DockPane &DockingManager::createPane(int id, DockSide side, int extent, QWidget *widget)
{
    if (m_model.findPane(id))
        throw Error(Error::InvalidArgument, QString("Den Fensterbereich %1 gibt es bereits.").arg(id));
    widget->setParent(this);
    widget->hide();
    return m_model.addPane(id, side, extent, widget);
}

DockPane &DockingManager::pane(int id)
{
    if (DockPane *pane = m_model.findPane(id))
        return *pane;
    throw Error(Error::NotFound, QString("Den Fensterbereich %1 gibt es nicht.").arg(id));
}

QString DockingManager::layoutText() const
{
    return DockLayoutText::write(m_model);
}

void DockingManager::loadLayout(const QString &text)
{
    DockLayoutText::read(text, m_model);
}

void DockingManager::arrange()
{
    if (std::exchange(m_arranged, true))
        return;

    const DockGeometry geometry(rect(), m_model.groups(), fontMetrics());
    hideUnneeded(geometry);
    if (m_central)
        m_central->setGeometry(geometry.central);
    for (const auto &[side, place] : geometry.edgeStrips.asKeyValueRange())
        showEdgeStrip(side, place);
    for (const DockGroup &group : m_model.groups()) {
        if (const DockPane *front = group.front(); front && (!group.autoHidden || front == m_slideOut.pane()))
            showGroup(group, geometry.frames.value(&group.head()));
    }
}

QWidgetList DockingManager::partsInTabOrder() const
{
    QWidgetList parts = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    std::ranges::sort(parts, {}, [](const QWidget *part) { return std::pair(part->x(), part->y()); });
    if (PaneFrame *out = m_slideOut.frame(); parts.removeOne(out))
        parts.insert(parts.indexOf(m_edgeStrips.value(out->head().group().side)) + 1, out);
    return parts;
}

bool DockingManager::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::FontChange:
        m_arranged = false;
        [[fallthrough]];
    case QEvent::LayoutRequest:
    case QEvent::Show:
        if (isVisible() || event->type() == QEvent::Resize) // The first resize comes just before showing.
            arrange();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool DockingManager::focusNextPrevChild(bool next)
{
    return focusNextStop(*window(), next);
}

void DockingManager::invalidate()
{
    if (std::exchange(m_arranged, false))
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

void DockingManager::hideUnneeded(const DockGeometry &geometry)
{
    if (const DockPane *out = m_slideOut.pane()) {
        if (out->group().front() != out || &out->group().head() != &m_slideOut.frame()->head())
            m_slideOut.close();
        else if (!out->isAutoHidden())
            m_slideOut.release();
    }
    for (const auto &[head, frame] : std::as_const(m_frames).asKeyValueRange()) {
        if (!geometry.frames.contains(head) || (head->isAutoHidden() && frame != m_slideOut.frame()))
            frame->hide();
    }
    for (const auto &[side, strip] : std::as_const(m_edgeStrips).asKeyValueRange()) {
        if (!geometry.edgeStrips.contains(side))
            strip->hide();
    }
}

void DockingManager::showEdgeStrip(DockSide side, QRect place)
{
    QList<DockPane *> panes;
    for (const DockGroup &group : m_model.groups()) {
        if (group.autoHidden && group.side == side)
            panes += group.openPanes();
    }
    DockTabStrip &strip = edgeStrip(side);
    strip.setGeometry(place);
    strip.showPanes(panes, m_slideOut.pane(), m_images);
    strip.show();
}

void DockingManager::showGroup(const DockGroup &group, QRect place)
{
    PaneFrame &frame = frameOf(group);
    if (group.autoHidden)
        m_slideOut.place(place, edgeStrip(group.side));
    else
        frame.setGeometry(place);
    frame.refresh(m_images);
    frame.show();
}

PaneFrame &DockingManager::frameOf(const DockGroup &group)
{
    if (PaneFrame *frame = m_frames.value(&group.head()))
        return *frame;

    auto *frame = new PaneFrame(group.head(), this);
    frame->lower(); // Beneath a group that has slid out.
    m_frames.insert(&group.head(), frame);
    m_mover.watch(*frame);
    connect(frame->tabs(), &DockTabStrip::chosen, this, [this](DockPane *pane) { expand(*pane); });
    connect(frame->caption(), &PaneCaption::pinClicked, this, [this, frame] { togglePin(*frame); });
    connect(frame->caption(), &PaneCaption::closeClicked, this, [this, frame] {
        if (DockPane *front = frame->head().group().front())
            front->setClosed(true);
        arrange();
    });
    return *frame;
}

DockTabStrip &DockingManager::edgeStrip(DockSide side)
{
    DockTabStrip *&strip = m_edgeStrips[side];
    if (!strip) {
        strip = new DockTabStrip(DockTabStrip::Kind::Edge, side, this);
        connect(strip, &DockTabStrip::chosen, this, &DockingManager::edgeTabChosen);
        connect(strip, &DockTabStrip::hovered, this, &DockingManager::edgeTabHovered);
    }
    return *strip;
}

/// Brings \a pane into sight on the user's behalf.
void DockingManager::expand(DockPane &pane)
{
    if (pane.isAutoHidden())
        m_slideOut.open(pane, frameOf(pane.group()));
    pane.select();
    invalidate();
    arrange();
    emit paneAction(Action::Expanded, pane.id());
}

void DockingManager::edgeTabChosen(DockPane *pane)
{
    if (pane != m_slideOut.pane())
        expand(*pane);
    else if (holdsFocus(*m_slideOut.frame()))
        m_slideOut.close();
    if (PaneFrame *out = m_slideOut.frame())
        out->takeFocus();
}

void DockingManager::edgeTabHovered(DockPane *pane)
{
    const bool anotherIsInUse = m_slideOut.frame() && holdsFocus(*m_slideOut.frame());
    if (pane != m_slideOut.pane() && !anotherIsInUse)
        expand(*pane);
}

void DockingManager::togglePin(PaneFrame &frame)
{
    DockPane *pane = frame.head().group().front();
    if (!pane)
        return;
    const bool unpin = !pane->isAutoHidden();
    const bool byKeyboard = holdsFocus(*frame.caption());
    pane->setAutoHidden(unpin);
    arrange();
    if (unpin && byKeyboard)
        edgeStrip(pane->group().side).focusTab(*pane);
    emit paneAction(unpin ? Action::Unpinned : Action::Pinned, pane->id());
}
