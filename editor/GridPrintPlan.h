// What the editor's grid print takes from the print settings: the page header and
// footer in the grid's header codes, and the rows, columns and pages a range prints.
#pragma once

#include "editor/PrintChoice.h"
#include "grid/GridCell.h"

#include <QString>

// The grid as the print sees it when it starts.
struct GridPrintView {
    int MaxRows = 0;
    int MaxCols = 0;
    CellBlock Selection;  // the selected block, or the active cell
    int TopRow = 1;
    int VisibleRows = 0;  // rows shown from TopRow on
};

// Rows and columns of the grid, both ends inside; with ByPages only the pages From to
// To (numbered from 1) print.
struct GridPrintSpan {
    int FirstRow = 1;
    int LastRow = 0;
    int FirstCol = 1;
    int LastCol = 0;
    bool ByPages = false;
    int PageFrom = 0;
    int PageTo = 0;

    bool operator==(const GridPrintSpan&) const = default;
};

// "File name:" and the caption at the left, then a line end.
[[nodiscard]] QString GridPrintHeader(const QString& caption);
// The page number, centred.
[[nodiscard]] QString GridPrintFooter();

// All rows to MaxRows; the selected block; the rows in view; or every row on the
// pages From to To as typed (a first page after the last prints none).
[[nodiscard]] GridPrintSpan GridPrintSpanOf(const PrintSettings& settings, const GridPrintView& view);
