// The time axis shared by the screens of a trace panel: the trace length, the time
// scroll bar's units, the visible window with the two cursors and their scroll bars,
// and the cursor readouts. Times are milliseconds, lengths twips; whole numbers
// round half to even.
#pragma once

#include "app/trace/TraceDecode.h"

#include <cstdint>
#include <optional>
#include <string>

// The time of the last valid sample: the first negative time ends the samples.
[[nodiscard]] std::int32_t TraceLength(const TraceTable& rows);

struct TimeScrollBar {
    int Minimum = -32768;
    int Maximum = -32768;
    int SmallChange = 1;
    int LargeChange = 1;
    int Value = -32768;
    double Step = 1.0;  // milliseconds per unit
};
// The bar for a trace length at `timeDiv` ms per division viewed from `timeStart`: a
// unit is a tenth of a division, at most 65535 units.
[[nodiscard]] TimeScrollBar TimeScrollFor(std::int32_t traceLength, std::int32_t timeDiv, std::int32_t timeStart,
                                          double previousStep = 1.0);
// The view's start time for a bar value.
[[nodiscard]] std::int32_t TimeStartOf(const TimeScrollBar& bar, int value);

struct CursorBar {
    int Maximum = 0;
    int Value = 0;
};
struct TimeWindow {
    std::int32_t TimeStart = 0;
    std::int32_t TimeEnd = 0;
    std::int32_t CursorA = -1;  // -1: placed at a quarter of the span
    std::int32_t CursorB = -1;  // -1: placed at three quarters
    CursorBar BarA;
    CursorBar BarB;
};
// Updates the window for a ruler `rulerWidth` wide with divisions `divWidth` wide:
// the end, unplaced cursors, cursors held inside, and the cursor bars (a unit per
// pixel when a pixel holds more than 1 ms, else per millisecond). With a trace read,
// `dataEnd` is the time of its last sample: the cursors and their bars end there too,
// so that no cursor stands where no sample is.
void UpdateTimeWindow(TimeWindow& window, double rulerWidth, double divWidth, std::int32_t timeDiv,
                      std::optional<std::int32_t> dataEnd = std::nullopt);
// New trace data ending at `dataEnd`: the view back at its start, and a cursor past its
// end unplaced, so that the next update places it on the trace.
void StartNewTrace(TimeWindow& window, std::int32_t dataEnd);
// A cursor's time from its bar value.
[[nodiscard]] std::int32_t CursorFromBar(int value, std::int32_t timeStart, std::int32_t timeDiv);

// A cursor time or difference as its readout shows it: "125ms", "2.50s", "25.0s".
[[nodiscard]] std::string CursorReadout(std::int32_t time, std::int32_t timeDiv);
