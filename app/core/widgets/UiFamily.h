// The family of the program's windows and pages: the configured font, in Japanese a
// family with Japanese glyph forms; and the application's font in that family.
#pragma once

#include <QString>

// Settings' font name; in Japanese JapaneseFamily of it. Empty when none is configured
// and no font has Japanese glyphs.
[[nodiscard]] QString UiFontFamily();

// Gives the application's font (that of every window, box and grid that sets none of
// its own) the family of UiFontFamily, once the settings and the language are known.
void UseUiFamilyForApplication();
