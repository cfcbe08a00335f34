// Reads the first worksheet of an Excel 97-2003 workbook stream (BIFF8) into a cell
// matrix: shared strings (across CONTINUE records), text labels, numbers (as number
// texts), blank cells, and each cell's solid fill from its format and the palette. Every
// count and index is checked against what the stream holds; older or encrypted
// workbooks are refused.
#pragma once

#include "grid/xls/SheetCells.h"

#include <QString>

#include <string_view>

// True when the stream was read; otherwise `error` says why and `sheet` is unchanged.
[[nodiscard]] bool ReadWorkbookStream(std::string_view stream, SheetCells& sheet, SheetError& error);
