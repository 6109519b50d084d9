#include "controls/navigation/treeview.h"

#include "controls/images/imagemanager.h"
#include "controls/theme/theme.h"
#include "platform/errortrap.h"

#include <QDropEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int keyRole = Qt::UserRole;
constexpr int iconExtent = 16;
constexpr int rowPadding = 8;

class RoomyRows : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, rowPadding);
    }
};

QString keyOf(const QTreeWidgetItem *item)
{
    return item ? item->data(0, keyRole).toString() : QString();
}

/// The tree takes nothing from a drop, so its source must never treat the data as moved.
void acceptAsCopy(QDropEvent &event)
{
    event.setDropAction(Qt::CopyAction);
    event.accept();
}

} // namespace

TreeView::TreeView(QWidget *parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setFrameShape(NoFrame);
    setIconSize({iconExtent, iconExtent});
    setItemDelegate(new RoomyRows(this));
}

void TreeView::addNode(const QString &key, const QString &text, int imageId, const QString &parentKey)
{
    auto *item = new QTreeWidgetItem(parentKey.isEmpty() ? invisibleRootItem() : &node(parentKey), {text});
    item->setData(0, keyRole, key);
    setNodeImage(key, imageId);
}

void TreeView::selectNode(const QString &key)
{
    setCurrentItem(&node(key), 0, QItemSelectionModel::ClearAndSelect);
}

void TreeView::expandNode(const QString &key)
{
    node(key).setExpanded(true);
}

void TreeView::setNodeImage(const QString &key, int imageId)
{
    node(key).setIcon(0, m_images ? m_images->icon(imageId) : QIcon());
}

QString TreeView::selectedNode() const
{
    return keyOf(selectedItems().value(0));
}

QString TreeView::nodeAt(const QPoint &position) const
{
    return keyOf(itemAt(position));
}

void TreeView::setDropHighlight(const QString &key)
{
    if (key == m_dropHighlight)
        return;
    m_dropHighlight = key;
    viewport()->update();
}

QTreeWidgetItem &TreeView::node(const QString &key)
{
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        if (keyOf(*it) == key)
            return **it;
    }
    throw Error(Error::NotFound, QString("Der Knoten %1 wurde nicht gefunden.").arg(key));
}

void TreeView::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QTreeWidget::drawRow(painter, option, index);
    if (index.data(keyRole) != m_dropHighlight)
        return;
    QColor accent = Theme::color(Theme::Role::Accent);
    painter->setPen(accent);
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    accent.setAlpha(40);
    painter->fillRect(option.rect, accent);
}

void TreeView::dragEnterEvent(QDragEnterEvent *event)
{
    acceptAsCopy(*event);
}

void TreeView::dragMoveEvent(QDragMoveEvent *event)
{
    acceptAsCopy(*event);
    emit draggedOver(event->position().toPoint());
}

void TreeView::dragLeaveEvent(QDragLeaveEvent *)
{
    setDropHighlight({});
}

void TreeView::dropEvent(QDropEvent *event)
{
    acceptAsCopy(*event);
    emit dropped(event->position().toPoint());
}

void TreeView::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeWidget::mouseReleaseEvent(event);
    emit mouseReleased();
}
