// Writing one key of the program's settings file: the write either happens or is
// reported, never silently dropped, and a value the settings reader would return cut
// is refused before anything is written.
#pragma once

#include <QString>

// True when the settings reader returns `value` whole (at most 127 bytes in the
// language's code page); otherwise false after message 2190 naming the value.
[[nodiscard]] bool SettingFits(const QString& value);

// Writes `key` of `section` in the settings file; false after the failure was
// reported: a value that does not fit (SettingFits, nothing written) or a failed
// write (message 500 naming the settings file).
[[nodiscard]] bool WriteSetting(const char* section, const char* key, const QString& value);
