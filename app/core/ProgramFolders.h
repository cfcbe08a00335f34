// The program's folders: the folder of the executable (or the one tests point to)
// and the data folder of the current language, and joining a folder and a name.
#pragma once

#include <QString>

// The folder and the name joined by one separator.
[[nodiscard]] QString JoinPath(const QString& folder, const QString& name);

// The program's folder without a trailing separator: Settings().ProgramDirOverride
// when set, else the executable's folder.
[[nodiscard]] QString GetProgramDir();

// ProgramDir + "/files/jp" for Japanese, ProgramDir + "/files/us" for English.
[[nodiscard]] QString LanguageFolder();
