// Reading the settings at start: locating the settings file of the language,
// choosing the language it names, and reading every key into Settings().
#pragma once

#include <QString>

// Locates the settings file (the language folder's, or the user's own copy of it when
// that one cannot be written) and reads every key into Settings(). Shows message 201
// when DataDir is missing or names no folder. Throws ProgramEnd after message 200
// when no settings file exists.
void ReadSettings();

// 5000 when [Setup] Language is exactly "Japanese", 10000 when exactly "English",
// else GetLanguageBase().
[[nodiscard]] int ReadLanguageSetting(const QString& file);
