// The main window's layout rules for a given inner width.
#include "app/shell/MainLayout.h"

#include <gtest/gtest.h>

namespace {

// Checks LayoutForWidth at several widths: the right-hand positions keep fixed distances from the
// edge, while the edit box's width and the command buttons scale with the window.
TEST(MainLayout, KeepsTheRightHandGroupAgainstTheEdgeFiftyTwipsApart)
{
    struct Row {
        double width;
        double range;
        double setValue;
        double setValueLabel;
        double paramNo;
        double paramNoLabel;
    };
    // From row to row these five values grow by exactly the increase in width: 9480 to 15000 adds
    // 5520, so 7675 becomes 13195 and 3925 becomes 9445.
    const Row rows[] = {
        {9480.0, 7675.0, 8140.0, 6620.0, 5475.0, 3925.0},
        {15000.0, 13195.0, 13660.0, 12140.0, 10995.0, 9445.0},
        {19200.0, 17395.0, 17860.0, 16340.0, 15195.0, 13645.0},
    };
    for (const Row& row : rows) {
        const MainLayout layout = LayoutForWidth(row.width);
        EXPECT_DOUBLE_EQ(layout.RangeWidth, row.range) << row.width;
        EXPECT_DOUBLE_EQ(layout.SetValueLeft, row.setValue) << row.width;
        EXPECT_DOUBLE_EQ(layout.SetValueLabelLeft, row.setValueLabel) << row.width;
        EXPECT_DOUBLE_EQ(layout.ParamNoLeft, row.paramNo) << row.width;
        EXPECT_DOUBLE_EQ(layout.ParamNoLabelLeft, row.paramNoLabel) << row.width;
        EXPECT_DOUBLE_EQ(layout.Edit.Left, 1755.0);
        EXPECT_DOUBLE_EQ(layout.Edit.Width, 0.12 * row.width);
    }
}

TEST(MainLayout, CommandButtonsKeepTheirFractionsOfTheWidth)
{
    const double lefts[] = {0.01, 0.13, 0.25, 0.375, 0.46, 0.58, 0.665, 0.79, 0.91};
    const double widths[] = {0.12, 0.12, 0.12, 0.085, 0.12, 0.085, 0.12, 0.12, 0.085};
    for (double w : {4000.0, 12000.0}) {
        const MainLayout layout = LayoutForWidth(w);
        for (int i = 0; i < kCommandButtonCount; ++i) {
            EXPECT_DOUBLE_EQ(layout.Buttons[static_cast<std::size_t>(i)].Left, lefts[i] * w) << i;
            EXPECT_DOUBLE_EQ(layout.Buttons[static_cast<std::size_t>(i)].Width, widths[i] * w) << i;
        }
        // No button overlaps the next one.
        for (std::size_t i = 0; i + 1 < layout.Buttons.size(); ++i) {
            // Some neighbours touch exactly, such as 0.01 + 0.12 and 0.13, so the 1e-9 absorbs
            // floating-point rounding in the products and the sum.
            EXPECT_LE(layout.Buttons[i].Left + layout.Buttons[i].Width, layout.Buttons[i + 1].Left + 1e-9);
        }
    }
}

}  // namespace
