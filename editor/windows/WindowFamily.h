// The family vellume's windows, grid and printouts draw in: the chosen font's, in
// Japanese a family with Japanese glyph forms (JapaneseFamily).
#pragma once

#include <QString>

// `name` in English; in Japanese JapaneseFamily of it.
[[nodiscard]] QString WindowFamily(const QString& name);

// Gives the application's font (menus, boxes) WindowFamily of its family.
void UseWindowFamilyForApplication();
