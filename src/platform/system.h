#pragma once

#include <QList>
#include <QString>

// What the machine reports about itself.

/// The operating system's version, in the terms of the version query of Windows.
struct SystemVersion
{
    enum Platform { Win32s, Windows9x, WindowsNT, Other };

    Platform platform = Other;
    int majorVersion = 0;
    int minorVersion = 0;
    bool isHomeEdition = false;
};

SystemVersion systemVersion();

/// A mounted volume.
struct Drive
{
    enum Kind { Other, Removable, Fixed, Optical };

    QString root; ///< In the program's form, ending in "\".
    Kind kind = Other;
};

QList<Drive> drives();

/// Whether a process has this id and has not ended.
bool isProcessRunning(int id);
