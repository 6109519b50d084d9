// Paints the files of the Skins folder from the tables in data/icons.h. The build runs it.

#include "data/icons.h"
#include "src/commands/letters.h"
#include "src/state/appointmentcolors.h"
#include "tools/strippainter/artist.h"
#include "tools/strippainter/glyphfont.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <iostream>
#include <stdexcept>

namespace {

/// Paints the picture at an index of a strip, a number of pixels wide.
using PictureSource = std::function<QImage(int index, int side)>;

void save(const QImage &image, const QString &fileName)
{
    if (!image.save(fileName))
        throw std::runtime_error("Cannot write " + fileName.toStdString());
}

QImage row(int count, int side, const PictureSource &picture)
{
    QImage strip(count * side, side, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    for (int index = 0; index < count; ++index)
        painter.drawImage(index * side, 0, picture(index, side));
    return strip;
}

/// Saves a strip, and its twin of double size for scaled screens.
void saveStrips(const QString &baseName, int count, int side, const PictureSource &picture)
{
    save(row(count, side, picture), baseName + ".png");
    save(row(count, 2 * side, picture), baseName + "@2x.png");
}

void paintSkins(const Artist &artist, const QDir &skins)
{
    for (const Icons::Strip &strip : Icons::strips) {
        saveStrips(skins.filePath(strip.name), strip.count, strip.side, [&](int index, int side) {
            const auto icon = std::ranges::find(Icons::icons, strip.firstId + index, &Icons::Icon::id);
            return icon == std::end(Icons::icons) ? QImage() : artist.icon(*icon, side);
        });
    }
    saveStrips(skins.filePath("Farbleiste"), std::size(appointmentColors), 16,
               [&](int index, int side) { return artist.swatch(appointmentColors[index], side); });

    const QStringView letters = initialLetters;
    saveStrips(skins.filePath("Alphabet"), letters.size(), 16,
               [&](int index, int side) { return artist.letter(letters[index], side); });

    save(artist.closeButton(2 * 13), skins.filePath("Closebutt.bmp")); // sharp on scaled screens too
    save(artist.applicationIcon(256), skins.filePath("praxis.png"));
    save(artist.applicationIcon(64), skins.filePath("window.png"));
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 5) {
        std::cerr << "Usage: strippainter ICON-FONT ICON-STYLE-SHEET LETTER-FONT OUTPUT-FOLDER\n";
        return 2;
    }

    try {
        GlyphFont iconFont(arguments[1]);
        iconFont.readNames(arguments[2]);
        const GlyphFont letterFont(arguments[3]);
        paintSkins(Artist(iconFont, letterFont), QDir(arguments[4]));
    } catch (const std::runtime_error &error) {
        std::cerr << "strippainter: " << error.what() << '\n';
        return 1;
    }
}
