/*
 * Cuts the columns and the rows into index ranges independently, then pairs every column range
 * with every row range, so the number of pages is the product of the two counts.
 */
#include "grid/GridPageLayout.h"

#include <utility>

namespace {

// [first, last] ranges of consecutive sizes that fit into `room`, at least one each.
std::vector<std::pair<int, int>> Runs(const std::vector<double>& sizes, int first, double room)
{
    std::vector<std::pair<int, int>> runs;
    const int count = static_cast<int>(sizes.size());
    int start = first;
    while (start < count) {
        int end = start;
        // The first size is taken without a test against the room, so the loop moves on even when
        // a size is too large or the room is negative. With a room of 100, the sizes 60, 40, 150
        // and 30 give [0, 1], [2, 2] and [3, 3].
        double used = sizes[static_cast<std::size_t>(start)];
        while (end + 1 < count && used + sizes[static_cast<std::size_t>(end + 1)] <= room) {
            ++end;
            used += sizes[static_cast<std::size_t>(end)];
        }
        runs.emplace_back(start, end);
        start = end + 1;
    }
    return runs;
}

}  // namespace

std::vector<GridPage> LayoutGridPages(const GridPageInput& input)
{
    const int firstCol = input.RowHeaders ? 1 : 0;
    const double rowHeader = input.RowHeaders && !input.ColumnWidths.empty() ? input.ColumnWidths.front() : 0.0;
    std::vector<std::pair<int, int>> bands = Runs(input.ColumnWidths, firstCol, input.Width - rowHeader);
    if (bands.empty()) {
        // An empty range, [1, 0] with row headers, still pairs with the row ranges, so the rows
        // get their pages.
        bands.emplace_back(firstCol, firstCol - 1);
    }
    std::vector<std::pair<int, int>> chunks = Runs(input.RowHeights, 0, input.Height - input.HeaderRowHeight);
    if (chunks.empty()) {
        chunks.emplace_back(0, -1);
    }
    std::vector<GridPage> pages;
    for (const auto& [col1, col2] : bands) {
        for (const auto& [row1, row2] : chunks) {
            pages.push_back({col1, col2, row1, row2});
        }
    }
    return pages;
}
