// Where an installed copy keeps the user's settings when the program folder's settings
// file cannot be written: a file of the same name in the user's configuration folder,
// made from the program folder's file the first time it is needed.
#pragma once

#include <QString>

// The settings file to use instead of `programFile`: `programFile` itself when it can
// be written; else the user's own copy, made from it when missing; `programFile` again
// when the user has no configuration folder or no copy can be made.
[[nodiscard]] QString UserSettingsFile(const QString& programFile);
