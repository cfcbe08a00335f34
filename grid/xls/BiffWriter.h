// Writes one worksheet as the workbook stream of an Excel 97-2003 file (BIFF8): the
// texts as shared strings, a palette holding every fill colour exactly, one cell
// format per fill, blank cells where only a fill stands. The compound file around
// the stream is XlsFile's business.
#pragma once

#include "grid/xls/SheetCells.h"

#include <optional>
#include <string>

// The workbook stream; nothing when the sheet exceeds the format's limits or needs more
// than 56 fill colours.
[[nodiscard]] std::optional<std::string> WorkbookStream(const SheetCells& sheet);
