#pragma once

#include "controls/docking/dockside.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class DockModel;
struct DockGroup;

/// One pane of a DockingManager: a widget with a place beside the main area. Every pane belongs to a tab
/// group, if only to one of its own; side, extent and auto-hiding are those of the group.
///
/// Closed, auto-hidden and selected are independent of one another. Setters are cheap and report no pane
/// action; the manager arranges its widgets once for any number of them.
class DockPane
{
public:
    /// The bits of options() that change a pane. The others are merely kept in the layout text.
    enum Option { NoCaption = 8, NoPin = 32 };

    /// How far a splitter lets the pane shrink and grow.
    struct TrackLimits
    {
        int minimum = 100;
        int maximum = 2000;

        bool operator==(const TrackLimits &) const = default;
    };

    DockPane(DockModel &model, int id, QWidget *widget);

    int id() const { return m_id; }
    /// What the pane shows; null once that has been deleted.
    QWidget *widget() const { return m_widget; }

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    /// What a screen reader calls the pane: its title or, for want of one, the fallback name.
    QString name() const { return m_title.isEmpty() ? m_fallbackName : m_title; }
    void setFallbackName(const QString &name);

    int iconId() const { return m_iconId; }
    void setIconId(int id);

    int options() const { return m_options; }
    bool hasOption(Option option) const { return m_options & option; }
    void setOptions(int options);

    /// The limits of the width or the height. Those of its first pane hold for a whole group.
    TrackLimits trackLimits(Qt::Orientation axis) const;
    void setTrackLimits(Qt::Orientation axis, TrackLimits limits);

    /// A closed pane is out of sight and has no tab, but keeps its place and its content.
    bool isClosed() const { return m_closed; }
    void setClosed(bool closed);

    /// An auto-hidden pane is a tab at the window's edge, from which it slides out on demand.
    bool isAutoHidden() const;
    void setAutoHidden(bool autoHidden);

    /// The selected pane is the one in front of its group whenever it is open.
    bool isSelected() const;
    void select();

    /// Makes this pane the last tab of the group of \a other.
    void attachTo(const DockPane &other);

    /// Valid until a pane is next created, attached or moved, or a layout is loaded.
    const DockGroup &group() const;

private:
    Q_DISABLE_COPY_MOVE(DockPane)

    template<typename T>
    void change(T &property, const T &value);

    DockModel &m_model;
    const int m_id;
    const QPointer<QWidget> m_widget;
    QString m_title;
    QString m_fallbackName;
    int m_iconId = 0;
    int m_options = 0;
    TrackLimits m_widthLimits;
    TrackLimits m_heightLimits;
    bool m_closed = false;
};
