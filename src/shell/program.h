#pragma once

#include "shell/forms.h"
#include "state/state.h"

/// One running Praxis: its shared variables and its forms.
class Program
{
public:
    /// \a programFolder is in the program's form of a path; \a name names the settings file.
    Program(const QString &programFolder, const QString &name);

    /// Reads the settings, builds the main window and shows it.
    void Main();

    State state;
    Forms forms{state};

private:
    void readSettings();
    void setUpInterface();
};
