#include "controls/bars/grouppanel.h"

#include "controls/bars/barmetrics.h"
#include "controls/bars/controlwidgets.h"
#include "controls/bars/ribbontab.h"
#include "controls/theme/theme.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QPainter>

using namespace BarMetrics;
using Bars::Kind;

namespace {

/// The cell of each control of \a group; a large one takes a whole column.
QList<QRect> cellsOf(const RibbonGroup &group)
{
    QList<QRect> cells;
    for (const BarControl *control : group.controls) {
        QRect cell(0, 0, 1, control->isLarge() ? rowsPerGroup : 1);
        if (!cells.isEmpty()) {
            const QRect last = cells.last();
            if (group.flow == Bars::Flow::Rows)
                cell.moveTo(control->beginsGroup() ? QPoint(0, last.y() + 1) : last.topLeft() + QPoint(1, 0));
            else if (control->beginsGroup() || last.bottom() + cell.height() >= rowsPerGroup)
                cell.moveTo(last.x() + 1, 0);
            else
                cell.moveTo(last.x(), last.y() + 1);
        }
        cells.append(cell);
    }
    return cells;
}

} // namespace

GroupPanel::GroupPanel(const RibbonGroup &group, QWidget *parent)
    : QWidget(parent)
    , m_caption(group.caption)
{
    setAccessibleName(group.caption);

    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    grid->setContentsMargins(padding, padding, padding, groupCaptionHeight(fontMetrics()));
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(1);
    if (group.flow == Bars::Flow::Columns) {
        for (int row = 0; row < rowsPerGroup; ++row)
            grid->setRowMinimumHeight(row, rowHeight(fontMetrics()));
    }

    const QList<QRect> cells = cellsOf(group);
    for (qsizetype i = 0; i < cells.size(); ++i) {
        BarControl &control = *group.controls[i];
        const QRect cell = cells[i];

        // A field without any text of its own goes by the label at its left.
        const BarControl *left = group.controls.value(cells.indexOf(cell.translated(-1, 0)));
        if (control.spokenName().isEmpty() && left && left->kind() == Kind::Label)
            control.setSpokenName(left->spokenName());

        QWidget *widget = createControlWidget(control, this);
        grid->addWidget(widget, cell.y(), cell.x(), cell.height(), 1,
                        control.isLarge() ? Qt::AlignHCenter : Qt::Alignment());
        if (control.kind() == Kind::Button)
            connect(static_cast<QAbstractButton *>(widget), &QAbstractButton::clicked, this,
                    &GroupPanel::buttonClicked);
    }
}

QSize GroupPanel::sizeHint() const
{
    return withCaption(layout()->sizeHint());
}

QSize GroupPanel::minimumSizeHint() const
{
    return withCaption(layout()->minimumSize());
}

void GroupPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Theme::color(Theme::Role::MutedText));
    painter.drawText(rect().adjusted(0, height() - groupCaptionHeight(fontMetrics()), 0, 0), Qt::AlignCenter,
                     m_caption);
}

QSize GroupPanel::withCaption(QSize controls) const
{
    const int caption = fontMetrics().horizontalAdvance(m_caption) + 4 * padding;
    return {std::max(controls.width(), caption), groupHeight(fontMetrics())};
}
