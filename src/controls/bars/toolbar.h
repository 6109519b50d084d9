#pragma once

#include "controls/bars/bar.h"
#include "controls/bars/barcontrol.h"

/// A row of controls that wraps where it runs out of width. Its widgets are made when it is first shown.
class ToolBar : public Bar
{
    Q_OBJECT

public:
    enum class Position { Top, Bottom };

    /// CommandBars::addToolBar() is the way to get one.
    ToolBar(BarContext &context, Position position, QWidget *parent);

    Position position() const { return m_position; }

    BarControl &add(const Bars::Control &row);
    void add(std::span<const Bars::Control> rows);
    const QList<BarControl *> &controls() const { return m_controls; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    Qt::Edges borders() const override;

private:
    void createWidgets();
    void placeWidgets();
    /// The rectangle of each widget in a bar of \a width; an empty one for a gap that is given up.
    QList<QRect> arrange(int width) const;

    BarContext &m_context;
    const Position m_position;
    QList<BarControl *> m_controls;
    QWidgetList m_widgets;
};
