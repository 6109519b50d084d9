#include "controls/basic/updown.h"

#include "controls/basic/widgets.h"

#include <QToolButton>
#include <QVBoxLayout>

UpDown::UpDown(const QString &upName, const QString &downName, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);

    const auto addButton = [&](Qt::ArrowType arrow, const QString &name, auto signal) {
        auto *button = new QToolButton;
        button->setArrowType(arrow);
        button->setAccessibleName(name);
        button->setToolTip(name);
        repeatWhileHeld(button);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
        button->setFixedWidth(fontMetrics().height() + 3);
        connect(button, &QAbstractButton::clicked, this, signal);
        layout->addWidget(button);
    };
    addButton(Qt::UpArrow, upName, &UpDown::upClicked);
    addButton(Qt::DownArrow, downName, &UpDown::downClicked);
}
