#pragma once

#include <QString>

#include <functional>

// The only way to the program's INI files. Sections and keys are found regardless of letter case.
// Reading never fails: what is missing is empty. A write that is refused throws Error.

/// Reads one value, up to 255 characters.
QString IniReSt(const QString &file, const QString &section, const QString &key);

/// Reads one long value (a layout text), up to 4095 characters.
QString IniReLa(const QString &file, const QString &section, const QString &key);

/// Whether the file has a section spelled exactly so.
bool IniSect(const QString &file, const QString &section);

/// Whether the file has the section in any letter case.
bool hasSection(const QString &file, const QString &section);

/// Writes a section without keys; an existing one that is spelled exactly so loses its keys.
void IniWrSe(const QString &file, const QString &section);

/// Writes one value.
void IniWrSt(const QString &file, const QString &section, const QString &key, const QString &value);

/// Runs \a writes and stores all that they write to \a file in one replacement of it. Reads in between
/// see the pending values. Calls may nest; the outermost one stores, and throws Error if that is refused.
/// Should another program write in the meantime, \a writes runs once more and sees what that one wrote.
void writeTogether(const QString &file, const std::function<void()> &writes);
