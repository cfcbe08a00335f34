// The user-interface language: the language base added to every text number,
// chosen from the country code, the "/LANG=" switch and the settings file.
#pragma once

#include <QString>
#include <QStringList>

inline constexpr int kLanguageJapanese = 5000;
inline constexpr int kLanguageEnglish = 10000;

// 5000 (Japanese) or 10000 (English); 0 until first determined.
extern int LanguageBase;

// The process's command-line arguments after the program name; start-up sets them.
extern QStringList CommandLineArgs;

// Determined once, then held in LanguageBase.
[[nodiscard]] int GetLanguageBase();

// 5000 when [Setup] Language is exactly "Japanese", 10000 when exactly "English",
// else GetLanguageBase().
[[nodiscard]] int ReadLanguageSetting(const QString& file);

// The code page of the current language's files: 932 for Japanese, 1252 for English.
[[nodiscard]] int LanguageCodePage();
