#pragma once

#include <QList>
#include <QWidget>

/// The strip of texts at the bottom of a window. It is hidden until someone shows it.
class StatusBar : public QWidget
{
    Q_OBJECT

public:
    /// As a pane's width: takes what the other panes leave.
    static constexpr int Stretch = 0;

    struct Pane
    {
        int width = Stretch; ///< A pane grows beyond it where its text needs more.
        QString text = {};
        Qt::Alignment alignment = Qt::AlignLeft;
    };

    explicit StatusBar(QWidget *parent = nullptr);

    void addPane(const Pane &pane);
    const QList<Pane> &panes() const { return m_panes; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Pane> m_panes;
};
