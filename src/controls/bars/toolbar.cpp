#include "controls/bars/toolbar.h"

#include "controls/bars/barcontext.h"
#include "controls/bars/barmetrics.h"
#include "controls/bars/controlwidgets.h"

#include <QLayout>

namespace {

constexpr int margin = 3;
constexpr int spacing = 3;

bool isGap(const BarControl &control)
{
    return control.kind() == Bars::Kind::Label && control.image() == 0
           && control.caption().trimmed().isEmpty();
}

/// Such a label is not parted from the control that follows it.
bool introducesNext(const BarControl &control)
{
    return control.kind() == Bars::Kind::Label && control.caption().endsWith(u':');
}

int spacingAfter(const BarControl &control)
{
    return control.kind() == Bars::Kind::Button ? 0 : spacing;
}

} // namespace

ToolBar::ToolBar(BarContext &context, Position position, QWidget *parent)
    : Bar(parent)
    , m_context(context)
    , m_position(position)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
}

BarControl &ToolBar::add(const Bars::Control &row)
{
    BarControl &control = m_context.create(row);
    m_controls.append(&control);
    if (isVisible())
        createWidgets();
    return control;
}

void ToolBar::add(std::span<const Bars::Control> rows)
{
    for (const Bars::Control &row : rows)
        add(row);
}

QSize ToolBar::sizeHint() const
{
    return {0, heightForWidth(QWIDGETSIZE_MAX)};
}

int ToolBar::heightForWidth(int width) const
{
    int bottom = spacing + BarMetrics::rowHeight(fontMetrics());
    for (const QRect &place : arrange(width))
        bottom = std::max(bottom, place.bottom() + 1);
    return bottom + spacing + 1;
}

void ToolBar::showEvent(QShowEvent *)
{
    createWidgets();
}

void ToolBar::resizeEvent(QResizeEvent *)
{
    placeWidgets();
}

Qt::Edges ToolBar::borders() const
{
    return m_position == Position::Top ? Qt::BottomEdge : Qt::TopEdge;
}

void ToolBar::createWidgets()
{
    if (m_widgets.size() == m_controls.size())
        return;
    for (BarControl *control : m_controls.sliced(m_widgets.size())) {
        m_widgets.append(createControlWidget(*control, this));
        m_widgets.last()->show();
    }
    placeWidgets();
    updateGeometry();
    parentWidget()->layout()->activate();
}

void ToolBar::placeWidgets()
{
    const QList<QRect> places = arrange(width());
    for (qsizetype i = 0; i < places.size(); ++i) {
        m_widgets[i]->setVisible(!places[i].isEmpty());
        m_widgets[i]->setGeometry(places[i]);
    }
}

QList<QRect> ToolBar::arrange(int width) const
{
    const int room = std::max(width - 2 * margin, 1);
    const int rowHeight = BarMetrics::rowHeight(fontMetrics());

    QList<int> widths;
    int total = 0;
    for (qsizetype i = 0; i < m_widgets.size(); ++i) {
        widths.append(std::min(m_widgets[i]->sizeHint().width(), room));
        total += widths[i] + spacingAfter(*m_controls[i]);
    }

    QList<QRect> places;
    QPoint next(0, spacing + (m_position == Position::Bottom));
    for (qsizetype i = 0; i < widths.size(); ++i) {
        const BarControl &control = *m_controls[i];
        if (total > room && isGap(control)) {
            places.append(QRect());
            continue;
        }
        const int following = introducesNext(control) ? spacingAfter(control) + widths.value(i + 1) : 0;
        if (next.x() > 0 && next.x() + widths[i] + following > room)
            next = {0, next.y() + rowHeight + spacing};
        places.append(QRect(margin + next.x(), next.y(), widths[i], rowHeight));
        next.rx() += widths[i] + spacingAfter(control);
    }
    return places;
}
