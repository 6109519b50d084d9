#pragma once

#include <QString>

#include <utility>

class QFontMetrics;

/// Captions with ampersands, of which the last marks the access key.
namespace Caption {

/// Without any ampersand.
QString plain(QString caption);

/// With the last ampersand only, as Qt's widgets expect it.
QString marked(const QString &caption);

/// The access key as a capital letter, or a null character.
QChar accessKey(const QString &caption);

/// The width of the text as it is drawn, whether its access key is underlined or not.
int width(const QString &caption, const QFontMetrics &metrics);

/// Two lines, broken at the blank that leaves them narrowest when \a trailer pixels follow the second. The
/// second line of a single word is empty.
std::pair<QString, QString> twoLines(const QString &caption, const QFontMetrics &metrics, int trailer);

} // namespace Caption
