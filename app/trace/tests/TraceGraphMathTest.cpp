/*
 * Checks the calculations behind the trace graph with small numbers that can be followed by hand.
 * Times and values map to plot positions in twips and are clamped some way outside the plot, and
 * the searches go the other way, from a time to a sample or from a source code to a column. The
 * rest covers terminal levels, the place of the cursor readouts and the ruler texts. The functions
 * take all they need as arguments, so the tests are independent of each other.
 */
#include "app/trace/TraceGraphMath.h"

#include <gtest/gtest.h>

namespace {

TraceTable Times(std::vector<float> times)
{
    // Row 0 stays free for the sources, so the time at index s belongs to sample s + 1.
    TraceTable rows(times.size() + 1, TraceValueRow{});
    for (std::size_t s = 0; s < times.size(); ++s) {
        rows[s + 1][0] = times[s];
    }
    return rows;
}

TEST(TraceGraphMathTest, TimesMapToXWithinTheirClamp)
{
    // x is 600 + (t - 100) / 10 * 750, so 110 gives 1350. It is held between minus one and plus
    // two plot widths: 200 would give 8100 and becomes 8000.
    const TraceAxis axis{600.0f, 750.0f, 100, 10};
    const struct {
        double t;
        double x;
    } cases[] = {{100, 600}, {110, 1350}, {90, -150}, {200, 8000}, {1000, 8000}, {0, -4000}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(TimeToX(c.t, axis, 4000.0), c.x) << c.t;
    }
    // A time division of 0 gives -1 instead of a division by zero.
    EXPECT_EQ(TimeToX(110, TraceAxis{600.0f, 750.0f, 100, 0}, 4000.0), -1.0);
}

TEST(TraceGraphMathTest, ValuesMapToYByTheScale)
{
    const struct {
        double value;
        double percent;
        double y;
    } cases[] = {{1.0, 100, 0}, {-1.0, 100, 2000}, {0.0, 100, 1000}, {0.5, 50, 0}, {0.5, 100, 500}, {2.0, 200, 0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ValueToY(c.value, c.percent, 2000.0), c.y) << c.value << " at " << c.percent;
    }
    // 5.0 maps to -4000 and is held one plot height above the top.
    EXPECT_EQ(ClampPlotY(ValueToY(5.0, 100, 2000.0), 2000.0), -2000.0);
    EXPECT_EQ(ClampPlotY(ValueToY(-5.0, 100, 2000.0), 2000.0), 4000.0);
    EXPECT_EQ(ClampPlotY(-150.0, 2000.0), -150.0);
}

TEST(TraceGraphMathTest, TheLeftEdgeTimeRoundsToEvenAndStopsAtZero)
{
    // The margin is turned into time and taken off the start: 100 - 600 / 1000 * 10 = 94. 97.5
    // becomes 98 and 99.5 becomes 100. A negative result or a zero axis division gives 0.
    const struct {
        TraceAxis axis;
        std::int32_t t0;
    } cases[] = {
        {{600.0f, 1000.0f, 100, 10}, 94}, {{600.0f, 1000.0f, 0, 10}, 0},    {{500.0f, 1000.0f, 100, 5}, 98},
        {{600.0f, 1200.0f, 100, 5}, 98},  {{300.0f, 1200.0f, 100, 2}, 100}, {{600.0f, 0.0f, 100, 10}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LeftEdgeTime(c.axis), c.t0) << c.axis.TimeStart << " " << c.axis.LeftMargin;
    }
}

TEST(TraceGraphMathTest, TheSampleSearchFindsTheLastSampleAtOrBefore)
{
    const TraceTable rows = Times({0, 10, 20, 30});
    const struct {
        double t;
        // A time before the first sample still gives sample 1, but one at or after the last sample
        // gives -1.
        int sample;
    } cases[] = {{-5, 1}, {0, 1}, {5, 1}, {10, 2}, {25, 3}, {29.9, 3}, {30, -1}, {100, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(FindSampleAt(rows, c.t), c.sample) << c.t;
    }
    EXPECT_EQ(FindSampleAt(TraceTable{}, 0), -1);
    EXPECT_EQ(FindSampleAt(Times({}), 0), -1);
}

TEST(TraceGraphMathTest, TerminalLevelsAndRows)
{
    EXPECT_FALSE(DecodeTerminalSelection(4).OutputWord);
    EXPECT_EQ(DecodeTerminalSelection(4).Mask, 4);
    EXPECT_TRUE(DecodeTerminalSelection(0x8000 | 2).OutputWord);
    EXPECT_EQ(DecodeTerminalSelection(0x8000 | 2).Mask, 2);
    const struct {
        // A nonzero AND is not enough: under the two-bit mask 3 the word 1 is low, while 2 and 3
        // are high. Mask 0 is low for any word.
        float word;
        int mask;
        bool high;
    } cases[] = {{4, 4, true}, {3, 4, false}, {7, 4, true},  {0, 4, false},         {1, 3, false},
                 {2, 3, true}, {3, 3, true},  {5, 0, false}, {32768, 0x4000, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(TerminalLevelHigh(c.word, c.mask), c.high) << c.word << " & " << c.mask;
    }
    EXPECT_DOUBLE_EQ(TerminalLevelY(0, true, 4000.0), 300.0);
    EXPECT_DOUBLE_EQ(TerminalLevelY(0, false, 4000.0), 700.0);
    EXPECT_DOUBLE_EQ(TerminalLevelY(3, false, 4000.0), 3700.0);
}

TEST(TraceGraphMathTest, TerminalWordChannelsAreTheFirstOfTheirCode)
{
    TraceTable rows(1, TraceValueRow{});
    rows[0] = {1, 1, 16, 15, 15, 16, 9999, 9999, 9999, 9999, 9999};
    EXPECT_EQ(FindTerminalWordChannel(rows, 15), 3);
    EXPECT_EQ(FindTerminalWordChannel(rows, 16), 2);
    rows[0] = {1, 1, 2, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999};
    // 0 means not found; it cannot be a channel because column 0 holds the interval.
    EXPECT_EQ(FindTerminalWordChannel(rows, 15), 0);
    EXPECT_EQ(FindTerminalWordChannel(TraceTable{}, 16), 0);
}

TEST(TraceGraphMathTest, ReadoutsStayBesideTheCursorAndInsideTheHeight)
{
    const struct {
        double x, y;
        ReadoutPlace place;
    } cases[] = {
        {1000, 1000, {1030, 900}},   // right of the line, centred on the value
        {3500, 1000, {2970, 900}},   // would cross the right edge: left of the line
        {1000, 50, {1030, 0}},       // above the top
        {1000, 1990, {1030, 1890}},  // centre still inside
        {1000, 2100, {1030, 1800}},  // centre below the bottom
    };
    for (const auto& c : cases) {
        const ReadoutPlace p = PlaceReadout(c.x, c.y, 500, 200, 4000, 2000, 15);
        EXPECT_DOUBLE_EQ(p.Left, c.place.Left) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(p.Top, c.place.Top) << c.x << "," << c.y;
    }
    // Positions are compared as whole pixels of 15 twips: 30 and 44 are both pixel 2, 45 is pixel
    // 3.
    EXPECT_FALSE(MovesToAnotherPixel(30, 44, 15));
    EXPECT_TRUE(MovesToAnotherPixel(30, 45, 15));
}

TEST(TraceGraphMathTest, RulerLabelsInMillisecondsOrSeconds)
{
    const auto ms = RulerLabels(40, 20, 750, 2400);
    ASSERT_EQ(ms.size(), 3u);
    EXPECT_EQ(ms[0].Text, "40ms");
    EXPECT_EQ(ms[1].Text, "60ms");
    // Labels start at 600 and follow every 750, so the third is at 2100 and a fourth at 2850 would
    // pass the width.
    EXPECT_DOUBLE_EQ(ms[2].X, 2100);
    EXPECT_EQ(ms[2].Text, "80ms");
    const auto s = RulerLabels(1500, 1000, 750, 2100);
    ASSERT_EQ(s.size(), 3u);
    // The start is rounded once, 1.5 to 2, and whole divisions are added. Rounding 1.5 and 2.5
    // separately to even would show 2s twice.
    EXPECT_EQ(s[0].Text, "2s");
    EXPECT_EQ(s[1].Text, "3s");
    EXPECT_EQ(s[2].Text, "4s");
    EXPECT_EQ(RulerLabels(2500, 2000, 750, 600)[0].Text, "2s");
    EXPECT_TRUE(RulerLabels(0, 10, 0, 2000).empty());
}

}  // namespace
