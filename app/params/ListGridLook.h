// The six columns every parameter list grid has: their cell settings, the header
// row, the row colours, the grid's look and the placement of the grids in a list
// window (widths in twips).
#pragma once

#include <array>

class GridModel;

inline constexpr int kListColumns = 6;
inline constexpr int kUpdatedColumn = 6;
inline constexpr int kUpdatedLength = 6;

// Columns 1 to 5 locked; number, name (wrapped), increment, factory, present, updated.
void SetupGridColumns(GridModel& grid);
// The header row: NO., Name, Min. Setting Unit, Factory Setting, Present Setting, Updated Val.
void WriteGridHeader(GridModel& grid);
// Pale cyan for even rows, white for odd ones, columns 1 to 6; no horizontal lines.
void SetRowBackColor(GridModel& grid, int row);
// Header colours, no row headers, six columns, whole rows selected, no resizing.
void SetGridLook(GridModel& grid);

// The column widths for a grid of width W: R = W - 370 shared 3 : 20 : 8 : 8 : 8 : 8,
// each column at least its `least` width; what the columns take beyond their share
// comes off the name column, down to its own least width (past that the grid scrolls).
[[nodiscard]] std::array<double, kListColumns> ListColumnWidths(double width,
                                                                const std::array<double, kListColumns>& least = {});
// The grid's column widths for a window area W twips wide, each column at least as wide
// as its heading on one line.
void LayoutListGrid(GridModel& grid, double width);

// The rows a list window shows when it is not maximised.
inline constexpr int kNormalListRows = 15;
// The width (twips) a list grid has when its window is not maximised: 9370 twips, wider
// where a column's share would not hold its heading on one line (`headings`), so every
// column keeps its share.
[[nodiscard]] double ListNormalWidth(const std::array<double, kListColumns>& headings);
// The same for the grid's own headings.
[[nodiscard]] double ListNormalWidth(const GridModel& grid);

// The tab grids of the functional list in an area W x H (twips).
struct TabGridLayout {
    int TabRows = 0;
    double Top = 0;    // below the tab rows
    double Width = 0;  // 0.98 W
    int VisibleRows = 0;
};
[[nodiscard]] TabGridLayout LayoutTabGrids(double width, double height, int tabs, int tabsPerRow, double tabHeight,
                                           double rowHeight);
