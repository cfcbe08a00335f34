// The text layer of a PDF file the programs print (text search, copy, pdftotext):
// Qt's writer names some ideographs by the radical their font shares the glyph with,
// a ligature by its presentation form (U+FB01 for fi), and gives no text to glyphs that
// shaping substitutes (SubstitutedGlyphs); this puts the ideograph, the letters, and
// the character such a glyph stands for, in each font's ToUnicode map and keeps the
// file's cross-reference table true to the bytes.
#pragma once

#include "grid/print/RadicalTwins.h"
#include "grid/print/SubstitutedGlyphs.h"

#include <QByteArray>

#include <functional>
#include <optional>

// The radical twins of the font a PDF file names (its BaseFont, a PostScript name).
using TwinsOfFont = std::function<RadicalTwins(const QByteArray& baseFont)>;

// The character an embedded glyph of one font stands for, if it can tell.
using GlyphText = std::function<std::optional<char16_t>(const SubsetGlyph& glyph)>;

// That of the font a PDF file names (empty for none).
using GlyphTextOfFont = std::function<GlyphText(const QByteArray& baseFont)>;

// `pdf` with the ToUnicode maps of its fonts mended (MendToUnicodeMap), each glyph of a
// font's embedded TrueType subset that its map gives no text given the character
// `glyphsOf` tells (WithNamedCodes), each stream's Length, the cross-reference table's
// offsets and startxref following the bytes that moved. A file with nothing to mend, or whose structure is not that of a file Qt
// writes (a classic cross-reference table, maps as plain streams of a direct Length),
// comes back as it came.
[[nodiscard]] QByteArray MendPdfTextLayer(const QByteArray& pdf, const TwinsOfFont& twinsOf,
                                          const GlyphTextOfFont& glyphsOf = {});

// The twins of an installed font by its PostScript name (none for another font).
[[nodiscard]] RadicalTwins InstalledTwins(const QByteArray& baseFont);

// The characters of the glyphs an installed font reaches by substitution (SubstitutedGlyphs);
// empty for another font or one without such glyphs.
[[nodiscard]] GlyphText InstalledGlyphText(const QByteArray& baseFont);
