#pragma once

#include <QDate>

#include <span>

class CommandBars;
class SettingsReader;

/// Adds the search toolbar "ID_Suche". The \a settings name the field that each list is searched by; the
/// date, week and year filters are those around \a today.
void addSearchToolBar(CommandBars &comBar01, const SettingsReader &settings, QDate today);

/// Adds the letter toolbar "ID_ABC", with a button for each of the \a letters. A letter's id is both its
/// command and its image.
void addLetterToolBar(CommandBars &comBar01, std::span<const int> letters);
