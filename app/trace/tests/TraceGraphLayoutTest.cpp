/*
 * Checks how the side panel of the trace graph is laid out, using made-up text measures instead of
 * real fonts so that each position and size can be worked out by hand. LayoutTraceSidePanel
 * derives a unit u from the height and a usable width w from the width, then reduces fonts until
 * the texts fit. FitFontSize covers texts that grow in proportion to their size, and FitFontSizeBy
 * covers widths with a fixed part.
 */
#include "app/trace/TraceGraphLayout.h"

#include <gtest/gtest.h>

namespace {

// Texts whose width grows in proportion to the size (twips per point); heights 20 per point.
TraceTextMeasures Linear(double title, double caption, double scale, double terminal, double sw)
{
    // The last two measures, for the widths of the lists, stay empty, and an empty measure leaves
    // a font size unchanged.
    return {[=](double s) { return title * s; },    [=](double s) { return caption * s; },
            [=](double s) { return scale * s; },    [=](double s) { return 20.0 * s; },
            [=](double s) { return terminal * s; }, [=](double s) { return sw * s; }, {}, {}};
}

TEST(TraceGraphLayoutTest, FitReducesOnlyWhatDoesNotFit)
{
    // The size shrinks by room over measure, 10 * 500 / 1000 = 5, but never below 1. A measure of
    // 0 keeps the base size, so nothing is divided by zero.
    const struct {
        double b, a, m, size;
    } cases[] = {{10, 500, 400, 10}, {10, 500, 1000, 5}, {10, 1, 1000, 1}, {10, 500, 0, 10}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(FitFontSize(c.b, c.a, c.m), c.size) << c.a << "/" << c.m;
    }
}

TEST(TraceGraphLayoutTest, ElementsFollowTheTable)
{
    // 2000 wide, 3600 high: u = 400, w = 1640, base size 20 capped at 16.
    const auto layout = LayoutTraceSidePanel(2000, 3600, false, Linear(50, 20, 100, 150, 80));
    EXPECT_DOUBLE_EQ(layout.BaseSize, 16);
    EXPECT_DOUBLE_EQ(layout.Title.Top, 200);
    EXPECT_DOUBLE_EQ(layout.Title.Width, 1640);
    EXPECT_DOUBLE_EQ(layout.Pages.Top, 640);
    EXPECT_DOUBLE_EQ(layout.Pages.Height, 2000);
    EXPECT_DOUBLE_EQ(layout.Buttons[7].Top, 800);
    EXPECT_DOUBLE_EQ(layout.Buttons[7].Left, 410);
    EXPECT_DOUBLE_EQ(layout.Buttons[7].FontSize, 16);  // 320 fits into 320
    // "Scale" measures 1600 at 16 in 738: fs = 7.38; its height 147.6.
    EXPECT_DOUBLE_EQ(layout.ScaleLabel.FontSize, 7.38);
    // The label ends at 2000, so its top depends on the height of the already reduced font.
    EXPECT_DOUBLE_EQ(layout.ScaleLabel.Top, 2000 - 147.6);
    EXPECT_DOUBLE_EQ(layout.ScaleList.Top, layout.ScaleLabel.Top);
    EXPECT_DOUBLE_EQ(layout.ScaleList.FontSize, 7.38 * 0.7);
    // Terminal 4 measures 2400 at 16 in 846: ft = 5.64.
    EXPECT_DOUBLE_EQ(layout.Selectors[2].Top, 1000);
    EXPECT_DOUBLE_EQ(layout.Selectors[2].Left, 940);
    EXPECT_DOUBLE_EQ(layout.Selectors[2].FontSize, 5.64);
    EXPECT_DOUBLE_EQ(layout.TerminalLabels[2].Top, 1060);
    EXPECT_DOUBLE_EQ(layout.TerminalLabels[2].FontSize, 5.64 * 0.9);
    EXPECT_DOUBLE_EQ(layout.PageSwitch.Top, 2880);
    EXPECT_DOUBLE_EQ(layout.PageSwitch.FontSize, 16);  // 1280 fits into 1312
}

TEST(TraceGraphLayoutTest, JapaneseRaisesTheScaleListAndEnlargesTheSelectors)
{
    const auto layout = LayoutTraceSidePanel(2000, 3600, true, Linear(50, 20, 100, 150, 200));
    EXPECT_DOUBLE_EQ(layout.ScaleList.Top, layout.ScaleLabel.Top - 60);
    EXPECT_DOUBLE_EQ(layout.ScaleList.FontSize, 7.38 * 1.2);
    EXPECT_DOUBLE_EQ(layout.Selectors[0].FontSize, 5.64 * 1.1);
    EXPECT_DOUBLE_EQ(layout.TerminalLabels[0].FontSize, 5.64);
    // The text measures 200 * 16 = 3200 in a room of 1312, which gives 6.56.
    EXPECT_DOUBLE_EQ(layout.PageSwitch.FontSize, 16 * 1312.0 / 3200.0);
}

TEST(TraceGraphLayoutTest, ListsShowTheirWidestEntryWhole)
{
    // w = 1640. The lists need 300 twips of frame and arrow besides their entries.
    TraceTextMeasures m = Linear(50, 20, 100, 150, 80);
    // The fixed 300 does not shrink with the font. Cutting 5.166 in proportion to 820 would give
    // about 3.18, still 936 wide; only sizes up to 2.6 fit.
    m.ScaleListWidth = [](double s) { return 300.0 + 200.0 * s; };
    m.SelectorWidth = [](double s) { return 300.0 + 60.0 * s; };
    const auto layout = LayoutTraceSidePanel(2000, 3600, false, m);
    EXPECT_LE(m.ScaleListWidth(layout.ScaleList.FontSize), layout.ScaleList.Width);
    EXPECT_GT(layout.ScaleList.FontSize, 2.0) << "reduced no further than needed";
    EXPECT_DOUBLE_EQ(layout.ScaleList.Width, 820);
    // The selectors' widest entry needs 1260 at the base size: they widen to 0.6 of the panel.
    EXPECT_DOUBLE_EQ(layout.Selectors[0].Width, 984);
    EXPECT_DOUBLE_EQ(layout.Selectors[0].Left, 656);
    // The labels get what the widened selectors leave: 1640 - 984.
    EXPECT_DOUBLE_EQ(layout.TerminalLabels[0].Width, 656);
    EXPECT_LE(m.SelectorWidth(layout.Selectors[0].FontSize), layout.Selectors[0].Width);

    // 1300 leaves 1000 for the entries, hence size 5. A room of 100 is less than the frame alone,
    // so the size stops at 1.
    const struct {
        double b, a, size;
    } fits[] = {{10, 2300, 10}, {10, 1300, 5}, {10, 100, 1}};
    for (const auto& c : fits) {
        EXPECT_NEAR(FitFontSizeBy(c.b, c.a, [](double s) { return 300.0 + 200.0 * s; }), c.size, 0.25) << c.a;
    }
    EXPECT_DOUBLE_EQ(FitFontSizeBy(10, 1, {}), 10);
}

TEST(TraceGraphLayoutTest, ALongTitleShrinksTheBaseSize)
{
    // u = 200, f = 10; the title measures 3280 at 10 in 1640: f = 5.
    const auto layout = LayoutTraceSidePanel(2000, 1800, false, Linear(328, 20, 10, 10, 10));
    // Unlike a long scale or terminal text, which shrinks alone, a long title lowers the base size
    // for the whole panel.
    EXPECT_DOUBLE_EQ(layout.BaseSize, 5);
    EXPECT_DOUBLE_EQ(layout.Title.FontSize, 5);
}

}  // namespace
