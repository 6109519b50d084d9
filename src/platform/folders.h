#pragma once

#include <QString>

/// The folders that the desktop's conventions name.
enum class Folder {
    None,
    Desktop,
    Documents,
    Pictures,
    SharedDocuments,
    Configuration,
    LocalData,
    SharedData,
    SharedMenu,
    SharedAutostart,
    SharedLibraries,
    SystemPrograms,
    System,
    Temporary,
};

/// The path of \a folder in the program's form, without a trailing "\"; empty if it does not exist.
QString folderPath(Folder folder);

/// Whether the name of the user's home folder can be held in a QString. If not, Qt reaches no folder in it.
bool isHomeReachable();
