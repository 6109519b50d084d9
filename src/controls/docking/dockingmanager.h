#pragma once

#include "controls/docking/dockpane.h"

#include <QWidget>

class ImageManager;

/// Arranges docking panes around a central widget.
class DockingManager : public QWidget
{
    Q_OBJECT

public:
    /// What the user did to a pane. Changes made by code are not reported.
    enum class Action { Pinned, Unpinned, Expanded };
    Q_ENUM(Action)

    explicit DockingManager(QWidget *parent = nullptr);
    ~DockingManager() override;

    void setCentralWidget(QWidget *widget);
    void setImageManager(const ImageManager *images);

    /// Docks \a widget at \a side, \a extent pixels wide or high. Throws Error if \a id is taken.
    DockPane &createPane(int id, DockSide side, int extent, QWidget *widget);
    /// Throws Error if no pane has \a id.
    DockPane &pane(int id);
    const DockPane &pane(int id) const;

    /// The whole arrangement as one line of text.
    QString layoutText() const;
    /// Takes over such a text. Throws Error, and changes nothing, if it is damaged.
    void loadLayout(const QString &text);

    /// Applies pending changes of the panes now. Without this call that happens before the next paint.
    void arrange();

signals:
    void paneAction(DockingManager::Action action, int paneId);
};
