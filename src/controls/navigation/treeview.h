#pragma once

#include <QTreeWidget>

class ImageManager;

/// A tree of nodes with a key, a text and an image, of which one can be marked as the target of a drop.
/// A key is never empty; the empty key stands for no node.
class TreeView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit TreeView(QWidget *parent = nullptr);

    /// The source of the images that are set from now on.
    void setImageManager(const ImageManager *images) { m_images = images; }

    /// Appends a node to the children of \a parentKey, or to the roots.
    void addNode(const QString &key, const QString &text, int imageId, const QString &parentKey = {});

    // These throw Error if no node has the key.
    void selectNode(const QString &key);
    void expandNode(const QString &key);
    void setNodeImage(const QString &key, int imageId);

    QString selectedNode() const;
    /// The node at \a position of the viewport.
    QString nodeAt(const QPoint &position) const;

    QString dropHighlight() const { return m_dropHighlight; }
    void setDropHighlight(const QString &key);

signals:
    /// While drops are accepted: anything at all is dragged over, or dropped on, \a position.
    void draggedOver(const QPoint &position);
    void dropped(const QPoint &position);
    void mouseReleased();

protected:
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option,
                 const QModelIndex &index) const override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QTreeWidgetItem &node(const QString &key);

    const ImageManager *m_images = nullptr;
    QString m_dropHighlight;
};
