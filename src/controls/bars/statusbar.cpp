#include "controls/bars/statusbar.h"

#include "controls/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int textMargin = 8;

class PaneLabel : public QLabel
{
public:
    PaneLabel(const StatusBar::Pane &pane, bool isFirst)
        : QLabel(pane.text)
        , m_leastWidth(pane.width)
        , m_isFirst(isFirst)
    {
        setAlignment(pane.alignment | Qt::AlignVCenter);
    }

    QSize sizeHint() const override
    {
        const QFontMetrics metrics = fontMetrics();
        return {std::max(m_leastWidth, metrics.horizontalAdvance(text()) + 2 * textMargin),
                metrics.height() + textMargin};
    }
    /// In a narrow window the empty panes give way first.
    QSize minimumSizeHint() const override { return text().isEmpty() ? QSize(0, 0) : sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (!m_isFirst)
            painter.fillRect(0, 4, 1, height() - 8, Theme::color(Theme::Role::ChromeHover));
        painter.setPen(Theme::color(Theme::Role::ChromeText));
        painter.drawText(rect().adjusted(textMargin, 0, -textMargin, 0), int(alignment()), text());
    }

private:
    const int m_leastWidth;
    const bool m_isFirst;
};

} // namespace

StatusBar::StatusBar(QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    hide();
}

void StatusBar::addPane(const Pane &pane)
{
    static_cast<QHBoxLayout *>(layout())->addWidget(new PaneLabel(pane, m_panes.isEmpty()),
                                                    pane.width == Stretch);
    m_panes.append(pane);
}

void StatusBar::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), Theme::color(Theme::Role::Chrome));
}
