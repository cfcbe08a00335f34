// A font's text layer in a PDF file (its ToUnicode CMap): the text each character
// code of the page stands for, mended so that a radical the font shares its glyph
// with a unified ideograph (RadicalTwins) reads as that ideograph, and a ligature
// glyph (fi, fl, ...) as its letters.
#pragma once

#include "grid/print/RadicalTwins.h"

#include <QByteArray>

#include <map>
#include <set>

// `cmap` with every destination of four hex digits that `twins` names replaced by its
// twin, and every one of the Alphabetic Presentation Forms (U+FB00-U+FB4F: the
// ligatures ff, fi, fl, ffi, ffl, st ...) by the letters it stands for, in bfchar and
// bfrange entries; a range of consecutive destinations that holds one becomes an array
// of them. The rest stands as written; an unchanged map is returned as it came.
[[nodiscard]] QByteArray MendToUnicodeMap(const QByteArray& cmap, const RadicalTwins& twins);

// The character codes `cmap` gives text to, in its bfchar and bfrange entries.
[[nodiscard]] std::set<char16_t> NamedCodes(const QByteArray& cmap);

// `cmap` with a bfchar entry for each of `texts` (code, the character it stands for) put
// before its end; without texts, or without an end, it comes back as it came.
[[nodiscard]] QByteArray WithNamedCodes(const QByteArray& cmap, const std::map<char16_t, char16_t>& texts);
