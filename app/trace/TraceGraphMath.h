// The geometry of a trace screen and its time ruler: times to x, values to y, the
// search for the first sample to draw, terminal levels, readout placement and the
// ruler's labels. Lengths are twips, times milliseconds.
#pragma once

#include "app/trace/TraceDecode.h"

#include <cstdint>
#include <string>
#include <vector>

// The time axis of one screen.
struct TraceAxis {
    float LeftMargin = 600.0f;
    float AxisDiv = 1000.0f;  // width of one division
    std::int32_t TimeStart = 0;
    std::int32_t TimeDiv = 10;  // time per division
};

// x of a time in a plot area `width` wide, limited to -width..2*width; -1 when the
// division has no time.
[[nodiscard]] double TimeToX(double t, const TraceAxis& axis, double width);
// y of a ratio at a scale of `scalePercent` in a plot area `height` high (+P % on
// the top edge, 0 in the middle); not limited.
[[nodiscard]] double ValueToY(double value, double scalePercent, double height);
// y limited as the curves draw it: -height..2*height.
[[nodiscard]] double ClampPlotY(double y, double height);

// The time at the plot's left edge, rounded half to even, 0 when negative.
[[nodiscard]] std::int32_t LeftEdgeTime(const TraceAxis& axis);
// The last sample at or before `t` (sample 1 when `t` lies before every sample);
// -1 when no sample lies later than `t` or the trace has no sample.
[[nodiscard]] int FindSampleAt(const TraceTable& rows, double t);

// A terminal selector's item value: bit 15 picks the output word, the rest is the mask.
inline constexpr int kOutputWordBit = 0x8000;
inline constexpr int kTerminalMaskBits = 0x7FFF;

struct TerminalSelection {
    bool OutputWord = false;
    int Mask = 0;
};
[[nodiscard]] TerminalSelection DecodeTerminalSelection(int itemValue);
// High when (word AND mask) / mask rounds (half to even) to 1.
[[nodiscard]] bool TerminalLevelHigh(float word, int mask);
// y of a level in terminal row 0..3 of a plot area `height` high.
[[nodiscard]] double TerminalLevelY(int row, bool high, double height);

// The first channel (1..10) of the given source code (15 input word, 16 output word),
// 0 when none.
[[nodiscard]] int FindTerminalWordChannel(const TraceTable& rows, int code);

// Top-left of a cursor readout of tw x th beside a cursor line at x, value at y.
struct ReadoutPlace {
    double Left = 0.0;
    double Top = 0.0;
};
[[nodiscard]] ReadoutPlace PlaceReadout(double x, double y, double tw, double th, double width, double height,
                                        double pixel);
// Whether a coordinate moves to another screen pixel (whole twips per pixel).
[[nodiscard]] bool MovesToAnotherPixel(double current, double next, int twipsPerPixel);

// One label of the time ruler, centred on its tick.
struct RulerLabel {
    double X = 0.0;
    std::string Text;
};
// The labels from the axis start (600) to `rulerWidth` in steps of `divWidth`:
// milliseconds below 1000 ms per division, else whole seconds.
[[nodiscard]] std::vector<RulerLabel> RulerLabels(std::int32_t timeStart, std::int32_t timeDiv, double divWidth,
                                                  double rulerWidth);
