// The geometry and scales of the machine analyzer's two Bode graphs as pure
// functions: frequency to x on the log axis from 0.1 Hz to 2 kHz, value to y over
// six divisions, the grid with its labels, and the scale shift, division change and
// optimisation of a graph's value axis.
#pragma once

#include "app/analyzer/AnalyzerData.h"

#include <QString>

#include <functional>
#include <span>
#include <vector>

enum class BodeGraph { Gain = 0, Phase = 1 };

struct GraphScale {
    int Top = 0;     // value at the top grid line
    int Div = 0;     // value of one division, an entry of the graph's list
    int Centre = 0;  // centre remembered at the last shift or optimisation
    friend bool operator==(const GraphScale&, const GraphScale&) = default;
};

inline constexpr int kGraphDivisions = 6;

[[nodiscard]] GraphScale InitialScale(BodeGraph graph);
// The division list of a graph, largest first: 60 ... 5 dB, 180 ... 30 degrees.
[[nodiscard]] std::span<const int> DivisionList(BodeGraph graph);

// x of a frequency on a graph `outerWidth` pixels wide; -1 left of 0.1 Hz and
// W + 1 right of 2 kHz (W the width less 4), so lines beyond run just outside.
[[nodiscard]] int FreqToX(double f, int outerWidth);
// y of a value on a graph `innerHeight` pixels high; -1 above, H + 1 below.
[[nodiscard]] int ValueToY(const GraphScale& scale, double value, int innerHeight);

// One line of the frequency grid; the decades, 0.1 Hz and 2 kHz carry a label.
struct FrequencyLine {
    double Hz = 0.0;
    QString Label;  // "0.1", "1", "10", "100", "1k", "2k"; empty for other lines
};
// 0.1, 0.2 ... 0.9, 1, 2 ... 9, 10 ... 1000, 2000 Hz.
[[nodiscard]] std::vector<FrequencyLine> FrequencyGrid();
// A frequency label as drawn below a graph: its text, its left edge from the graph's
// left edge and its width, in pixels.
struct PlacedLabel {
    QString Text;
    int Left = 0;
    int Width = 0;
    friend bool operator==(const PlacedLabel&, const PlacedLabel&) = default;
};
// The frequency labels below a graph `outerWidth` pixels wide whose plot starts `border`
// pixels in, left to right: each centred on its line and kept within the graph's width,
// as wide as `widthOf` measures it. A label that would come nearer than `gap` to one
// already placed is left out; the two ends (0.1 Hz and 2 kHz) are placed first.
[[nodiscard]] std::vector<PlacedLabel> PlaceFrequencyLabels(int outerWidth, int border, int gap,
                                                            const std::function<int(const QString&)>& widthOf);
// The labels of the seven value lines, top first (" 80", " 60" ...).
[[nodiscard]] std::vector<QString> ValueGridLabels(const GraphScale& scale);

// Shifts the values down (`up`: the curve moves up) or up one division, within
// -30000 to 30000; the centre follows.
[[nodiscard]] GraphScale ShiftScale(GraphScale scale, bool up);
// A division taken from the list, keeping the remembered centre in the middle.
[[nodiscard]] GraphScale ChangeDivision(GraphScale scale, int div);
// The smallest division that shows the span of `values` in six, the maximum in the
// top division; a span beyond six of the largest takes the largest. The scale stays
// as it was when there are no values or the top would leave the scale's range.
[[nodiscard]] GraphScale OptimizeYScale(BodeGraph graph, GraphScale scale, std::span<const double> values);
// The values of a graph's column (points 1 to N of a result).
[[nodiscard]] std::vector<double> GraphColumn(const AnalyzerResultTable& result, BodeGraph graph);
