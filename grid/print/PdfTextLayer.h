// The text layer of a PDF file the programs print (text search, copy, pdftotext):
// Qt's writer names some ideographs by the radical their font shares the glyph with;
// this puts the ideograph in each font's ToUnicode map and keeps the file's cross-
// reference table true to the bytes.
#pragma once

#include "grid/print/RadicalTwins.h"

#include <QByteArray>

#include <functional>

// The radical twins of the font a PDF file names (its BaseFont, a PostScript name).
using TwinsOfFont = std::function<RadicalTwins(const QByteArray& baseFont)>;

// `pdf` with the ToUnicode maps of its fonts mended (MendToUnicodeMap), each stream's
// Length, the cross-reference table's offsets and startxref following the bytes that
// moved. A file with nothing to mend, or whose structure is not that of a file Qt
// writes (a classic cross-reference table, maps as plain streams of a direct Length),
// comes back as it came.
[[nodiscard]] QByteArray MendPdfTextLayer(const QByteArray& pdf, const TwinsOfFont& twinsOf);

// The twins of an installed font by its PostScript name (none for another font).
[[nodiscard]] RadicalTwins InstalledTwins(const QByteArray& baseFont);
