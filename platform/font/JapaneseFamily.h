// The family Japanese text is drawn in, one rule for every window and page of the
// programs: a face with Japanese glyph forms, never a Chinese or Korean variant of one.
#pragma once

#include <QString>

// `configured` where it has Japanese glyphs; else the family the system's font
// configuration names for Japanese text; `configured` when no font has Japanese glyphs.
[[nodiscard]] QString JapaneseFamily(const QString& configured);
