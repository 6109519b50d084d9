#include "controls/basic/notification.h"

#include "controls/theme/theme.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

using Theme::Role;

namespace {

constexpr int stripeHeight = 6;
constexpr qreal smallestPointSize = 7;

/// A button that is nothing but its picture, however small.
class PictureButton : public QToolButton
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (icon().isNull()) {
            const QRectF cross = QRectF(rect()).adjusted(3, 3, -3, -3);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(Theme::color(Role::Text), 1.4));
            painter.drawLine(cross.topLeft(), cross.bottomRight());
            painter.drawLine(cross.topRight(), cross.bottomLeft());
        } else {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(rect(), icon().pixmap(size(), devicePixelRatio()));
        }
        if (underMouse()) {
            QColor tint = Theme::color(Role::Accent);
            tint.setAlpha(isDown() ? 90 : 45);
            painter.fillRect(rect(), tint);
        }
    }
};

} // namespace

Notification::Notification(QWidget *parent)
    : QWidget(parent,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11NetWmWindowTypeNotification);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &QWidget::close);
}

void Notification::clearItems()
{
    qDeleteAll(std::exchange(m_items, {}).keys());
}

void Notification::addText(int id, const QRect &rect, const QString &text, QFont font, int flags)
{
    const auto fits = [&] { return rect.contains(QFontMetrics(font).boundingRect(rect, flags, text)); };
    while (!fits() && font.pointSizeF() > smallestPointSize)
        font.setPointSizeF(font.pointSizeF() - 0.5);

    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setWordWrap(flags & Qt::TextWordWrap);
    label->setAlignment(Qt::Alignment(flags & ~Qt::TextWordWrap));
    addItem(id, rect, label);
}

void Notification::addImage(int id, const QRect &rect, const QIcon &image)
{
    auto *label = new QLabel;
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(image.pixmap(rect.size(), devicePixelRatio()));
    addItem(id, rect, label);
}

void Notification::addButton(int id, const QRect &rect, const QString &name, const QPixmap &picture)
{
    auto *button = new PictureButton;
    button->setText(name);
    button->setIcon(picture);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QAbstractButton::clicked, this, [this, id] { emit itemClicked(id); });
    addItem(id, rect, button);
}

void Notification::addItem(int id, const QRect &rect, QWidget *item)
{
    item->setParent(this);
    item->setGeometry(rect);
    item->installEventFilter(this);
    item->show();
    m_items.insert(item, id);
}

void Notification::showAt(int bottom)
{
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    move(workArea.x() + workArea.width() - width(), workArea.y() + bottom - height());
    show();
}

bool Notification::eventFilter(QObject *watched, QEvent *event)
{
    if (qobject_cast<QLabel *>(watched) && event->type() == QEvent::MouseButtonPress)
        emit itemClicked(m_items.value(watched));
    return false;
}

void Notification::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(Role::Accent));
    painter.fillRect(rect().adjusted(1, stripeHeight, -1, -1), Theme::color(Role::Base));
}

void Notification::showEvent(QShowEvent *)
{
    // It also shows again when the window that it belongs to is restored.
    if (m_timer.interval() > 0)
        m_timer.start();
}

void Notification::hideEvent(QHideEvent *)
{
    m_timer.stop();
}
