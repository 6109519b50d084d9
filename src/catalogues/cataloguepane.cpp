#include "catalogues/cataloguepane.h"

CataloguePane::CataloguePane(PanId, State &, const ImageManager &, QWidget *parent)
    : QWidget(parent)
{}
