#pragma once

#include <QPixmap>
#include <QString>

struct State;
struct SystemVersion;

/// The tag of this machine's system, such as "WIN_2K"; empty for any but the old versions of Windows.
QString WindowVers();
/// The tag of \a version.
QString versionTag(const SystemVersion &version);

/// Whether the desktop's font is small: at most 16 pixels high.
bool WindowFont();

/// Loads a picture in its own size, or an icon as a square of \a size pixels. Null if that fails.
QPixmap WindowIcon(const QString &path, bool asIcon, int size);

/// Stops the timer of \a slot, 1 to 3, if it runs.
void WindowTime(State &state, int slot);
