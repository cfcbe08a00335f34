// The spreadsheet kind of the list files (*.XLS): one sheet named after the file
// title, the list's rows from the sheet's first row with their texts and row colours
// (new layout: 21 columns, the further settings in the row's colour), and the reading
// of such a sheet back into list-file rows.
#pragma once

#include "grid/xls/SheetCells.h"

#include <QString>

class GridModel;
class ListWindow;
struct ListFileContents;
struct StationData;

// The sheet of a list grid; the grid itself stays as it is.
[[nodiscard]] SheetCells ListSheet(const GridModel& grid, const StationData* data, bool oldLayout, const QString& title);

// The list's rows of the sheet: layout by the fills of column 7 in rows 1 and 2.
void SheetToList(const SheetCells& sheet, ListFileContents& contents);

// Writes the window's list as a workbook named after SavedFileTitle; true when written,
// else reported (message 500).
[[nodiscard]] bool ExportListXls(ListWindow& window, const QString& path, int oldFormat);

// Reads a workbook's first sheet; false after message 500 with the reason.
[[nodiscard]] bool ReadXlsListFile(const QString& path, ListFileContents& contents);
