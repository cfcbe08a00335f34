/*
 * Builds the fixed six-column layout of a list grid and turns an available width into column
 * widths. The width arithmetic works on plain arrays: ListColumnWidths divides a width into
 * shares, and ListNormalWidth runs the same share formula backwards from the headings. The grid
 * versions measure the grid's headings through HeadingWidths and hand them to these two, so
 * headings must be written before a layout is asked for.
 */
#include "app/params/ListGridLook.h"

#include "app/core/StringTable.h"
#include "grid/GridColor.h"
#include "grid/GridModel.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint32_t kEvenRowColour = 0xFFFFC0;
constexpr std::uint32_t kOddRowColour = 0xFFFFFF;
constexpr std::uint32_t kHeaderBack = 0xFF0000;
constexpr std::uint32_t kHeaderText = 0xFFFFFF;
constexpr double kGridMargin = 370;
constexpr double kNormalWidth = 9370;
constexpr double kTabGridGap = 75;
constexpr double kRowGap = 20;
// String table numbers in column order, not ascending: 1031 belongs to column 5 and 1028 to column
// 6.
constexpr std::array<int, kListColumns> kHeaderTexts = {1024, 1025, 1026, 1027, 1031, 1028};
constexpr std::array<double, kListColumns> kShares = {3, 20, 8, 8, 8, 8};
// The sum of kShares (3 + 20 + 4 x 8). Both width formulas divide by it or multiply with it, so a
// changed share needs a changed total.
constexpr double kShareTotal = 55;

CellFormat Column(CellType type, HAlign align, bool locked)
{
    CellFormat format;
    format.Type = type;
    format.Horizontal = align;
    format.Locked = locked;
    return format;
}

}  // namespace

void SetupGridColumns(GridModel& grid)
{
    // The count is only raised here; a grid with more columns keeps them until SetGridLook sets it
    // to exactly six.
    if (grid.MaxCols() < kListColumns) {
        grid.SetMaxCols(kListColumns);
    }
    grid.SetColumnFormat(1, Column(CellType::Integer, HAlign::Right, true));
    CellFormat name = Column(CellType::Static, HAlign::Left, true);
    name.Vertical = VAlign::Centre;
    name.Wrap = true;
    grid.SetColumnFormat(2, name);
    grid.SetColumnFormat(3, Column(CellType::Edit, HAlign::Centre, true));
    grid.SetColumnFormat(4, Column(CellType::Edit, HAlign::Centre, true));
    // A long Present Setting ("There is a changed value") wraps in a narrow window.
    CellFormat present = Column(CellType::Edit, HAlign::Right, true);
    present.Wrap = true;
    grid.SetColumnFormat(5, present);
    CellFormat updated = Column(CellType::Edit, HAlign::Right, false);
    updated.EditLength = kUpdatedLength;
    grid.SetColumnFormat(kUpdatedColumn, updated);
}

void WriteGridHeader(GridModel& grid)
{
    QStringList texts;
    for (int n : kHeaderTexts) {
        texts.push_back(LoadText(n));
    }
    grid.SetClip(1, 0, texts.join(QLatin1Char('\t')));
}

void SetRowBackColor(GridModel& grid, int row)
{
    grid.SetBackColor({1, row, kListColumns, row}, GridColor(row % 2 == 0 ? kEvenRowColour : kOddRowColour));
    // The look is shared by the whole grid, so it is written back only while the lines are still
    // on; later rows of the same fill skip it.
    if (grid.Look().HorizontalLines) {
        GridLook look = grid.Look();
        look.HorizontalLines = false;
        grid.SetLook(look);
    }
}

void SetGridLook(GridModel& grid)
{
    GridLook look = grid.Look();
    look.HeaderBack = GridColor(kHeaderBack);
    look.HeaderFore = GridColor(kHeaderText);
    look.RowHeaders = false;
    look.WholeRowSelection = true;
    look.UserResizesColumns = false;
    look.UserResizesRows = false;
    grid.SetLook(look);
    grid.SetMaxCols(kListColumns);
}

std::array<double, kListColumns> ListColumnWidths(double width, const std::array<double, kListColumns>& least)
{
    const double r = width - kGridMargin;
    std::array<double, kListColumns> widths{};
    double taken = 0;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        // Width 5870 leaves r = 5500, shared as 300, 2000, 800, 800, 800, 800. If column 4 needs
        // at least 900, the sum becomes 5600 and the name column gives up the extra 100, ending at
        // 1900.
        widths[c] = std::max(r * kShares[c] / kShareTotal, least[c]);
        taken += widths[c];
    }
    constexpr std::size_t kName = 1;
    if (taken > r) {
        widths[kName] = std::max(widths[kName] - (taken - r), least[kName]);
    }
    return widths;
}

namespace {

std::array<double, kListColumns> HeadingWidths(const GridModel& grid)
{
    std::array<double, kListColumns> widths{};
    for (std::size_t c = 0; c < widths.size(); ++c) {
        widths[c] = grid.HeadingWidth(static_cast<int>(c) + 1);
    }
    return widths;
}

}  // namespace

void LayoutListGrid(GridModel& grid, double width)
{
    const std::array<double, kListColumns> widths = ListColumnWidths(width, HeadingWidths(grid));
    for (int c = 1; c <= kListColumns; ++c) {
        grid.SetColumnWidth(c, widths[static_cast<std::size_t>(c - 1)]);
    }
}

double ListNormalWidth(const std::array<double, kListColumns>& headings)
{
    double width = kNormalWidth;
    for (std::size_t c = 0; c < headings.size(); ++c) {
        // A heading of 1600 twips over a column with share 8 needs 1600 x 55 / 8 = 11000 plus the
        // margin, so the width grows to 11370.
        width = std::max(width, kGridMargin + headings[c] * kShareTotal / kShares[c]);
    }
    return width;
}

double ListNormalWidth(const GridModel& grid)
{
    return ListNormalWidth(HeadingWidths(grid));
}

TabGridLayout LayoutTabGrids(double width, double height, int tabs, int tabsPerRow, double tabHeight, double rowHeight)
{
    TabGridLayout layout;
    if (tabsPerRow > 0) {
        // Rounds up: 7 tabs at 3 per row take 3 tab rows. With tabsPerRow at 0 the division is
        // skipped and the tabs take no height.
        layout.TabRows = tabs / tabsPerRow + (tabs % tabsPerRow != 0 ? 1 : 0);
    }
    const double t = tabHeight * layout.TabRows;
    layout.Top = t + kTabGridGap;
    layout.Width = 0.98 * width;
    // Height 5000 with 600 of tabs and rows of 250 leaves 4325 / 270, cut to 16, and two rows come
    // off that: 14.
    layout.VisibleRows = static_cast<int>(std::trunc((height - t - kTabGridGap) / (rowHeight + kRowGap))) - 2;
    return layout;
}
