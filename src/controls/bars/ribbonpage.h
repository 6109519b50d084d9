#pragma once

#include <QList>
#include <QWidget>

class BarContext;
class CollapsibleGroup;
struct RibbonTab;

/// The groups of one tab, side by side. As the page narrows, the fields give up their spare width, then
/// groups collapse from the right, and at last the collapsed groups share what there is.
class RibbonPage : public QWidget
{
    Q_OBJECT

public:
    RibbonPage(const RibbonTab &tab, const BarContext &context, QWidget *parent);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QList<CollapsibleGroup *> m_groups;
};
