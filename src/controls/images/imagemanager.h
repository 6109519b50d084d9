#pragma once

#include <QIcon>
#include <QObject>

#include <span>

/// The store of pictures that controls show by id.
class ImageManager : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Gives the square images of the strip at \a path the \a ids, from left to right.
    /// Throws Error if the strip cannot be read; its ids then have no image.
    void loadStrip(const QString &path, std::span<const int> ids);

    /// The image of \a id, sharp at any screen scale, or a null icon.
    QIcon icon(int id) const;
};
