#pragma once

#include <QWidget>

class BarButton;
class BarContext;
class GroupPanel;
struct RibbonGroup;

/// The place of one group on a ribbon page. It shows the group's controls or, collapsed, a button that drops
/// them down.
class CollapsibleGroup : public QWidget
{
    Q_OBJECT

public:
    CollapsibleGroup(const RibbonGroup &group, const BarContext &context, QWidget *parent);

    int preferredWidth() const;
    int leastWidth() const;
    int collapsedWidth() const;

    bool isCollapsed() const { return m_collapsed; }
    void setCollapsed(bool collapsed);
    /// What stands for the controls while the group is collapsed.
    BarButton &dropDownButton() const { return *m_button; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void dropDown();
    void placeChildren();

    BarButton *const m_button;
    GroupPanel *const m_panel;
    bool m_collapsed = false;
};
