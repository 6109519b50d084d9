#pragma once

#include <QHash>
#include <QTimer>
#include <QWidget>

#include <chrono>

/// A small window at the right edge of the work area that takes no focus and closes after its time.
/// It shows items at fixed places and reports a click on one by its id.
class Notification : public QWidget
{
    Q_OBJECT

public:
    explicit Notification(QWidget *parent = nullptr);

    /// How long it shows; zero means until it is closed.
    void setDisplayTime(std::chrono::milliseconds time) { m_timer.setInterval(time); }
    std::chrono::milliseconds displayTime() const { return m_timer.intervalAsDuration(); }

    void clearItems();
    /// A plain text, set smaller than \a font only if it would not fit.
    void addText(int id, const QRect &rect, const QString &text, QFont font, int flags);
    /// An image, scaled to fit.
    void addImage(int id, const QRect &rect, const QIcon &image);
    /// A button with \a picture, or with a cross if there is none.
    void addButton(int id, const QRect &rect, const QString &name, const QPixmap &picture);

    /// Shows it with its bottom edge \a bottom pixels below the top of the work area.
    void showAt(int bottom);

signals:
    void itemClicked(int id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void addItem(int id, const QRect &rect, QWidget *item);

    QHash<QObject *, int> m_items;
    QTimer m_timer;
};
