#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantAnimation>

class DockPane;
class PaneFrame;

/// Looks after the one auto-hidden group that lies over the main area: slides it in, and hides it again on
/// Escape, on a click elsewhere, or when neither the pointer nor the focus is in it any more.
class SlideOut : public QObject
{
    Q_OBJECT

public:
    SlideOut();

    /// The pane that is out and its frame, or null.
    const DockPane *pane() const { return m_pane; }
    PaneFrame *frame() const { return m_frame; }

    /// Makes \a pane, in \a frame, the one that is out, in place of any other.
    void open(const DockPane &pane, PaneFrame &frame);
    /// Sends the frame to \a place, from under the edge tabs \a strip.
    void place(QRect place, QWidget &strip);
    /// Hides the frame, and gives the focus back to the widget that it was taken from.
    void close();
    /// Stops looking after the frame and leaves it as it is.
    void release();

signals:
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followFocus(QWidget *from, QWidget *to);
    void advance();
    void closeIfLeft();

    const DockPane *m_pane = nullptr;
    PaneFrame *m_frame = nullptr;
    QWidget *m_strip = nullptr;
    QRect m_place;
    QPointer<QWidget> m_focusBefore;
    QVariantAnimation m_concealed; ///< The share of the frame that is still under the strip.
    QTimer m_leaveTimer;
};
