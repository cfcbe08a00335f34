// Access to the settings file (a private-profile file): reading and writing one key
// in the current language's code page, and the section names declared once.
#pragma once

#include <QString>

inline constexpr const char* kSectionSetup = "Setup";
inline constexpr const char* kSectionUserSet = "UserSet";
inline constexpr const char* kSectionUserInfo = "UserInfomation";
inline constexpr const char* kSectionProtocol = "Protocol";

// The text IniRead leaves in `value` when the key is missing.
inline constexpr const char* kIniReadDefault = "GetPrivateProfieReadError";

// Reads a key (buffer of 128 characters, so at most 127 come back). True only when
// the value is neither the default text nor empty; `value` gets what was returned.
bool IniRead(const QString& file, const QString& section, const QString& key, QString& value);

// True when IniRead returns `value` whole: at most 127 bytes in the current
// language's code page.
[[nodiscard]] bool IniValueFits(const QString& value);

// Writes a key, creating section and key as needed; true when the write succeeded.
bool IniWrite(const QString& file, const QString& section, const QString& key, const QString& value);
