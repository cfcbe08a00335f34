// One worksheet as the spreadsheet files of the grids hold it: a named matrix of
// cells, each a text and a solid fill (or none). Row 0 is the sheet's first row.
#pragma once

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

struct SheetCell {
    QString Text;
    std::optional<QColor> Fill;  // none: the cell has no fill

    bool operator==(const SheetCell&) const = default;
};

struct SheetCells {
    QString Name;
    std::vector<std::vector<SheetCell>> Rows;
};

// The limits of the workbook format: 65,536 rows of 256 columns, sheet names of 31 characters.
inline constexpr int kSheetMaxRows = 65536;
inline constexpr int kSheetMaxCols = 256;
inline constexpr int kSheetNameLength = 31;

// Why a workbook was not read or written.
enum class SheetError {
    None,
    NotWorkbook,  // no compound file, no workbook stream, or no workbook in it
    OldVersion,   // a workbook of a version before Excel 97
    Encrypted,
    Broken,    // a record, count or index that does not fit the file
    TooLarge,  // more rows or columns than the format holds
    Unwritable,
};

// A sheet name the format takes: cut to 31 characters, []:*?/\ replaced by "_",
// "Sheet1" for an empty one.
[[nodiscard]] QString SheetName(const QString& title);
