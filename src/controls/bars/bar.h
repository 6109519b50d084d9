#pragma once

#include <QWidget>

/// The base of the ribbon, the toolbars and the drop-down of a collapsed group: a panel among whose controls
/// the arrow keys move the focus.
class Bar : public QWidget
{
    Q_OBJECT

public:
    explicit Bar(QWidget *parent, Qt::WindowFlags flags = {});

    /// Moves the focus to \a widget and makes sure that it is drawn.
    static void focusByKeyboard(QWidget &widget);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    /// The edges that get a border line.
    virtual Qt::Edges borders() const { return Qt::BottomEdge; }
};
