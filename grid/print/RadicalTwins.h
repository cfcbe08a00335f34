// The radicals a CJK font draws with the glyph of a unified ideograph: Qt's PDF writer
// names each glyph in its text layer by the lowest code point the font maps to it, so
// 高 comes out as the Kangxi radical U+2FBC; this table names the ideograph instead.
#pragma once

#include <map>

class QRawFont;

using RadicalTwins = std::map<char16_t, char16_t>;

// The code points of the radical blocks (U+2E80-U+2FDF).
inline constexpr char16_t kFirstRadical = 0x2E80;
inline constexpr char16_t kLastRadical = 0x2FDF;

// For each radical that `font` draws with the glyph of a unified ideograph (of the
// basic block or extension A), the lowest such ideograph; a radical with a glyph of
// its own has none.
[[nodiscard]] RadicalTwins RadicalTwinsOf(const QRawFont& font);
