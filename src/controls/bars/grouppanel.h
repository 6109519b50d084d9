#pragma once

#include <QWidget>

struct RibbonGroup;

/// The controls of a ribbon group above its caption. Its least size is the one at which the fields have just
/// the width of their controls.
class GroupPanel : public QWidget
{
    Q_OBJECT

public:
    GroupPanel(const RibbonGroup &group, QWidget *parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// One of the plain buttons has been clicked.
    void buttonClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize withCaption(QSize controls) const;

    const QString m_caption;
};
