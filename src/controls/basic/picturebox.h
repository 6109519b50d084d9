#pragma once

#include <QLabel>

/// A framed place for a picture.
class PictureBox : public QLabel
{
public:
    explicit PictureBox(QWidget *parent = nullptr)
        : QLabel(parent)
    {
        setFrameShape(StyledPanel);
        setAlignment(Qt::AlignCenter);
        setBackgroundRole(QPalette::AlternateBase);
        setAutoFillBackground(true);
    }
};
