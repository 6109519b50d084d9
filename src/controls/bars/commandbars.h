#pragma once

#include "controls/bars/actiontable.h"
#include "controls/bars/barcontext.h"
#include "controls/bars/barcontrol.h"
#include "controls/bars/ribbonbar.h"
#include "controls/bars/statusbar.h"
#include "controls/bars/toolbar.h"
#include "controls/basic/focus.h"

#include <QWidget>

class ImageManager;
class KeyDispatcher;
class QVBoxLayout;

/// The command surface of a window or a pane. From top to bottom it stacks the ribbon, the top toolbars, the
/// client widget, the bottom toolbars and the status bar. It does nothing itself: whatever the user clicks,
/// picks or presses is reported by its id. Each instance has its own actions and keys.
class CommandBars : public QWidget, public FocusContainer
{
    Q_OBJECT

public:
    explicit CommandBars(QWidget *parent = nullptr);
    explicit CommandBars(Bars::Host host, QWidget *parent = nullptr);
    ~CommandBars() override;

    /// Takes ownership of \a widget and gives it the area that the bars leave free.
    void setClientWidget(QWidget *widget);
    QWidget *clientWidget() const { return m_client; }

    void setImageManager(const ImageManager *images) { m_context.images = images; }
    /// The least width of large buttons, and the width of the fields that name none.
    void setLargeButtonWidth(int width) { m_context.largeButtonWidth = width; }
    Bars::MenuAnimation menuAnimation() const { return m_context.menuAnimation; }
    void setMenuAnimation(Bars::MenuAnimation animation) { m_context.menuAnimation = animation; }

    ActionTable &actionTable() { return m_context.actions; }
    const ActionTable &actionTable() const { return m_context.actions; }
    RibbonBar &ribbon() const { return *m_ribbon; }
    StatusBar &statusBar() const { return *m_statusBar; }

    /// Adds a visible, empty toolbar below those that \a position has.
    ToolBar &addToolBar(const QString &name, ToolBar::Position position);
    /// Null if there is none of that name.
    ToolBar *toolBar(const QString &name) const;

    /// The first control with \a id, in any bar or menu. Throws Error if there is none.
    BarControl &control(int id) const;
    /// All controls of all bars and menus.
    const QList<BarControl *> &controls() const { return m_context.controls(); }

    /// A binding whose id is that of a visible tab also selects the tab, and wins over others of its key.
    void addKeyBindings(std::span<const Bars::KeyBinding> bindings);
    const QList<Bars::KeyBinding> &keyBindings() const;

    /// The toolbars' wrapping is settled inside, at the client's cost.
    bool hasHeightForWidth() const override { return false; }

    /// From top to bottom.
    QWidgetList partsInTabOrder() const override;
    QWidget *mainPart() const override { return m_client; }

signals:
    /// The user has used a control or a bound key, or has selected another tab (RibbonBar::TabChanged).
    void executed(int id);

protected:
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    BarContext m_context;
    QVBoxLayout *const m_topBars;
    QVBoxLayout *const m_clientArea;
    QVBoxLayout *const m_bottomBars;
    RibbonBar *const m_ribbon;
    StatusBar *const m_statusBar;
    KeyDispatcher *const m_keys;
    QList<ToolBar *> m_toolBars;
    QWidget *m_client = nullptr;
};
