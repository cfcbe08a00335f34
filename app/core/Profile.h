// Access to the settings file (a private-profile file): reading and writing one key
// in the current language's code page, and the section names declared once.
#pragma once

#include <QString>

#include <cstddef>

inline constexpr const char* kSectionSetup = "Setup";
inline constexpr const char* kSectionUserSet = "UserSet";
inline constexpr const char* kSectionUserInfo = "UserInfomation";
inline constexpr const char* kSectionProtocol = "Protocol";

// The text IniRead leaves in `value` when the key is missing.
inline constexpr const char* kIniReadDefault = "GetPrivateProfieReadError";

// The most bytes of a value IniRead returns (its buffer holds one more).
inline constexpr std::size_t kIniValueBytes = 127;

// Reads a key (at most kIniValueBytes bytes come back). True only when the value is
// neither the default text nor empty; `value` gets what was returned.
bool IniRead(const QString& file, const QString& section, const QString& key, QString& value);

// Writes a key, creating section and key as needed; true when the write succeeded.
bool IniWrite(const QString& file, const QString& section, const QString& key, const QString& value);
