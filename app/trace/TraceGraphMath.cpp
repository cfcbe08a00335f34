// Geometry of the trace screens and the time ruler.
#include "app/trace/TraceGraphMath.h"

#include "modelfile/CommaItems.h"

#include <algorithm>
#include <cmath>

namespace {
// Equals the default LeftMargin of TraceAxis, so with that margin the first label stands where
// TimeStart is drawn.
constexpr double kRulerAxisStart = 600.0;
}  // namespace

double TimeToX(double t, const TraceAxis& axis, double width)
{
    if (axis.TimeDiv == 0) {
        return -1.0;
    }
    // With the default axis, t = 25 gives 600 + 25 * 1000 / 10 = 3100.
    const double x = axis.LeftMargin + (t - axis.TimeStart) * static_cast<double>(axis.AxisDiv) / axis.TimeDiv;
    return std::clamp(x, -width, 2.0 * width);
}

double ValueToY(double value, double scalePercent, double height)
{
    // y grows downwards, so positive values are subtracted from the middle. A ratio of 1 lands on
    // the top edge at 100 % and at height / 4 at 200 %. The scale must not be 0.
    return height / 2.0 - value * (100.0 / scalePercent) * height / 2.0;
}

double ClampPlotY(double y, double height)
{
    return std::clamp(y, -height, 2.0 * height);
}

std::int32_t LeftEdgeTime(const TraceAxis& axis)
{
    if (axis.AxisDiv == 0.0f) {
        return 0;
    }
    // The inverse of TimeToX at x = 0: the default margin and divisions with TimeStart = 50 give
    // 50 - 600 / 1000 * 10 = 44.
    const double t = RoundHalfEven(axis.TimeStart - static_cast<double>(axis.LeftMargin) / axis.AxisDiv * axis.TimeDiv);
    return t < 0.0 ? 0 : static_cast<std::int32_t>(t);
}

int FindSampleAt(const TraceTable& rows, double t)
{
    const std::size_t last = rows.empty() ? 0 : rows.size() - 1;
    // Starts at 1 because row 0 holds no sample, and relies on ascending times. For times 0, 10,
    // 20, 30 and t = 15 the loop stops at row 3 and the answer is 2; t = 30 gives -1.
    std::size_t s = 1;
    while (s <= last && rows[s][0] <= t) {
        ++s;
    }
    if (s > last) {
        return -1;
    }
    return static_cast<int>(s > 1 ? s - 1 : s);
}

TerminalSelection DecodeTerminalSelection(int itemValue)
{
    if ((itemValue & kOutputWordBit) != 0) {
        return {true, itemValue & kTerminalMaskBits};
    }
    return {false, itemValue};
}

bool TerminalLevelHigh(float word, int mask)
{
    if (mask == 0) {
        return false;
    }
    const long bits = std::lrint(word) & mask;
    // For a single bit the quotient is 0 or 1. A mask of several bits needs more than half its
    // value: with mask 3 the word 2 is high (0.67) and the word 1 is low (0.33).
    return RoundHalfEven(static_cast<double>(bits) / mask) == 1.0;
}

double TerminalLevelY(int row, bool high, double height)
{
    const double q = height / 4.0;
    // A high level is drawn above a low one: in row 2 of a height of 4000 they lie at 2300 and
    // 2700.
    return row * q + (high ? 0.3 : 0.7) * q;
}

int FindTerminalWordChannel(const TraceTable& rows, int code)
{
    if (rows.empty()) {
        return 0;
    }
    for (int c = 1; c <= kTraceChannelCount; ++c) {
        if (rows[0][static_cast<std::size_t>(c)] == static_cast<float>(code)) {
            return c;
        }
    }
    return 0;
}

ReadoutPlace PlaceReadout(double x, double y, double tw, double th, double width, double height, double pixel)
{
    ReadoutPlace place;
    // Flips to the left of the cursor when the right side lacks room: x = 9000, tw = 1200, pixel =
    // 15 and width = 10000 would reach 10230, so Left becomes 7770.
    place.Left = x + tw + 2.0 * pixel > width ? x - tw - 2.0 * pixel : x + 2.0 * pixel;
    place.Top = y - th / 2.0;
    if (place.Top < 0.0) {
        place.Top = 0.0;
    } else if (place.Top + th / 2.0 > height) {
        place.Top = height - th;
    }
    return place;
}

bool MovesToAnotherPixel(double current, double next, int twipsPerPixel)
{
    if (twipsPerPixel <= 0) {
        return current != next;
    }
    // Compares whole pixel numbers: at 15 twips a pixel, 30 and 44 share pixel 2, while 45 is
    // pixel 3.
    return static_cast<long>(current) / twipsPerPixel != static_cast<long>(next) / twipsPerPixel;
}

std::vector<RulerLabel> RulerLabels(std::int32_t timeStart, std::int32_t timeDiv, double divWidth, double rulerWidth)
{
    std::vector<RulerLabel> labels;
    // A step of 0 or less would keep x from ever passing rulerWidth, and the loop below would not
    // end.
    if (divWidth <= 0.0) {
        return labels;
    }
    const bool seconds = timeDiv >= 1000;
    // Start and step are rounded to whole seconds before any adding: a start of 1000 and a
    // division of 2000 give 1s, 3s, 5s.
    long value = seconds ? static_cast<long>(RoundHalfEven(timeStart / 1000.0)) : timeStart;
    const long step = seconds ? static_cast<long>(RoundHalfEven(timeDiv / 1000.0)) : timeDiv;
    const char* unit = seconds ? "s" : "ms";
    for (double x = kRulerAxisStart; x <= rulerWidth; x += divWidth) {
        labels.push_back({x, std::to_string(value) + unit});
        value += step;
    }
    return labels;
}
