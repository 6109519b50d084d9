#pragma once

#include <QColor>
#include <QFont>

class SettingsReader;

/// What the lists of the main window and of the catalogue panes take alike from [Layout]: the font of FntNam
/// and FntGro, the text colour of FntFar and the preview lines of KraZei.
struct ListLook
{
    /// A number that does not convert counts as 0, not as the settings file's default: the text is black and
    /// a preview has no lines.
    static ListLook read(const SettingsReader &settings);
    /// The same with the font read already, for a reader that has more to read in between.
    static ListLook read(const SettingsReader &settings, const QFont &font);

    QFont font;
    /// FntFar is read as the whole colour number, so that every colour is kept, although readers of older
    /// files cut it to 16 bits, which turned each colour above 32767 black.
    QColor textColor;
    int previewLines = 0;
};
