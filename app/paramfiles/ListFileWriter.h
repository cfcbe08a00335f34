// Saving a list window's rows as a parameter file (*.PRM: six header lines from the
// station table, every field quoted) or a comma-separated or text file (*.CSV, *.TXT),
// in the old six-field or the new twenty-field layout. A save writes a temporary file
// and renames it: a failed save leaves the old file whole and is reported (message 500).
#pragma once

#include <QString>

#include <string>

class GridModel;
class ListWindow;

// The bytes of the files, in the language's code page with CR LF line ends.
[[nodiscard]] std::string ParameterFileBytes(const GridModel& grid, bool oldLayout);
[[nodiscard]] std::string CommaFileBytes(const GridModel& grid, bool oldLayout);

// Writes the window's list (for the functional list its current tab); `oldFormat` 1 the
// old layout. True when the file was written.
[[nodiscard]] bool SaveListFile(ListWindow& window, const QString& path, int oldFormat);
[[nodiscard]] bool SaveListCsv(ListWindow& window, const QString& path, int oldFormat);

// Reports a file that could not be written or read: message 500 with the error's
// number, its description and the path.
void ReportListFileError(int errorNumber, const QString& path);
