#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include <map>
#include <optional>
#include <tuple>

/// A PNG file that holds a row of square images. A file beside it with "@2x" before the extension holds
/// the same at double size. Neither is decoded until an image is drawn from it.
class ImageStrip
{
public:
    /// Reads the header of the file at the host path \a fileName. Throws Error if that is no picture.
    explicit ImageStrip(const QString &fileName);

    /// The width and height of one image.
    int side() const { return m_size.height(); }
    int count() const { return m_size.width() / side(); }

    /// The image at \a index, \a pixels wide and high; null if the strip turns out to be damaged.
    QPixmap pixmap(int index, int pixels, bool enabled);

private:
    const QImage &rowFor(int pixels);

    QString m_fileName;
    QSize m_size;
    std::optional<QImage> m_row;
    std::optional<QImage> m_doubleRow;
    std::map<std::tuple<int, int, bool>, QPixmap> m_pixmaps;
};
