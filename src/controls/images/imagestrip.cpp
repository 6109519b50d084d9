#include "controls/images/imagestrip.h"

#include "controls/images/picturereader.h"
#include "platform/errortrap.h"

#include <QFileInfo>

namespace {

/// The picture in \a fileName, or a null image if it is missing, damaged or not of the expected \a size.
QImage decode(const QString &fileName, QSize size)
{
    try {
        PictureReader reader(fileName, "png");
        return reader.size() == size ? reader.read() : QImage();
    } catch (const Error &) {
        return {};
    }
}

QString doubleSizeName(const QString &fileName)
{
    const QFileInfo file(fileName);
    return file.path() + '/' + file.completeBaseName() + "@2x." + file.suffix();
}

/// The disabled look: grey and pale.
QImage faded(QImage image)
{
    constexpr int opacityPercent = 42;
    image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int grey = qGray(pixel);
            image.setPixel(x, y, qRgba(grey, grey, grey, qAlpha(pixel) * opacityPercent / 100));
        }
    }
    return image;
}

} // namespace

ImageStrip::ImageStrip(const QString &fileName)
    : m_fileName(fileName)
{
    try {
        m_size = PictureReader(fileName, "png").size();
    } catch (const Error &error) {
        throw Error(error.number(), QString("%1: %2").arg(fileName, error.description()));
    }
    if (m_size.isEmpty())
        throw Error(Error::FileAccess, QString("Ungültiges Bild: %1").arg(fileName));
}

QPixmap ImageStrip::pixmap(int index, int pixels, bool enabled)
{
    const auto [entry, isNew] = m_pixmaps.try_emplace({index, pixels, enabled});
    if (isNew) {
        if (const QImage &row = rowFor(pixels); !row.isNull()) {
            const QImage image = row.copy(index * row.height(), 0, row.height(), row.height())
                                     .scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            entry->second = QPixmap::fromImage(enabled ? image : faded(image));
        }
    }
    return entry->second;
}

const QImage &ImageStrip::rowFor(int pixels)
{
    if (pixels > side()) {
        if (!m_doubleRow)
            m_doubleRow = decode(doubleSizeName(m_fileName), m_size * 2);
        if (!m_doubleRow->isNull())
            return *m_doubleRow;
    }
    if (!m_row)
        m_row = decode(m_fileName, m_size);
    return *m_row;
}
