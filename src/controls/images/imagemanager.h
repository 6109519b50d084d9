#pragma once

#include <QHash>
#include <QIcon>
#include <QObject>

#include <memory>
#include <span>

class ImageStrip;

/// The store of pictures that controls show by id.
class ImageManager : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Gives the square images of the PNG strip at \a path the \a ids, from left to right.
    /// Throws Error if the strip cannot be read; its ids then have no image.
    void loadStrip(const QString &path, std::span<const int> ids);

    /// The image of \a id, or a null icon. It fills any size, is sharp at any screen scale and has a
    /// disabled look; availableSizes() tells the size that it was drawn for. It may outlive the store.
    QIcon icon(int id) const;

private:
    struct Place
    {
        std::shared_ptr<ImageStrip> strip;
        int index = 0;
    };

    QHash<int, Place> m_places;
};
