// The six list columns, the header, the layout arithmetic and the key filters.
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/params/KeyFilters.h"
#include "app/params/ListGridLook.h"
#include "grid/GridModel.h"

#include <gtest/gtest.h>

namespace {

TEST(ListGrid, ColumnsAndHeader)
{
    Settings().LanguageBase = kLanguageEnglish;
    GridModel grid;
    SetGridLook(grid);
    SetupGridColumns(grid);
    WriteGridHeader(grid);
    grid.SetMaxRows(2);
    // Row 0 is the header, and the rectangle spans columns 1 to 6.
    EXPECT_EQ(grid.Clip({1, 0, 6, 0}),
              QStringLiteral("NO.\tName\tMin. Setting Unit\tFactory Setting\tPresent Setting\tUpdated Val"));
    struct Column {
        int col;
        CellType type;
        HAlign align;
        bool locked;
        bool wrap;
        int length;
    };
    // Column 6, the updated value, is the one cell the user can type in, limited to 6 characters.
    // The other columns are locked, including those of the Edit type.
    const Column columns[] = {
        {1, CellType::Integer, HAlign::Right, true, false, 0}, {2, CellType::Static, HAlign::Left, true, true, 0},
        {3, CellType::Edit, HAlign::Centre, true, false, 0},   {4, CellType::Edit, HAlign::Centre, true, false, 0},
        {5, CellType::Edit, HAlign::Right, true, true, 0},     {6, CellType::Edit, HAlign::Right, false, false, 6},
    };
    for (const Column& c : columns) {
        const CellFormat f = grid.Format(c.col, 2);
        EXPECT_EQ(f.Type, c.type) << c.col;
        EXPECT_EQ(f.Horizontal, c.align) << c.col;
        EXPECT_EQ(f.Locked, c.locked) << c.col;
        EXPECT_EQ(f.Wrap, c.wrap) << c.col;
        EXPECT_EQ(f.EditLength, c.length) << c.col;
    }
    EXPECT_FALSE(grid.Look().RowHeaders);
    EXPECT_TRUE(grid.Look().WholeRowSelection);
    EXPECT_EQ(grid.Look().HeaderBack, QColor(0, 0, 255));

    // The colour depends on the row number and not on the order of the calls: row 2 is tinted and
    // row 1 is white.
    SetRowBackColor(grid, 2);
    SetRowBackColor(grid, 1);
    EXPECT_EQ(grid.Format(4, 2).Back, QColor(0xC0, 0xFF, 0xFF));
    EXPECT_EQ(grid.Format(4, 1).Back, QColor(Qt::white));
    EXPECT_FALSE(grid.Look().HorizontalLines);
}

TEST(ListGrid, TheNormalWidthKeepsEveryColumnInItsShareWithItsHeadingWhole)
{
    // The width is a margin of 370 plus 55 shares, divided 3, 20, 8, 8, 8 and 8. A heading of 600
    // in column 1 needs 370 + 600 * 55 / 3 = 11370. The widest demand wins, but the result does
    // not fall below 9370.
    const struct {
        std::array<double, 6> headings;
        double width;
    } cases[] = {
        {{300, 600, 1200, 1200, 1200, 1200}, 9370},
        {{0, 0, 0, 0, 0, 0}, 9370},
        {{300, 600, 1650, 1200, 1200, 1200}, 370 + 1650 * 55 / 8.0},
        {{600, 600, 1200, 1200, 1200, 1200}, 370 + 600 * 55 / 3.0},
        {{300, 3400, 1200, 1200, 1200, 1300}, 370 + 3400 * 55 / 20.0},
    };
    for (const auto& c : cases) {
        const double width = ListNormalWidth(c.headings);
        EXPECT_NEAR(width, c.width, 1e-9);
        const auto shared = ListColumnWidths(width);
        // At the normal width the headings change nothing, because each share is already wide
        // enough. The 1e-9 allows for rounding in the division.
        EXPECT_EQ(ListColumnWidths(width, c.headings), shared) << width;
        for (std::size_t i = 0; i < shared.size(); ++i) {
            EXPECT_GE(shared[i] + 1e-9, c.headings[i]) << width << " column " << i + 1;
        }
    }
}

TEST(ListGrid, LayoutArithmetic)
{
    const auto widths = ListColumnWidths(9370);
    // 9370 less the margin of 370 leaves 9000, so the name column gets 9000 * 20 / 55 = 3272.7.
    const double expected[] = {490.9, 3272.7, 1309.1, 1309.1, 1309.1, 1309.1};
    for (std::size_t c = 0; c < widths.size(); ++c) {
        EXPECT_NEAR(widths[c], expected[c], 0.05) << c;
    }
    GridModel grid;
    grid.SetMaxCols(6);
    LayoutListGrid(grid, 9370);
    EXPECT_NEAR(grid.ColumnWidth(2), 3272.7, 0.05);

    // Columns at least as wide as their headings: the name column gives up what they take.
    const struct {
        double width;
        std::array<double, 6> least;
        // In the second case the last column needs 1600 instead of 1309.1, and the missing 290.9
        // comes off the name column: 3272.7 - 290.9 = 2981.8. In the third the headings need 6100
        // in total, more than the width of 4000, so every column stays at its least width and the
        // grid becomes wider than asked.
        std::array<double, 6> expected;
    } fits[] = {
        {9370, {300, 600, 1200, 1200, 1200, 1200}, {490.9, 3272.7, 1309.1, 1309.1, 1309.1, 1309.1}},
        {9370, {300, 600, 1200, 1200, 1200, 1600}, {490.9, 2981.8, 1309.1, 1309.1, 1309.1, 1600}},
        {4000, {300, 600, 1200, 1200, 1200, 1600}, {300, 600, 1200, 1200, 1200, 1600}},
    };
    for (const auto& f : fits) {
        const auto fitted = ListColumnWidths(f.width, f.least);
        for (std::size_t c = 0; c < fitted.size(); ++c) {
            EXPECT_NEAR(fitted[c], f.expected[c], 0.05) << f.width << " column " << c + 1;
            EXPECT_GE(fitted[c], f.least[c]);
        }
    }
    // The headings must be in the grid before the layout, because their measured widths set the
    // lower limit at the narrow width of 3000.
    grid.SetClip(1, 0, QStringLiteral("NO.\tName\tMin. Setting Unit\tFactory Setting\tPresent Setting\tUpdated Val"));
    LayoutListGrid(grid, 3000);
    for (int c = 1; c <= 6; ++c) {
        EXPECT_GE(grid.ColumnWidth(c), grid.HeadingWidth(c)) << "a narrow grid keeps heading " << c << " whole";
    }

    struct Case {
        int tabs, perRow, rows;
    };
    // The tab rows are rounded up: 16 tabs at 8 per row fill 2 rows, and 17 need a third.
    for (const Case c : {Case{15, 8, 2}, Case{15, 16, 1}, Case{16, 8, 2}, Case{17, 8, 3}}) {
        const TabGridLayout layout = LayoutTabGrids(9370, 6000, c.tabs, c.perRow, 300, 255);
        EXPECT_EQ(layout.TabRows, c.rows) << c.tabs << "/" << c.perRow;
        EXPECT_DOUBLE_EQ(layout.Top, c.rows * 300 + 75);
    }
    const TabGridLayout two = LayoutTabGrids(9370, 6000, 15, 8, 300, 255);
    EXPECT_DOUBLE_EQ(two.Width, 0.98 * 9370);
    // The two tab rows take 600 and the gap 75, so 5325 / 275 = 19.4 is cut to 19, and 2 less
    // leaves 17 visible rows.
    EXPECT_EQ(two.VisibleRows, static_cast<int>((6000 - 600 - 75) / 275.0) - 2);
}

TEST(ListGrid, KeyFilters)
{
    struct Case {
        int code;
        bool numericAscii;
        bool numericDown;
        bool digit;
    };
    // A filter rejects a key by setting its code to 0. The key-down filter sees key codes, not
    // characters: 97 is the letter a as a character but the keypad 1 as a key, so it is rejected
    // by the first filter and passed by the second. Likewise 96 and 105 are the keypad 0 and 9,
    // while 109, the keypad minus, is rejected.
    const Case cases[] = {
        {'7', true, true, true},     {'.', true, true, false},   {8, true, true, true},      {9, true, true, true},
        {13, true, true, true},      {10, true, false, true},    {'-', false, false, false}, {'+', false, false, false},
        {' ', false, false, false},  {'a', false, true, false},  {',', false, false, false}, {'$', false, false, false},
        {'\\', false, false, false}, {'x', false, false, false}, {96, false, true, false},   {105, false, true, false},
        {109, false, false, false},
    };
    for (const Case& c : cases) {
        // Each filter overwrites its argument, so each one gets its own copy of the code.
        int a = c.code;
        FilterNumericKeyAscii(a);
        EXPECT_EQ(a != 0, c.numericAscii) << c.code;
        int k = c.code;
        FilterNumericKeyDown(k);
        EXPECT_EQ(k != 0, c.numericDown) << c.code;
        int d = c.code;
        FilterDigitKeyAscii(d);
        EXPECT_EQ(d != 0, c.digit) << c.code;
    }
}

}  // namespace
