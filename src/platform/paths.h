#pragma once

#include <QString>

// Inside the program and in the settings file a path has "\" between its components, and its letter case
// does not count. These functions are the border between that form and the host's.

/// The host's path for \a path. A component that does not exist as spelled is matched regardless of letter
/// case if exactly one entry fits.
QString hostPath(const QString &path);

/// The same without a look at the disk.
QString hostPathAsSpelled(const QString &path);

/// The program's form of a host path. A "\" within a host name survives the way there and back.
QString programPath(const QString &hostPath);

/// The folder of the running program, in the program's form and without a trailing "\".
QString programFolder();

/// The file name of the running program without its extension.
QString programName();
