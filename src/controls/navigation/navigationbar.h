#pragma once

#include <QButtonGroup>
#include <QHash>
#include <QWidget>

class ImageManager;
class QStackedWidget;
class QVBoxLayout;

/// A stack of items at the bottom and, above them, the caption and the client widget of the chosen one.
class NavigationBar : public QWidget
{
    Q_OBJECT

public:
    explicit NavigationBar(QWidget *parent = nullptr);

    /// The source of the images of items that are added from now on.
    void setImageManager(const ImageManager *images) { m_images = images; }

    /// The font of the caption and the items. Unlike the widget's own, it does not reach the clients.
    void setTextFont(const QFont &font);

    /// Appends an item and takes \a client as its child.
    void addItem(int id, const QString &caption, int imageId, const QString &toolTip, QWidget *client);

    /// Chooses an item without a signal; an id that no item has chooses none.
    void selectItem(int id);

signals:
    /// The user chose another item.
    void selectedChanged(int id);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont captionFont() const;
    QRect captionRect() const;
    void showClient();

    const ImageManager *m_images = nullptr;
    QFont m_textFont;
    QButtonGroup m_items;
    QHash<int, QWidget *> m_clients;
    QVBoxLayout *const m_layout;
    QStackedWidget *const m_clientArea;
};
