#include "app/trace/TracePanelMath.h"

#include <gtest/gtest.h>

#include <algorithm>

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

TEST(TracePanelMathTest, WithATraceReadTheCursorsAndTheirBarsEndAtItsLastSample)
{
    // Ruler 8700 twips: a span of 10 divisions. Times in ms; -1 an unplaced cursor.
    const struct {
        std::int32_t timeDiv, timeStart, cursorA, cursorB, dataEnd;
        std::int32_t a, b, barMaximum;
    } cases[] = {
        {20, 0, -1, -1, 120, 30, 90, 120},        // placed on the part of the trace shown
        {20, 0, 50, 150, 120, 50, 120, 120},      // B held at the last sample
        {20, 0, 50, 150, 990, 50, 150, 200},      // a trace longer than the view: the view's end
        {20, 100, 150, 250, 120, 120, 120, 20},   // scrolled near the end
        {20, 200, -1, -1, 120, 200, 200, 0},      // scrolled past the end: both at the view's start
        {200, 0, 500, 1500, 798, 500, 796, 199},  // 4 ms a pixel: the last whole pixel before 798
        {200, 0, -1, -1, 798, 200, 600, 199},
    };
    for (const auto& c : cases) {
        TimeWindow w;
        w.TimeStart = c.timeStart;
        w.CursorA = c.cursorA;
        w.CursorB = c.cursorB;
        UpdateTimeWindow(w, 8700, 750, c.timeDiv, c.dataEnd);
        EXPECT_EQ(w.CursorA, c.a) << c.timeDiv << " " << c.cursorA << " " << c.dataEnd;
        EXPECT_EQ(w.CursorB, c.b) << c.timeDiv << " " << c.cursorB << " " << c.dataEnd;
        EXPECT_EQ(w.BarB.Maximum, c.barMaximum) << c.timeDiv << " " << c.dataEnd;
        EXPECT_LE(CursorFromBar(w.BarB.Maximum, w.TimeStart, c.timeDiv), std::max(c.timeStart, c.dataEnd));
    }
}

TEST(TracePanelMathTest, ARulerNarrowerThanItsMarginsLeavesTheCursorsAtTheViewsStart)
{
    TimeWindow w;
    UpdateTimeWindow(w, 450, 750, 20);
    EXPECT_EQ(w.CursorA, 0);
    EXPECT_EQ(w.CursorB, 0);
    EXPECT_EQ(w.BarA.Maximum, 0);
    EXPECT_EQ(w.BarB.Value, 0);
}

TEST(TracePanelMathTest, ANewTraceStartsTheViewAndUnplacesTheCursorsItDoesNotReach)
{
    TimeWindow w;
    w.TimeStart = 300;
    w.CursorA = 310;
    w.CursorB = 600;
    StartNewTrace(w, 500);
    EXPECT_EQ(w.TimeStart, 0);
    EXPECT_EQ(w.CursorA, 310);
    EXPECT_EQ(w.CursorB, -1);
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
