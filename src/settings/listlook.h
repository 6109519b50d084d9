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

    QFont font;
    QColor textColor;
    int previewLines = 0;
};
