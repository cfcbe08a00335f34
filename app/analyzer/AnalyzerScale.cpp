/*
 * Turns frequencies and values into pixel positions and works out the value axes. Positions pass
 * through one clipping helper, so a curve that leaves the graph runs just past its edge. The label
 * placement builds on the frequency grid, which needs exact decimal steps because labels are
 * picked by comparing doubles for equality. The axis functions take a scale and return the new
 * one, with Centre carried from call to call.
 */
#include "app/analyzer/AnalyzerScale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kLowHz = 0.1;
constexpr double kHighHz = 2000.0;
constexpr int kShiftLimit = 30000;
constexpr std::array<int, 5> kGainDivisions{60, 40, 20, 10, 5};
constexpr std::array<int, 6> kPhaseDivisions{180, 120, 90, 60, 45, 30};

double Log10OrZero(double value)
{
    return value > 0.0 ? std::log10(value) : 0.0;
}

// A position outside 0 to `limit` just outside that range; one that is no number left of it.
int Clipped(double position, int limit)
{
    // The negated comparison sends NaN here too, so the cast below meets nothing but numbers from
    // 0 to `limit`.
    if (!(position >= 0.0)) {
        return -1;
    }
    if (position > limit) {
        return limit + 1;
    }
    return static_cast<int>(position);
}

QString GeneralNumber(double value)
{
    return QString::number(value, 'g', 15);
}

}  // namespace

GraphScale InitialScale(BodeGraph graph)
{
    return graph == BodeGraph::Gain ? GraphScale{80, 20, 20} : GraphScale{135, 45, 0};
}

std::span<const int> DivisionList(BodeGraph graph)
{
    if (graph == BodeGraph::Gain) {
        return kGainDivisions;
    }
    return kPhaseDivisions;
}

int FreqToX(double f, int outerWidth)
{
    const int w = outerWidth - 4;
    // For a width of 304, w is 300 and 10 Hz lies 2 of the 4.301 decades in: 139.5, cut to 139.
    const double x = w * (Log10OrZero(f) - std::log10(kLowHz)) / (std::log10(kHighHz) - std::log10(kLowHz));
    return Clipped(x, w);
}

int ValueToY(const GraphScale& scale, double value, int innerHeight)
{
    // With Top 80, Div 20 and a height of 240 a division is 40 pixels, so the value 0 lies at 160.
    // Div must not be 0.
    const double y = (static_cast<double>(innerHeight) / kGraphDivisions) / scale.Div * (scale.Top - value);
    return Clipped(y, innerHeight);
}

std::vector<FrequencyLine> FrequencyGrid()
{
    std::vector<FrequencyLine> lines;
    double f = kLowHz;
    while (f <= kHighHz) {
        double step = std::pow(10.0, std::floor(std::log10(f)));
        // At a decade log10 may come out a hair too small and floor then falls one lower; a step
        // of 100 at 1000 Hz is raised to 1000 here.
        if (step * 10.0 == f) {
            step *= 10.0;
        }
        FrequencyLine line{f, {}};
        if (f == kLowHz || f == kHighHz || f == step) {
            line.Label = f >= 1000.0 ? GeneralNumber(f / 1000.0) + QStringLiteral("k") : GeneralNumber(f);
        }
        lines.push_back(line);
        f += step;
        // Removes the drift of the addition: 0.7 + 0.1 gives 0.7999999999999999, which becomes 0.8
        // again. Without this the equality tests above could miss a decade and its label.
        if (step < 1.0) {
            const double places = std::pow(10.0, static_cast<double>(std::lround(-std::log10(step))));
            f = std::round(f * places) / places;
        } else {
            f = std::round(f / step) * step;
        }
    }
    return lines;
}

std::vector<PlacedLabel> PlaceFrequencyLabels(int outerWidth, int border, int gap,
                                              const std::function<int(const QString&)>& widthOf)
{
    std::vector<PlacedLabel> wanted;
    for (const FrequencyLine& line : FrequencyGrid()) {
        if (line.Label.isEmpty()) {
            continue;
        }
        const int width = widthOf(line.Label);
        const int centre = border + FreqToX(line.Hz, outerWidth);
        wanted.push_back({line.Label, std::max(std::min(centre - width / 2, outerWidth - 1 - width), 0), width});
    }
    if (wanted.size() > 2) {
        // The ends first, then the labels between them from the left.
        std::rotate(wanted.begin() + 1, wanted.end() - 1, wanted.end());
    }
    std::vector<PlacedLabel> placed;
    for (const PlacedLabel& label : wanted) {
        // On a graph 300 wide with border 2 and labels 16 wide, 2k is held at left 283 and 1k
        // would cover 269 to 285, so 1k is dropped.
        const bool clear = std::none_of(placed.begin(), placed.end(), [&](const PlacedLabel& other) {
            return label.Left < other.Left + other.Width + gap && other.Left < label.Left + label.Width + gap;
        });
        if (clear) {
            placed.push_back(label);
        }
    }
    std::sort(placed.begin(), placed.end(), [](const PlacedLabel& a, const PlacedLabel& b) { return a.Left < b.Left; });
    return placed;
}

std::vector<QString> ValueGridLabels(const GraphScale& scale)
{
    std::vector<QString> labels;
    for (int i = 0; i <= kGraphDivisions; ++i) {
        labels.push_back(QStringLiteral(" ") + QString::number(scale.Top - i * scale.Div));
    }
    return labels;
}

GraphScale ShiftScale(GraphScale scale, bool up)
{
    if (up && scale.Top > -kShiftLimit) {
        scale.Top -= scale.Div;
    } else if (!up && scale.Top < kShiftLimit) {
        scale.Top += scale.Div;
    }
    scale.Centre = scale.Top - 3 * scale.Div;
    return scale;
}

GraphScale ChangeDivision(GraphScale scale, int div)
{
    const double centre = scale.Centre;
    // Centre stays as it was, so going back restores the view: with Centre 20, division 40 gives
    // Top 120 and division 20 gives 80 again.
    scale.Div = div;
    scale.Top = static_cast<int>((std::floor(centre / div) + 3) * div);
    return scale;
}

GraphScale OptimizeYScale(BodeGraph graph, GraphScale scale, std::span<const double> values)
{
    if (values.empty()) {
        return scale;
    }
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    const double max = *high;
    const std::span<const int> list = DivisionList(graph);
    int div = list.front();
    // Walks the list from its smallest entry up. Values from -50 to 12 need more than 62 / 6 =
    // 10.3, so the gain graph takes 20, and Top becomes 20.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (*it > (max - *low) / kGraphDivisions) {
            div = *it;
            break;
        }
    }
    double top = std::floor(max / div) * div;
    if (max > top) {
        top += div;
    }
    // An infinite or NaN maximum ends here, before the cast to int.
    if (!std::isfinite(top) || std::fabs(top) > kShiftLimit) {
        return scale;
    }
    const int whole = static_cast<int>(top);
    return GraphScale{whole, div, whole - 3 * div};
}

std::vector<double> GraphColumn(const AnalyzerResultTable& result, BodeGraph graph)
{
    std::vector<double> column;
    // Row 0 holds the marker frequencies, which would distort a fit to the curve.
    for (std::size_t k = 1; k < result.size(); ++k) {
        column.push_back(result[k][static_cast<int>(graph) + 1]);
    }
    return column;
}
