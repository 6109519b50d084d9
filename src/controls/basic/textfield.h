#pragma once

#include <QPlainTextEdit>

/// A field for plain text of several lines. It wraps, keeps an undo history, and Tab leaves it.
class TextField : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TextField(QWidget *parent = nullptr);

protected:
    void insertFromMimeData(const QMimeData *source) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    bool m_held = false; ///< The left button went down here, and its release has not come here.
};
