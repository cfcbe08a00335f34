// Writing one key of the program's settings file: the write either happens or is
// reported (message 500 naming the settings file), never silently dropped.
#pragma once

#include <QString>

// Writes `key` of `section` in the settings file; false after the failure was reported.
[[nodiscard]] bool WriteSetting(const char* section, const char* key, const QString& value);
