#include "controls/bars/barmenu.h"

#include "controls/bars/barbutton.h"
#include "controls/bars/barcontext.h"
#include "controls/bars/barcontrol.h"
#include "controls/bars/caption.h"
#include "controls/theme/theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QWidgetAction>

using Bars::MenuAnimation;

namespace {

/// Qt keeps the menu effects for the whole application; this lends them to one menu while it opens.
class ScopedMenuAnimation
{
public:
    explicit ScopedMenuAnimation(MenuAnimation animation)
    {
        if (animation != MenuAnimation::AsDesktop)
            apply(animation != MenuAnimation::None, true, animation == MenuAnimation::Fade);
    }
    ~ScopedMenuAnimation() { apply(m_general, m_animates, m_fades); }

private:
    Q_DISABLE_COPY_MOVE(ScopedMenuAnimation)

    static void apply(bool general, bool animates, bool fades)
    {
        QApplication::setEffectEnabled(Qt::UI_General, general);
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu, animates);
        QApplication::setEffectEnabled(Qt::UI_FadeMenu, fades);
    }

    const bool m_general = QApplication::isEffectEnabled(Qt::UI_General);
    const bool m_animates = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
    const bool m_fades = QApplication::isEffectEnabled(Qt::UI_FadeMenu);
};

/// The strip at the bottom of the application menu. It takes the focus for its button, so that the keys
/// still move through the menu.
class Footer : public QWidget
{
public:
    Footer(const BarControl &control, QAction &action)
    {
        auto *button = new QPushButton(control.icon(), Caption::plain(control.caption()));
        button->setToolTip(control.shownToolTip());
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, &action, &QAction::trigger);
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(6, 7, 14, 6);
        layout->addWidget(button, 1, Qt::AlignRight);
        layout->addWidget(new QLabel(control.shortcutText()));
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    /// A menu that opens gives the focus back to the widget that had it last.
    void hideEvent(QHideEvent *) override { clearFocus(); }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Theme::color(hasFocus() ? Theme::Role::Checked : Theme::Role::Shade));
        painter.fillRect(0, 0, width(), 1, Theme::color(Theme::Role::Grid));
    }
};

void bind(QAction &action, BarControl &control)
{
    const auto follow = [&action, &control] {
        const QString shortcut = control.shortcutText();
        action.setText(Caption::marked(control.caption())
                       + (shortcut.isEmpty() ? shortcut : u'\t' + shortcut));
        action.setToolTip(control.toolTip());
        action.setEnabled(control.isEnabled());
        action.setCheckable(control.isChecked());
        action.setChecked(control.isChecked());
    };
    follow();
    action.setIcon(control.icon());
    action.setData(control.id());
    QObject::connect(&control, &BarControl::changed, &action, follow);
    QObject::connect(&action, &QAction::triggered, &control, [follow, &control] {
        follow();
        control.execute();
    });
}

} // namespace

BarMenu::BarMenu(const BarControl &owner, QWidget *parent)
    : QMenu(parent)
    , m_owner(owner)
{
    setToolTipsVisible(true);
    for (BarControl *entry : owner.entries()) {
        if (entry->beginsGroup())
            addSeparator();
        const bool isSubmenu = entry->kind() == Bars::Kind::Popup;
        bind(isSubmenu ? *addMenu(new BarMenu(*entry, this)) : *addAction(QString()), *entry);
    }
}

void BarMenu::addFooter(BarControl &control)
{
    auto *action = new QWidgetAction(this);
    action->setDefaultWidget(new Footer(control, *action));
    bind(*action, control);
    connect(action, &QAction::triggered, this, &QWidget::close);
    addAction(action);
}

void BarMenu::openBelow(BarButton &button)
{
    // A menu without entries would hold the mouse and the keyboard unseen.
    if (isEmpty())
        setFixedSize(button.size());
    button.setDropDown(this);
    connect(
        this, &QMenu::aboutToHide, &button, [&button] { button.setDropDown(nullptr); },
        Qt::SingleShotConnection);
    const ScopedMenuAnimation animation(m_owner.context().menuAnimation);
    popup(button.dropDownPosition(sizeHint().expandedTo(minimumSize())));
}
