#pragma once

#include <QAbstractButton>

#include <optional>

/// What tabs and caption buttons have in common: Tab reaches them, Space and Enter press them, and a click
/// leaves the focus where it is.
class DockButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit DockButton(QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;

    /// The colour of the button's face while it is held down or under the pointer.
    std::optional<QColor> feedbackColor() const;
    /// Draws a line of one pixel just inside \a area.
    static void drawOutline(QPainter &painter, QRect area, const QColor &color);
};
