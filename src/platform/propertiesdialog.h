#pragma once

#include <QDialog>

class QFileInfo;

/// Shows what there is to know about a file or folder: its type, place, size, dates and access.
class PropertiesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PropertiesDialog(const QFileInfo &file, QWidget *parent = nullptr);
};
