#pragma once

#include <QFile>
#include <QImageReader>
#include <QPixmap>

#include <memory>

/// Reads the pictures of a file that is a regular file, or a link to one, of a sane size. Given a format, it
/// goes straight to that decoder, without loading the plug-ins of the others.
class PictureReader : public QImageReader
{
public:
    /// Opens the file at the host path \a path. Throws Error with the reason if that is no such file.
    explicit PictureReader(const QString &path, const QByteArray &format = {});

private:
    std::unique_ptr<QFile> m_file;
};

/// The first picture of the file at the host path \a path; null if that is missing, damaged or no such file.
QPixmap readPicture(const QString &path, const QByteArray &format = {});
