#pragma once

#include <QWidget>

/// Two small buttons, one above the other, that step the value of a field beside them.
class UpDown : public QWidget
{
    Q_OBJECT

public:
    /// The two names are what tooltips and screen readers call the buttons.
    UpDown(const QString &upName, const QString &downName, QWidget *parent = nullptr);

signals:
    void upClicked();
    void downClicked();
};
