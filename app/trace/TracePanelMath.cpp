// The time axis arithmetic of the trace panel.
#include "app/trace/TracePanelMath.h"

#include "modelfile/CommaItems.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

namespace {
// Together with timeDiv this fixes the time resolution: TimePerPixel divides the milliseconds of
// one division by these 50 pixels.
constexpr double kPixelsPerDivision = 50.0;
constexpr int kMaxScrollUnits = 65535;
constexpr double kAxisMargins = 1200.0;

int Round(double v)
{
    return static_cast<int>(RoundHalfEven(v));
}

double TimePerPixel(std::int32_t timeDiv)
{
    return timeDiv / kPixelsPerDivision;
}

CursorBar BarFor(std::int32_t cursor, std::int32_t timeStart, std::int32_t last, std::int32_t timeDiv)
{
    const double perPixel = TimePerPixel(timeDiv);
    CursorBar bar;
    if (perPixel > 1.0) {
        // At 100 ms per division a pixel holds 2 ms. With the last time 7 ms after the start, 3.5
        // rounds to 4, which stands for 8 ms, so the maximum drops to 3.
        bar.Maximum = Round((last - timeStart) / perPixel);
        // A rounded maximum never takes the cursor past its last time.
        if (bar.Maximum > 0 && CursorFromBar(bar.Maximum, timeStart, timeDiv) > last) {
            --bar.Maximum;
        }
        bar.Value = Round((cursor - timeStart) / perPixel);
    } else {
        bar.Maximum = last - timeStart;
        bar.Value = cursor - timeStart;
    }
    // The maximum must not be negative here, or the clamp of the value below would get a lower
    // bound above its upper one.
    bar.Maximum = std::max(bar.Maximum, 0);
    bar.Value = std::clamp(bar.Value, 0, bar.Maximum);
    return bar;
}
}  // namespace

std::int32_t TraceLength(const TraceTable& rows)
{
    std::int32_t length = 0;
    for (std::size_t s = 1; s < rows.size(); ++s) {
        // Written as a negation so that a NaN time ends the samples just as a negative one does.
        // Row 0 is not looked at.
        if (!(rows[s][0] >= 0.0f)) {
            break;
        }
        length = Round(rows[s][0]);
    }
    return length;
}

TimeScrollBar TimeScrollFor(std::int32_t traceLength, std::int32_t timeDiv, std::int32_t timeStart, double previousStep)
{
    TimeScrollBar bar;
    bar.Step = previousStep;
    const double unit = timeDiv / 10.0;
    const double units = unit == 0.0 ? 0.0 : RoundHalfEven(traceLength / unit);
    // A trace shorter than about half a unit, or a timeDiv of 0, leaves the bar without travel and
    // keeps the caller's previous step.
    if (units == 0.0) {
        return bar;
    }
    const int n = static_cast<int>(std::min<double>(units, kMaxScrollUnits));
    // The step comes from the whole, capped unit count, so the full travel covers the whole trace.
    // For 1000 ms at 100 ms per division there are 100 units of 10 ms, and a large change of 50
    // units is five divisions.
    bar.Step = traceLength / static_cast<double>(n);
    if (bar.Step == 0.0) {
        bar.Step = 1.0;
    }
    bar.Maximum = bar.Minimum + n;
    bar.LargeChange = std::max(bar.SmallChange, Round(timeDiv * 5.0 / bar.Step));
    bar.Value = Round(timeStart / bar.Step + bar.Minimum);
    return bar;
}

std::int32_t TimeStartOf(const TimeScrollBar& bar, int value)
{
    return Round((value - bar.Minimum) * bar.Step);
}

void UpdateTimeWindow(TimeWindow& window, double rulerWidth, double divWidth, std::int32_t timeDiv,
                      std::optional<std::int32_t> dataEnd)
{
    // A ruler of 6200 with divisions of 500 leaves (6200 - 1200) / 500 = 10 divisions, which is
    // 1000 ms at 100 ms each.
    const int span = divWidth == 0.0 ? 0 : Round((rulerWidth - kAxisMargins) / divWidth * timeDiv);
    window.TimeEnd = window.TimeStart + span;
    // The outer max keeps the last time from falling before the start when the data ends earlier,
    // since the clamps below need an ordered range.
    const std::int32_t last =
        std::max(window.TimeStart, dataEnd ? std::min(window.TimeEnd, *dataEnd) : window.TimeEnd);
    // Unplaced cursors go to a quarter and three quarters of what is shown of the trace.
    const std::int32_t shown = dataEnd ? last - window.TimeStart : span;
    if (window.CursorA == -1) {
        window.CursorA = Round(window.TimeStart + shown * 0.25);
    }
    if (window.CursorB == -1) {
        window.CursorB = Round(window.TimeStart + shown * 0.75);
    }
    window.CursorA = std::clamp(window.CursorA, window.TimeStart, last);
    window.CursorB = std::clamp(window.CursorB, window.TimeStart, last);
    window.BarA = BarFor(window.CursorA, window.TimeStart, last, timeDiv);
    window.BarB = BarFor(window.CursorB, window.TimeStart, last, timeDiv);
    // The cursors are read back from their bars so that both name the same time. At 2 ms per pixel
    // from time 0, a cursor at 7 ms gets bar value 4 and moves to 8 ms.
    window.CursorA = CursorFromBar(window.BarA.Value, window.TimeStart, timeDiv);
    window.CursorB = CursorFromBar(window.BarB.Value, window.TimeStart, timeDiv);
}

void StartNewTrace(TimeWindow& window, std::int32_t dataEnd)
{
    window.TimeStart = 0;
    for (std::int32_t* cursor : {&window.CursorA, &window.CursorB}) {
        if (*cursor > dataEnd) {
            *cursor = -1;
        }
    }
}

std::int32_t CursorFromBar(int value, std::int32_t timeStart, std::int32_t timeDiv)
{
    const double perPixel = TimePerPixel(timeDiv);
    return perPixel > 1.0 ? Round(value * perPixel + timeStart) : value + timeStart;
}

std::string CursorReadout(std::int32_t time, std::int32_t timeDiv)
{
    char text[32];
    // The division, not the time itself, picks the format, so all readouts at one setting share a
    // unit.
    if (timeDiv >= 1000) {
        std::snprintf(text, sizeof text, timeDiv < 10000 ? "%.2fs" : "%.1fs", time / 1000.0);
    } else {
        std::snprintf(text, sizeof text, "%dms", static_cast<int>(time));
    }
    return text;
}
