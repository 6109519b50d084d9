#pragma once

#include <QAbstractButton>
#include <QPointer>

class BarContext;

/// The flat button of ribbons and toolbars. It never changes its own tick, leaves the arrow keys to its bar
/// and its access key to the KeyDispatcher.
class BarButton : public QAbstractButton
{
    Q_OBJECT

public:
    enum class Shape {
        Small,       ///< The picture beside the caption.
        Large,       ///< The picture above a caption of two lines.
        Application, ///< A picture that fills the tab row.
    };
    enum class Arrow {
        None,
        Menu,  ///< The whole button opens a menu.
        Split, ///< The part with the arrow opens a menu; the rest is clicked.
    };

    BarButton(const BarContext &context, QWidget *parent);

    void setCaption(const QString &caption);
    /// A small button without its caption is its picture alone.
    void setCaptionShown(bool shown);
    /// A capital letter; a null character if the caption marks none or is not shown.
    QChar accessKey() const;
    /// The width of a small button with or without its caption.
    int smallWidth(bool withCaption) const;

    void setShape(Shape shape, int leastWidth = 0);
    Arrow arrow() const { return m_arrow; }
    void setArrow(Arrow arrow);
    /// The button stands on the strong frame colour instead of a light panel.
    void setOnChrome(bool onChrome) { m_onChrome = onChrome; }

    /// The menu or window that the button has open, or null. The button looks pressed meanwhile.
    QWidget *dropDown() const { return m_dropDown; }
    void setDropDown(QWidget *dropDown);
    /// Where a drop-down of \a size belongs: below the button, and on its screen.
    QPoint dropDownPosition(QSize size) const;

    QSize sizeHint() const override;

signals:
    void menuRequested();

protected:
    bool isOnChrome() const { return m_onChrome; }
    /// Draws a frame just inside \a area while the button has the focus and the keyboard is in use.
    void paintFocus(QPainter &painter, const QRect &area, const QColor &color) const;

    void nextCheckState() override {}
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int arrowWidth() const;
    int iconExtent() const;
    QRect menuArea() const;
    QColor textColor() const;
    void paintBackground(QPainter &painter) const;
    void paintSmall(QPainter &painter) const;
    void paintLarge(QPainter &painter) const;
    void paintIcon(QPainter &painter, const QPoint &topLeft) const;
    void paintText(QPainter &painter, const QRect &area, Qt::Alignment alignment, const QString &line) const;

    const BarContext &m_context;
    Shape m_shape = Shape::Small;
    Arrow m_arrow = Arrow::None;
    int m_leastWidth = 0;
    bool m_captionShown = true;
    bool m_onChrome = false;
    QPointer<QWidget> m_dropDown;
};
