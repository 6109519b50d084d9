#include "controls/bars/controlbutton.h"

#include "controls/bars/barcontrol.h"
#include "controls/bars/barmenu.h"
#include "controls/bars/controlwidgets.h"

using Bars::Kind;

ControlButton::ControlButton(BarControl &control, QWidget *parent)
    : BarButton(control.context(), parent)
    , m_control(control)
{
    setIcon(control.icon());
    if (control.isLarge())
        setShape(Shape::Large, control.width());
    if (control.kind() != Kind::Button)
        setArrow(control.kind() == Kind::Popup ? Arrow::Menu : Arrow::Split);
    if (control.kind() != Kind::Popup)
        connect(this, &QAbstractButton::clicked, &control, &BarControl::execute);
    connect(this, &BarButton::menuRequested, this, &ControlButton::openMenu);

    followControl(*this, control, [this] {
        setCaption(m_control.caption());
        setCheckable(m_control.isChecked());
        setChecked(m_control.isChecked());
        update();
    });
}

void ControlButton::openMenu()
{
    if (!m_menu) {
        m_menu = new BarMenu(m_control, this);
        if (m_footer)
            m_menu->addFooter(*m_footer);
    }
    m_menu->openBelow(*this);
}
