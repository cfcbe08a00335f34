// The user-interface language: the language base added to every text number,
// chosen from the country code and the "/LANG=" switch, held in
// Settings().LanguageBase (the settings file may change it at start).
#pragma once

inline constexpr int kLanguageJapanese = 5000;
inline constexpr int kLanguageEnglish = 10000;

// Determined once, then held in Settings().LanguageBase.
[[nodiscard]] int GetLanguageBase();

// The code page of the current language's files: 932 for Japanese, 1252 for English.
[[nodiscard]] int LanguageCodePage();
