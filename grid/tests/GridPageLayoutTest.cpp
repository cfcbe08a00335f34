// A grid's rows and columns split into pages.
#include "grid/GridPageLayout.h"

#include <gtest/gtest.h>

namespace {

// Gives LayoutGridPages the column widths, row heights and page size, and compares the pages it
// returns. A page is its first and last column and then its first and last row, counted from 0; a
// last one of -1 means there are none.
TEST(GridPageLayout, RowsAndBands)
{
    struct Case {
        const char* name;
        GridPageInput input;
        std::vector<GridPage> pages;
    };
    // In the bands case the flag makes column 0 a row header repeated on each page: 50 + 400 + 400
    // fits in 900, so columns 1 and 2 go together and 3 follows. A heading row takes its height
    // from each page: 50 - 20 leaves three rows of 10. A row or column too large for the page
    // still gets one, so the split always moves on.
    const std::vector<Case> cases = {
        {"no rows: one page of headers", {{100, 200}, false, {}, 20, 1000, 1000}, {{0, 1, 0, -1}}},
        {"rows fit", {{100, 200}, false, {10, 10, 10}, 20, 1000, 1000}, {{0, 1, 0, 2}}},
        {"rows split under the header row",
         {{100}, false, {10, 10, 10, 10, 10}, 20, 1000, 50},
         {{0, 0, 0, 2}, {0, 0, 3, 4}}},
        {"exact fit", {{100}, false, {10, 10}, 0, 1000, 20}, {{0, 0, 0, 1}}},
        {"a row taller than the page alone",
         {{100}, false, {10, 99, 10}, 0, 1000, 50},
         {{0, 0, 0, 0}, {0, 0, 1, 1}, {0, 0, 2, 2}}},
        {"bands repeat the row headers, down then over",
         {{50, 400, 400, 400}, true, {10, 10, 10}, 0, 900, 20},
         {{1, 2, 0, 1}, {1, 2, 2, 2}, {3, 3, 0, 1}, {3, 3, 2, 2}}},
        {"a column wider than the page alone", {{2000, 100}, false, {10}, 0, 1000, 100}, {{0, 0, 0, 0}, {1, 1, 0, 0}}},
        {"no columns", {{}, false, {10}, 0, 1000, 100}, {{0, -1, 0, 0}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayoutGridPages(c.input), c.pages) << c.name;
    }
}

TEST(GridPageLayout, ThousandRowsOnPagesOfFifty)
{
    // The heading row leaves 510 - 10 = 500, which is 50 rows a page and 20 pages; the last begins
    // at row 950.
    GridPageInput input{{500, 1000}, true, std::vector<double>(1000, 10.0), 10, 10000, 510};
    const std::vector<GridPage> pages = LayoutGridPages(input);
    ASSERT_EQ(pages.size(), 20U);
    EXPECT_EQ(pages.back(), (GridPage{1, 1, 950, 999}));
}

}  // namespace
