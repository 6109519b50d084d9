#pragma once

#include "controls/docking/dockbutton.h"
#include "controls/docking/dockside.h"

#include <QBasicTimer>

/// The tab of one pane, with its icon and its title. At the left and right the title runs downwards.
class DockTab : public DockButton
{
    Q_OBJECT

public:
    /// How much of its title a tab shows, from the longest form to the shortest. The title keeps to one line.
    enum class Label {
        Whole,
        Shortened, ///< Cut in the middle to the length the tab is given, down to half of it.
        IconOnly,
    };

    /// \a side is where the tab lies as seen from its pane.
    DockTab(DockSide side, QWidget *parent);

    /// Whether the tab's pane is in sight.
    bool isCurrent() const { return m_current; }
    void setCurrent(bool current);

    /// The length along its strip that the tab needs for \a label; the least one for a shortened title.
    int lengthFor(Label label) const;
    void setLabel(Label label);

signals:
    /// The pointer has been moved onto the tab and has come to rest there.
    void hovered();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool showsTitle(Label label) const;
    void drawLabel(QPainter &painter, QRect area) const;

    const DockSide m_side;
    Label m_label = Label::Whole;
    bool m_current = false;
    bool m_awaitsHover = false;
    QBasicTimer m_hoverTimer;
};
