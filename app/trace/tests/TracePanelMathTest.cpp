#include "app/trace/TracePanelMath.h"

#include <gtest/gtest.h>

namespace {

TraceTable Every10ms(int samples)
{
    TraceTable rows(static_cast<std::size_t>(samples) + 2, TraceValueRow{});
    for (int s = 1; s <= samples; ++s) {
        rows[static_cast<std::size_t>(s)][0] = static_cast<float>((s - 1) * 10);
    }
    rows.back()[0] = -1.0f;
    return rows;
}

TEST(TracePanelMathTest, TheTraceEndsAtItsFirstNegativeTime)
{
    EXPECT_EQ(TraceLength(Every10ms(1000)), 9990);
    EXPECT_EQ(TraceLength(TraceTable{}), 0);
    TraceTable rows = Every10ms(5);
    rows[3][0] = -1.0f;
    EXPECT_EQ(TraceLength(rows), 10);
}

TEST(TracePanelMathTest, TheTimeBarCountsTenthsOfADivisionUpToItsCap)
{
    const TimeScrollBar bar = TimeScrollFor(9990, 20, 0);
    EXPECT_EQ(bar.Maximum, -32768 + 4995);
    EXPECT_DOUBLE_EQ(bar.Step, 2.0);
    EXPECT_EQ(bar.LargeChange, 50);
    EXPECT_EQ(bar.Value, -32768);
    const TimeScrollBar capped = TimeScrollFor(100000, 10, 0);
    EXPECT_EQ(capped.Maximum, -32768 + 65535);
    EXPECT_DOUBLE_EQ(capped.Step, 100000.0 / 65535.0);
    const TimeScrollBar none = TimeScrollFor(0, 20, 0);
    EXPECT_EQ(none.Maximum, none.Minimum);
    EXPECT_EQ(TimeStartOf(bar, -32768 + 100), 200);
    EXPECT_EQ(TimeScrollFor(9990, 20, 200).Value, -32768 + 100);
}

TEST(TracePanelMathTest, TheWindowPlacesAndHoldsTheCursors)
{
    // 20 ms a division of 750 twips on a ruler of 8700: span 200 ms, 0.4 ms a pixel.
    TimeWindow w;
    UpdateTimeWindow(w, 8700, 750, 20);
    EXPECT_EQ(w.TimeEnd, 200);
    EXPECT_EQ(w.CursorA, 50);
    EXPECT_EQ(w.CursorB, 150);
    EXPECT_EQ(w.BarA.Maximum, 200);  // one unit a millisecond
    EXPECT_EQ(w.BarB.Value, 150);
    w.TimeStart = 100;
    UpdateTimeWindow(w, 8700, 750, 20);
    EXPECT_EQ(w.CursorA, 100);
    EXPECT_EQ(w.CursorB, 150);
    // 1000 ms a division: 20 ms a pixel, bars count pixels.
    TimeWindow s;
    UpdateTimeWindow(s, 8700, 750, 1000);
    EXPECT_EQ(s.TimeEnd, 10000);
    EXPECT_EQ(s.BarA.Maximum, 500);
    EXPECT_EQ(s.BarA.Value, 125);
    EXPECT_EQ(CursorFromBar(126, 0, 1000), 2520);
    EXPECT_EQ(CursorFromBar(7, 100, 20), 107);
}

TEST(TracePanelMathTest, ReadoutsByTheDivision)
{
    const struct {
        std::int32_t time, div;
        const char* text;
    } cases[] = {{125, 20, "125ms"},    {300, 20, "300ms"},    {175, 20, "175ms"},     {2500, 1000, "2.50s"},
                 {4000, 1000, "4.00s"}, {1500, 1000, "1.50s"}, {25000, 10000, "25.0s"}};
    for (const auto& c : cases) {
        EXPECT_EQ(CursorReadout(c.time, c.div), c.text);
    }
}

}  // namespace
