// The editor's choice of language at start, its help-file path and the readers of
// the main program's settings file it relies on (the editor never writes that file).
#pragma once

#include <QString>

// The folder and the name joined by one "/" (none added when the folder ends in one).
[[nodiscard]] QString JoinPath(const QString& folder, const QString& name);

// Reads a key of a private-profile file in `codePage` (at most 127 characters come
// back). True only when a value came back that is not empty and not the default marker.
[[nodiscard]] bool IniRead(const QString& file, const QString& section, const QString& key, QString& value,
                           int codePage);

// 5000 for the country code 81, else 10000.
[[nodiscard]] int DefaultLanguageBase(int countryCode);

// "Language" of section "Setup": "Japanese" 5000, "English" 10000 (exact);
// anything else and a failed read give `fallback`.
[[nodiscard]] int ReadLanguageSetting(const QString& settingsFile, int codePage, int fallback);

// The main program's settings file of a language below the program folder:
// files/jp/KELDARIN.INI or files/us/keldarin_e.ini, and the code page it is written in.
[[nodiscard]] QString MainSettingsFile(const QString& programDir, int languageBase);
[[nodiscard]] int MainSettingsCodePage(int languageBase);

// The language base from the country code and the main program's settings file of
// the language it suggests (Japanese falls back to the English file when its own
// is missing, never the other way).
[[nodiscard]] int ChooseLanguage(const QString& programDir, int countryCode);

// The folder of the help pages of a language: VELLUM (Japanese) or VELLUME beside
// the program; a page is "<context>.html" inside it.
[[nodiscard]] QString HelpFolder(const QString& programDir, int languageBase);
