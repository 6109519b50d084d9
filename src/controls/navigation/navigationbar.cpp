#include "controls/navigation/navigationbar.h"

#include "controls/images/imagemanager.h"
#include "controls/theme/theme.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOption>
#include <QVBoxLayout>

using Theme::Role;

namespace {

constexpr int iconExtent = 24;
constexpr int margin = 12;
constexpr int padding = 4;
constexpr int markerWidth = 4;

/// One item. Being exclusive gives it the arrow keys and the role of a radio button.
class NavigationItem : public QAbstractButton
{
public:
    explicit NavigationItem(const QString &caption)
    {
        setText(caption);
        setCheckable(true);
        setAutoExclusive(true);
        setAttribute(Qt::WA_Hover);
    }

    QSize sizeHint() const override
    {
        return {iconExtent + 3 * margin + fontMetrics().horizontalAdvance(text()),
                std::max(iconExtent, fontMetrics().height()) + 2 * padding};
    }
    QSize minimumSizeHint() const override { return {iconExtent, iconExtent}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Theme::color(isDown()       ? Role::Pressed
                                              : isChecked()  ? Role::Checked
                                              : underMouse() ? Role::Hover
                                                             : Role::Panel));
        if (isChecked())
            painter.fillRect(0, 0, markerWidth, height(), Theme::color(Role::Accent));
        icon().paint(&painter, margin, (height() - iconExtent) / 2, iconExtent, iconExtent);

        QFont textFont = font();
        textFont.setBold(isChecked());
        painter.setFont(textFont);
        painter.setPen(Theme::color(Role::Text));
        const QRect textRect = rect().adjusted(iconExtent + 2 * margin - padding, 0, -padding, 0);
        painter.drawText(textRect, Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(text(), Qt::ElideMiddle, textRect.width()));

        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
};

} // namespace

NavigationBar::NavigationBar(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
    , m_clientArea(new QStackedWidget)
{
    m_clientArea->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_clientArea->addWidget(new QWidget); // Shows while no item is chosen.

    m_layout->setContentsMargins(0, captionRect().height(), 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_clientArea, 1);
    m_layout->addSpacing(1);

    connect(&m_items, &QButtonGroup::idToggled, this, [this](int id, bool chosen) {
        if (!chosen)
            return;
        showClient();
        emit selectedChanged(id);
    });
}

void NavigationBar::setTextFont(const QFont &font)
{
    m_textFont = font;
    m_layout->setContentsMargins(0, captionRect().height(), 0, 0);
    for (QAbstractButton *item : m_items.buttons())
        item->setFont(font);
}

void NavigationBar::addItem(int id, const QString &caption, int imageId, const QString &toolTip,
                            QWidget *client)
{
    auto *item = new NavigationItem(caption);
    item->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Maximum);
    item->setFont(m_textFont);
    item->setToolTip(toolTip);
    if (m_images)
        item->setIcon(m_images->icon(imageId));
    m_items.addButton(item, id);
    m_layout->addWidget(item);
    m_clients.insert(id, client);
    m_clientArea->addWidget(client);
}

void NavigationBar::selectItem(int id)
{
    const QSignalBlocker silence(m_items);
    if (QAbstractButton *item = m_items.button(id)) {
        item->setChecked(true);
    } else if (QAbstractButton *chosen = m_items.checkedButton()) {
        m_items.setExclusive(false);
        chosen->setChecked(false);
        m_items.setExclusive(true);
    }
    showClient();
}

void NavigationBar::showClient()
{
    m_clientArea->setCurrentIndex(std::max(0, m_clientArea->indexOf(m_clients.value(m_items.checkedId()))));
    update(captionRect());
    // Qt makes the chosen item the only tab stop, but not before one has had the focus.
    for (QAbstractButton *item : m_items.buttons())
        item->setFocusPolicy(item->isChecked() || !m_items.checkedButton() ? Qt::StrongFocus
                                                                           : Qt::ClickFocus);
}

QFont NavigationBar::captionFont() const
{
    QFont result = m_textFont;
    result.setBold(true);
    return result;
}

QRect NavigationBar::captionRect() const
{
    return {0, 0, width(), QFontMetrics(captionFont()).height() + 3 * padding};
}

void NavigationBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(Role::Base));
    painter.fillRect(0, m_clientArea->geometry().bottom() + 1, width(), 1, Theme::color(Role::Border));
    painter.fillRect(captionRect(), Theme::color(Role::Caption));

    if (const QAbstractButton *item = m_items.checkedButton()) {
        const QRect textRect = captionRect().adjusted(margin, 0, -padding, 0);
        painter.setFont(captionFont());
        painter.setPen(Theme::color(Role::CaptionText));
        painter.drawText(textRect, Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(item->text(), Qt::ElideMiddle, textRect.width()));
    }
}
