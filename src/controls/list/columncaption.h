#pragma once

#include <QIcon>
#include <QWidget>

struct ListColumn;

/// The caption of one column, in the header row or the group-by box. It is a widget so that a screen
/// reader finds it where it stands; the mouse is ListHeader's business.
class ColumnCaption : public QWidget
{
    Q_OBJECT

public:
    enum class Emphasis { None, Hovered, Pressed };

    explicit ColumnCaption(QWidget *parent);

    /// \a sorting is the arrow to show; a \a framed caption stands free instead of in a row.
    void present(const ListColumn &column, const QIcon &icon, Qt::ArrowType sorting, bool framed);
    void setEmphasis(Emphasis emphasis);
    /// The caption, if there is no room to show it whole.
    QString elidedCaption() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textCell() const;

    QIcon m_icon;
    Qt::ArrowType m_sorting = Qt::NoArrow;
    Emphasis m_emphasis = Emphasis::None;
    bool m_centered = false;
    bool m_framed = false;
};
