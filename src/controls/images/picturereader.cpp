#include "controls/images/picturereader.h"

#include "platform/errortrap.h"
#include "platform/wholefile.h"

PictureReader::PictureReader(const QString &path, const QByteArray &format)
    : m_file(openForReading(path))
{
    setDevice(m_file.get());
    setFormat(format);
    setAutoDetectImageFormat(format.isEmpty());
}

QPixmap readPicture(const QString &path, const QByteArray &format)
{
    try {
        PictureReader reader(path, format);
        return QPixmap::fromImageReader(&reader);
    } catch (const Error &) {
        return {};
    }
}
