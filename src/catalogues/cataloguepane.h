#pragma once

#include "state/ids.h"

#include <QWidget>

class ImageManager;
struct State;

/// The form of one of the nine catalogue panes.
class CataloguePane : public QWidget
{
    Q_OBJECT

public:
    CataloguePane(PanId id, State &state, const ImageManager &images, QWidget *parent = nullptr);

signals:
    /// Asks for a desktop notification.
    void notify(const QString &caption, const QString &text, int iconId);
};
