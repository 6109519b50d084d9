#pragma once

#include "controls/bars/actiontable.h"
#include "controls/bars/control.h"

#include <QList>
#include <QObject>

class BarControl;
class ImageManager;

/// What the bars of one CommandBars share: their controls, actions, pictures and options.
class BarContext : public QObject
{
    Q_OBJECT

public:
    explicit BarContext(Bars::Host host);

    /// Makes a control, and those of its menu, that lives as long as the context.
    BarControl &create(const Bars::Control &row);
    QList<BarControl *> create(std::span<const Bars::Control> rows);
    /// In the order in which they were made.
    const QList<BarControl *> &controls() const { return m_controls; }

    bool isEnabled(int id) const { return !actions.contains(id) || actions.isEnabled(id); }
    /// Reports \a id unless its action is disabled.
    void execute(int id);

    /// Whether captions underline their access keys, as they do while the keyboard is in use.
    bool showsAccessKeys() const { return m_showsAccessKeys; }
    void setShowsAccessKeys(bool shown);

    const Bars::Host host;
    ActionTable actions;
    const ImageManager *images = nullptr;
    int largeButtonWidth = 70;
    Bars::MenuAnimation menuAnimation = Bars::MenuAnimation::AsDesktop;

signals:
    void executed(int id);
    void showsAccessKeysChanged();

private:
    QList<BarControl *> m_controls;
    bool m_showsAccessKeys = false;
};
