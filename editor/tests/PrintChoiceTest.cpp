/*
 * Checks the decisions behind printing as plain values, without a dialog or a printer. A dialog
 * state gives the controls that are enabled and, when confirmed, is written into the print
 * settings. Those settings and a description of the grid then give the rows, columns and pages to
 * print. The tests run through tables of cases along that path and end with the header and footer
 * strings.
 */
#include "editor/PrintChoice.h"
#include "editor/GridPrintPlan.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintChoice, EnabledControlsFollowThePartsTheOptionAndTheBlock)
{
    struct Case {
        bool Parameters;
        int Option;
        bool Block;
        PrintDialogEnables Expected;
    };
    // The expected value holds the four range options and then the page boxes. Option 1 also needs
    // a block and the page boxes need option 3. Without the parameter part everything is off, even
    // with a block and option 3.
    const Case cases[] = {
        {true, 0, false, {{true, false, true, true}, false}},  // opening, no block
        {true, 0, true, {{true, true, true, true}, false}},    // opening, a block
        {true, 3, false, {{true, false, true, true}, true}},   // pages chosen
        {true, 2, true, {{true, true, true, true}, false}},
        {false, 3, true, {{false, false, false, false}, false}},  // parameter box unchecked
        {false, 0, false, {{false, false, false, false}, false}},
    };
    for (const Case& c : cases) {
        PrintDialogState state;
        state.Parameters = c.Parameters;
        state.Option = c.Option;
        state.BlockSelected = c.Block;
        EXPECT_EQ(PrintDialogEnablesOf(state), c.Expected) << c.Parameters << c.Option << c.Block;
    }
}

TEST(PrintChoice, TheDialogOpensWithBothPartsOptionAllAndPageOne)
{
    const PrintDialogState state;
    EXPECT_TRUE(state.MachineInfo);
    EXPECT_TRUE(state.Parameters);
    EXPECT_EQ(state.Option, 0);
    EXPECT_EQ(state.PageFrom, QStringLiteral("1"));
    EXPECT_EQ(state.PageTo, QStringLiteral("1"));
}

TEST(PrintChoice, PageBoxesReadTheirLeadingNumber)
{
    // A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text without a leading
    // number gives 0, a negative number passes, and 99999 is held at 32767, the largest signed
    // 16-bit value.
    const std::pair<const char*, int> cases[] = {
        {"2", 2}, {" 4", 4}, {"3abc", 3}, {"", 0}, {"abc", 0}, {"2.5", 2}, {"3.5", 4}, {"-1", -1}, {"99999", 32767},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(PageBoxNumber(QString::fromUtf8(text)), expected) << text;
    }
}

TEST(PrintChoice, OkStoresPartsAndOnlyWithTheParameterPartTheRange)
{
    // Range 1 and pages 7 to 9 differ from what most cases enter, so a field that was left alone
    // can be recognised.
    const PrintSettings before{.Parts = {1, 1}, .RangeType = 1, .PageFrom = 7, .PageTo = 9};
    struct Case {
        const char* Name;
        bool Info;
        bool Params;
        int Option;
        const char* From;
        const char* To;
        bool Confirmed;
        PrintSettings Expected;
    };
    // The pages are stored only with option 3: the first case enters 1 and 1 but keeps 7 and 9.
    // Without the parameter part, or with no option chosen, the range type stays as well. With
    // neither part the result is false, yet the parts are still stored as 0 and 0.
    const Case cases[] = {
        {"both, all", true, true, 0, "1", "1", true, {{1, 1}, 0, 7, 9}},
        {"grid only, selection", false, true, 1, "1", "1", true, {{0, 1}, 1, 7, 9}},
        {"pages 2 to 4", true, true, 3, "2", "4", true, {{1, 1}, 3, 2, 4}},
        {"pages non-numeric", false, true, 3, "x", "", true, {{0, 1}, 3, 0, 0}},
        {"pages reversed go unchanged", false, true, 3, "5", "2", true, {{0, 1}, 3, 5, 2}},
        {"displayed", false, true, 2, "3", "3", true, {{0, 1}, 2, 7, 9}},
        {"machine page only keeps the range", true, false, 3, "2", "4", true, {{1, 0}, 1, 7, 9}},
        {"no option keeps the range", true, true, -1, "2", "4", true, {{1, 1}, 1, 7, 9}},
        {"neither part is no confirmation", false, false, 0, "1", "1", false, {{0, 0}, 1, 7, 9}},
    };
    for (const Case& c : cases) {
        PrintDialogState state;
        state.MachineInfo = c.Info;
        state.Parameters = c.Params;
        state.Option = c.Option;
        state.PageFrom = QString::fromUtf8(c.From);
        state.PageTo = QString::fromUtf8(c.To);
        PrintSettings settings = before;
        EXPECT_EQ(ConfirmPrintDialog(state, settings), c.Confirmed) << c.Name;
        EXPECT_EQ(settings, c.Expected) << c.Name;
    }
}

TEST(PrintChoice, TheRangeGivesTheRowsColumnsAndPagesOfTheGridPrint)
{
    // The block's corners are given in reverse, from row 12 and column 5 back to row 8 and column
    // 2, so the span has to sort them.
    const GridPrintView view{.MaxRows = 50,
                             .MaxCols = 13,
                             .Selection = {.Col1 = 5, .Row1 = 12, .Col2 = 2, .Row2 = 8},
                             .TopRow = 20,
                             .VisibleRows = 15};
    struct Case {
        std::int16_t Type;
        GridPrintSpan Expected;
    };
    // Rows in view are 20 to 20 + 15 - 1 = 34. A page range keeps the whole grid and passes the
    // pages on separately, and the other types give pages 0 and 0 although the settings hold 2 and
    // 4.
    const Case cases[] = {
        {0, {1, 50, 1, 13, false, 0, 0}},
        {1, {8, 12, 2, 5, false, 0, 0}},
        {2, {20, 34, 1, 13, false, 0, 0}},
        {3, {1, 50, 1, 13, true, 2, 4}},
    };
    for (const Case& c : cases) {
        const PrintSettings settings{.Parts = {0, 1}, .RangeType = c.Type, .PageFrom = 2, .PageTo = 4};
        EXPECT_EQ(GridPrintSpanOf(settings, view), c.Expected) << c.Type;
    }
}

TEST(PrintChoice, RowsInViewAndBlocksStopAtTheGridsEnd)
{
    const PrintSettings displayed{.Parts = {0, 1}, .RangeType = 2};
    // Thirty rows from row 5 would reach row 34, but the grid ends at 10.
    EXPECT_EQ(
        GridPrintSpanOf(displayed, {.MaxRows = 10, .MaxCols = 13, .Selection = {}, .TopRow = 5, .VisibleRows = 30})
            .LastRow,
        10);
    const PrintSettings block{.Parts = {0, 1}, .RangeType = 1};
    const GridPrintView beyond{.MaxRows = 4, .MaxCols = 13, .Selection = {.Col1 = 1, .Row1 = 3, .Col2 = 20, .Row2 = 9}};
    // Rows 3 to 9 are cut to 3 to 4, and columns 1 to 20 to 1 to 13.
    EXPECT_EQ(GridPrintSpanOf(block, beyond), (GridPrintSpan{3, 4, 1, 13, false, 0, 0}));
    const GridPrintView empty{.MaxRows = 0, .MaxCols = 13, .Selection = {}};
    const GridPrintSpan none = GridPrintSpanOf(block, empty);
    // A last row before the first is how an empty span shows, so a loop over it does not run.
    EXPECT_LT(none.LastRow, none.FirstRow);
}

TEST(PrintChoice, HeaderAndFooterInTheGridsCodes)
{
    // The slash starts a code in these strings, so the slashes of the file name are doubled to
    // print as themselves.
    EXPECT_EQ(GridPrintHeader(QStringLiteral("/data/A.ini")), QStringLiteral("/lFile name://data//A.ini/n"));
    EXPECT_EQ(GridPrintFooter(), QStringLiteral("/c /p"));
}

}  // namespace
