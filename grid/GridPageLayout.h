// How a grid splits into printed pages: the rows that fit under the column headers
// of a page, and the bands of columns that fit across it (the row-header column
// repeated on every band). Pages run down the rows of one band, then the next band.
#pragma once

#include <vector>

struct GridPageInput {
    // Widths in twips of the printed columns in order; with RowHeaders the first one
    // is the row-header column, printed on every page.
    std::vector<double> ColumnWidths;
    bool RowHeaders = false;
    // Heights in twips of the printed rows in order.
    std::vector<double> RowHeights;
    double HeaderRowHeight = 0;  // the column-header row on every page; 0 none
    double Width = 0;            // the area the grid may take on a page, twips
    double Height = 0;
};

// One page: the indexes into ColumnWidths and RowHeights it prints, both ends inside;
// a page of no rows has LastRow = FirstRow - 1. The row-header column is not counted
// in FirstCol and LastCol.
struct GridPage {
    int FirstCol = 0;
    int LastCol = -1;
    int FirstRow = 0;
    int LastRow = -1;

    bool operator==(const GridPage&) const = default;
};

// At least one page; a column or row larger than the page goes alone on its own.
[[nodiscard]] std::vector<GridPage> LayoutGridPages(const GridPageInput& input);
