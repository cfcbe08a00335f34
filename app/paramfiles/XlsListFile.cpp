/*
 * Writes a list's rows to a workbook and reads one back. ExportListXls has ListSheet join the
 * fields of ListFileRows with the grid's colours; ReadXlsListFile loads the bytes, parses them and
 * gives the sheet to SheetToList. The colours carry meaning: no title row is written, so the fills
 * of column 7 in the first two rows tell the layouts apart. A change to the written fills
 * therefore changes how a sheet is read.
 */
#include "app/paramfiles/XlsListFile.h"

#include "app/core/FileErrors.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/RuntimeError.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/paramfiles/ListFileFormat.h"
#include "app/paramfiles/ListFileContents.h"
#include "app/paramfiles/ListFileWriter.h"
#include "app/params/ListWindow.h"
#include "grid/GridModel.h"
#include "grid/xls/XlsFile.h"

namespace {

constexpr int kUnexpectedError = 500;
constexpr int kErrBadFileFormat = 321;
constexpr int kFirstReasonText = 2640;
constexpr int kPresentColumn = 5;
constexpr int kLayoutColumn = 7;
constexpr std::uint64_t kMaxFileBytes = 64ULL * 1024 * 1024;

int ReasonText(SheetError error)
{
    // The text offsets do not follow the order of the cases: 3 serves the errors without a case of
    // their own.
    switch (error) {
    case SheetError::NotWorkbook:
        return kFirstReasonText;
    case SheetError::OldVersion:
        return kFirstReasonText + 1;
    case SheetError::Encrypted:
        return kFirstReasonText + 2;
    case SheetError::TooLarge:
        return kFirstReasonText + 4;
    case SheetError::Unwritable:
        return kFirstReasonText + 5;
    default:
        return kFirstReasonText + 3;
    }
}

void ReportSheetError(SheetError error, const QString& path)
{
    SetRuntimeError(kErrBadFileFormat, LoadText(ReasonText(error)) + QStringLiteral(": ") + path);
    (void)ShowMessage(kUnexpectedError);
}

std::optional<QColor> FillAt(const SheetCells& sheet, std::size_t row, std::size_t col)
{
    // A missing cell gives no value, and two missing cells compare equal.
    if (row >= sheet.Rows.size() || col >= sheet.Rows[row].size()) {
        return std::nullopt;
    }
    return sheet.Rows[row][col].Fill;
}

}  // namespace

SheetCells ListSheet(const GridModel& grid, const StationData* data, bool oldLayout, const QString& title)
{
    SheetCells sheet;
    sheet.Name = SheetName(title);
    const std::vector<QStringList> rows = ListFileRows(grid, data, oldLayout, Settings().LanguageBase);
    // Starts at 1 because row 0 holds the column titles; grid row 1 becomes the sheet's first row.
    for (int r = 1; r < static_cast<int>(rows.size()); ++r) {
        const QStringList& fields = rows[static_cast<std::size_t>(r)];
        std::vector<SheetCell> cells;
        for (int c = 1; c <= fields.size(); ++c) {
            SheetCell cell{fields[c - 1], grid.Format(std::min(c, kOldFieldCount), r).Back};
            if (c > kOldFieldCount) {
                cell.Fill = grid.Format(1, r).Back;
            }
            if (!oldLayout && c == kPresentColumn && cell.Text.isEmpty()) {
                const int n = RowNumber(fields[0]);
                // A step parameter without a present value in the station's data takes the grid's
                // own cell text, so what the list shows for 201 is not lost.
                if (n >= 201 && n <= 230) {
                    cell.Text = grid.Text(kPresentColumn, r);
                }
            }
            cells.push_back(cell);
        }
        sheet.Rows.push_back(std::move(cells));
    }
    return sheet;
}

void SheetToList(const SheetCells& sheet, ListFileContents& contents)
{
    // An old sheet has no column 7, so both sides are missing and equal. In a new one the two
    // fills must differ; with a single row the second is missing, which differs from a coloured
    // first.
    contents.OldLayout = FillAt(sheet, 0, kLayoutColumn - 1) == FillAt(sheet, 1, kLayoutColumn - 1);
    for (const std::vector<SheetCell>& row : sheet.Rows) {
        QStringList fields;
        for (int f = 1; f <= kNewFieldCount; ++f) {
            // Columns 2 to 4 are passed on blank, and a row that ends early is filled up with
            // blanks to twenty fields.
            const bool taken = f == 1 || f >= kPresentColumn;
            fields << (taken && f - 1 < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(f - 1)].Text
                                                                      : QString());
        }
        StoreListRow(fields, contents);
    }
}

bool ExportListXls(ListWindow& window, const QString& path, int oldFormat)
{
    SheetError error = SheetError::None;
    if (WriteXlsFile(path, ListSheet(window.Grid(), ListStationData(), oldFormat == 1, SystemData().SavedFileTitle),
                     error)) {
        return true;
    }
    ReportSheetError(error, path);
    return false;
}

bool ReadXlsListFile(const QString& path, ListFileContents& contents)
{
    std::string bytes;
    if (const int error = ReadFileBytes(path, bytes, kMaxFileBytes); error != 0) {
        ReportListFileError(error, path);
        return false;
    }
    SheetCells sheet;
    SheetError error = SheetError::None;
    if (!ReadXlsBytes(bytes, sheet, error)) {
        ReportSheetError(error, path);
        return false;
    }
    // The contents stay untouched until both the load and the parse have succeeded.
    SheetToList(sheet, contents);
    return true;
}
