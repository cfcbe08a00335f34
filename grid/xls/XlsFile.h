// Excel 97-2003 files (*.XLS): one worksheet in the workbook stream of a compound
// file. Writing goes through a temporary file and a rename, so a failed write leaves
// the old file whole.
#pragma once

#include "grid/xls/SheetCells.h"

#include <QString>

#include <string>
#include <string_view>

// The whole file's bytes for the sheet; empty with `error` set when it cannot be made.
[[nodiscard]] std::string XlsFileBytes(const SheetCells& sheet, SheetError& error);
// The first worksheet of a file's bytes; false with `error` set, `sheet` unchanged.
[[nodiscard]] bool ReadXlsBytes(std::string_view bytes, SheetCells& sheet, SheetError& error);

// Writes the file; false with `error` set when nothing was written.
[[nodiscard]] bool WriteXlsFile(const QString& path, const SheetCells& sheet, SheetError& error);
