#include "controls/docking/panecaption.h"

#include "controls/docking/dockbutton.h"
#include "controls/docking/dockpane.h"
#include "controls/theme/theme.h"

#include <QApplication>
#include <QPainter>

using Theme::Role;

/// A button of the caption, whose glyph is drawn in lines and thus sharp at any scale.
class CaptionButton : public DockButton
{
public:
    enum Glyph { Cross, UprightPin, LyingPin };

    CaptionButton(const char *name, QWidget *parent)
        : DockButton(parent)
    {
        setObjectName(name);
    }

    void setFace(Glyph glyph, const QString &text)
    {
        m_glyph = glyph;
        setText(text);
        setToolTip(text);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        static constexpr QLine cross[] = {{-4, -4, 4, 4}, {-4, 4, 4, -4}};
        static constexpr QLine pin[] = {{-2, -5, 2, -5}, {-2, -5, -2, 1}, {2, -5, 2, 1},
                                        {1, -5, 1, 1},   {-4, 1, 4, 1},   {0, 1, 0, 5}};

        QPainter painter(this);
        const QRect face = rect().adjusted(1, 2, -1, -2);
        const std::optional<QColor> feedback = feedbackColor();
        const QColor ink = Theme::color(feedback ? Role::Text : Role::CaptionText);
        if (feedback)
            painter.fillRect(face, *feedback);
        if (hasFocus())
            drawOutline(painter, face, ink);

        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ink, m_glyph == Cross ? 1.3 : 1.0));
        painter.translate(rect().center() + QPointF(0.5, 0.5));
        if (m_glyph == LyingPin)
            painter.rotate(90);
        if (m_glyph == Cross)
            painter.drawLines(cross, std::size(cross));
        else
            painter.drawLines(pin, std::size(pin));
    }

private:
    Glyph m_glyph = Cross;
};

PaneCaption::PaneCaption(QWidget *parent)
    : DragHandle(QApplication::startDragDistance(), parent)
    , m_pin(new CaptionButton("pin", this))
    , m_close(new CaptionButton("close", this))
{
    m_close->setFace(CaptionButton::Cross, "Schließen");
    connect(m_pin, &QAbstractButton::clicked, this, &PaneCaption::pinClicked);
    connect(m_close, &QAbstractButton::clicked, this, &PaneCaption::closeClicked);
}

void PaneCaption::showPane(const DockPane &pane)
{
    m_title = pane.title();
    setAccessibleName(m_title);
    if (pane.isAutoHidden())
        m_pin->setFace(CaptionButton::LyingPin, "Anheften");
    else
        m_pin->setFace(CaptionButton::UprightPin, "Automatisch ausblenden");
    m_pin->setVisible(!pane.hasOption(DockPane::NoPin));
    update();
}

void PaneCaption::resizeEvent(QResizeEvent *)
{
    QRect area = rect().adjusted(0, 0, -2, 0);
    m_close->setGeometry(takeBand(area, DockSide::Right, height()));
    m_pin->setGeometry(takeBand(area, DockSide::Right, height()));
}

void PaneCaption::paintEvent(QPaintEvent *)
{
    QRect textArea = rect().adjusted(8, 0, 0, 0);
    textArea.setRight((m_pin->isHidden() ? m_close : m_pin)->x() - 1);

    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(Role::Caption));
    painter.setPen(Theme::color(Role::CaptionText));
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(m_title, Qt::ElideRight, textArea.width()));
}
