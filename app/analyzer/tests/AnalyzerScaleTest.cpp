/*
 * Checks the arithmetic behind the analyzer's Bode graphs: turning frequencies and values into
 * pixels, spacing grid lines and labels, shifting and fitting a scale, and reading values at a
 * marker. The tests call free functions with literal inputs and share no state, so their order
 * does not matter. A scale is written as top value, division and the value to keep centred, with
 * six divisions from top to bottom. Row 0 of a result table holds the marker frequencies; the rows
 * after it hold frequency, gain and phase.
 */
#include "app/analyzer/AnalyzerReadout.h"
#include "app/analyzer/AnalyzerScale.h"

#include <gtest/gtest.h>

namespace {

TEST(AnalyzerScaleTest, FrequenciesAndValuesMapToPixelsAndJustOutside)
{
    // A graph 404 pixels wide has a 400-pixel logarithmic plot from 0.1 to 2000 Hz, so 1 Hz lies
    // at 400 * log10(10) / log10(20000) = 93. 0 Hz has no logarithm and is expected at the pixel
    // of 1 Hz.
    const std::pair<double, int> xs[] = {{0.1, 0}, {2000.0, 400}, {2001.0, 401}, {0.05, -1}, {1.0, 93}, {0.0, 93}};
    for (const auto& [f, x] : xs) {
        EXPECT_EQ(FreqToX(f, 404), x) << f;
    }
    const GraphScale gain = InitialScale(BodeGraph::Gain);
    // From 80 down to -40 over 300 pixels is 2.5 pixels per dB: 20 lies at (80 - 20) * 2.5 = 150.
    // For -41 the sum gives 302.5, yet 301 is expected, one pixel past the edge.
    const std::pair<double, int> ys[] = {{80.0, 0}, {-40.0, 300}, {20.0, 150}, {-41.0, 301}, {81.0, -1}};
    for (const auto& [v, y] : ys) {
        EXPECT_EQ(ValueToY(gain, v, 300), y) << v;
    }
}

TEST(AnalyzerScaleTest, TheGridHasItsLinesAndLabels)
{
    const std::vector<FrequencyLine> lines = FrequencyGrid();
    ASSERT_EQ(lines.size(), 38u);
    std::vector<QString> labels;
    for (const FrequencyLine& line : lines) {
        if (!line.Label.isEmpty()) {
            labels.push_back(line.Label);
        }
    }
    EXPECT_EQ(labels, (std::vector<QString>{"0.1", "1", "10", "100", "1k", "2k"}));
    // Compared exactly: adding up 0.1 nine times would give 0.8999999999999999 and fail here.
    EXPECT_EQ(lines[8].Hz, 0.9);
    EXPECT_EQ(lines[9].Hz, 1.0);
    EXPECT_EQ(lines[35].Hz, 900.0);
    EXPECT_EQ(lines[37].Hz, 2000.0);
    EXPECT_EQ(ValueGridLabels(InitialScale(BodeGraph::Phase)),
              (std::vector<QString>{" 135", " 90", " 45", " 0", " -45", " -90", " -135"}));
}

TEST(AnalyzerScaleTest, FrequencyLabelsThatWouldOverlapAreLeftOutAndTheEndsKept)
{
    // Six pixels a character; the labels at least four pixels apart.
    const auto widthOf = [](const QString& label) { return 6 * static_cast<int>(label.size()); };
    // At 170 pixels "2k" is pushed in to start at 157, and "1k", centred near 156, would run into
    // it, so the end label wins.
    const struct {
        int width;
        std::vector<QString> shown;
    } cases[] = {
        {600, {"0.1", "1", "10", "100", "1k", "2k"}},
        {170, {"0.1", "1", "10", "100", "2k"}},
        {40, {"0.1", "2k"}},
    };
    for (const auto& c : cases) {
        const std::vector<PlacedLabel> placed = PlaceFrequencyLabels(c.width, 2, 4, widthOf);
        std::vector<QString> shown;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            shown.push_back(placed[i].Text);
            EXPECT_EQ(placed[i].Width, widthOf(placed[i].Text));
            EXPECT_GE(placed[i].Left, 0) << c.width;
            EXPECT_LE(placed[i].Left + placed[i].Width, c.width - 1) << c.width;
            if (i > 0) {
                EXPECT_GE(placed[i].Left, placed[i - 1].Left + placed[i - 1].Width + 4) << c.width << " " << i;
            }
        }
        EXPECT_EQ(shown, c.shown) << c.width;
    }
    // Each centred on its line where the graph's edges leave room: 1 Hz lies 93 pixels
    // into the plot of a graph 404 pixels wide.
    const std::vector<PlacedLabel> wide = PlaceFrequencyLabels(404, 2, 4, widthOf);
    ASSERT_EQ(wide.size(), 6u);
    EXPECT_EQ(wide[0], (PlacedLabel{"0.1", 0, 18}));
    EXPECT_EQ(wide[1], (PlacedLabel{"1", 2 + 93 - 3, 6}));
    EXPECT_EQ(wide[5], (PlacedLabel{"2k", 404 - 1 - 12, 12}));
}

TEST(AnalyzerScaleTest, ShiftsAndDivisionChangesKeepTheCentre)
{
    const GraphScale gain = InitialScale(BodeGraph::Gain);
    EXPECT_EQ(ShiftScale(gain, true), (GraphScale{60, 20, 0}));
    EXPECT_EQ(ShiftScale(gain, false), (GraphScale{100, 20, 40}));
    // The top stops at -30000, and the centre is worked out anew from it: -30000 - 3 * 60 =
    // -30180.
    EXPECT_EQ(ShiftScale(GraphScale{-30000, 60, 0}, true), (GraphScale{-30000, 60, -30180}));

    const GraphScale wide = ChangeDivision(gain, 60);
    // The centre 20 is kept and the top is 20 + 3 * 60 = 200, rounded down to a multiple of the
    // division, 180. Keeping the centre unrounded is what lets the way back to 20 restore the
    // first scale.
    EXPECT_EQ(wide, (GraphScale{180, 60, 20}));
    EXPECT_EQ(ChangeDivision(wide, 20), gain);
    EXPECT_EQ(ChangeDivision(GraphScale{0, 45, -7}, 30), (GraphScale{60, 30, -7}));
}

TEST(AnalyzerScaleTest, OptimisationTakesTheSmallestDivisionThatShowsTheSpan)
{
    // The top is the largest value rounded up to a multiple of the division: 7.3 with division 5
    // gives 10, and the centre is 10 - 15 = -5. A span of 400 dB exceeds 6 * 60 = 360, so that
    // curve runs out below the graph.
    const struct {
        BodeGraph graph;
        std::vector<double> values;
        GraphScale expected;
    } cases[] = {
        {BodeGraph::Gain, {7.3, 7.3}, {10, 5, -5}},
        {BodeGraph::Phase, {-100.0}, {-90, 30, -180}},
        {BodeGraph::Gain, {0.0, -50.0, -100.0}, {0, 20, -60}},
        {BodeGraph::Gain, {0.0, -400.0}, {0, 60, -180}},
        {BodeGraph::Phase, {10.0, -1500.0}, {180, 180, -360}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OptimizeYScale(c.graph, InitialScale(c.graph), c.values), c.expected) << c.values.front();
    }
    const GraphScale gain = InitialScale(BodeGraph::Gain);
    EXPECT_EQ(OptimizeYScale(BodeGraph::Gain, gain, std::vector<double>{1e6, 0.0}), gain);
    EXPECT_EQ(OptimizeYScale(BodeGraph::Gain, gain, {}), gain);
    // The marker row is left out, or its 2 would count as a phase.
    EXPECT_EQ(GraphColumn({{0, 1, 2}, {0.1, -3, 4}, {0.2, -5, 6}}, BodeGraph::Phase), (std::vector<double>{4, 6}));
}

}  // namespace

namespace {

TEST(AnalyzerReadoutTest, AMarkerReadsTheLastPointNotAboveIt)
{
    const AnalyzerResultTable result{{0.0, 12.34, 0.5}, {0.1, -1.4, -90.6}, {1.0, -3.5, -100.2}, {20.0, -20, -170}};
    EXPECT_EQ(ShowMarkerReadout(result, AnalyzerMarker::Resonance), (MarkerReadout{"12", "-4dB", "-100deg", false}));
    EXPECT_EQ(ShowMarkerReadout(result, AnalyzerMarker::AntiResonance), (MarkerReadout{"0.50", "-1dB", "-91deg", false}));
    // Moves the resonance marker through row 0. 1215 still reads the last point, at 20 Hz, while
    // 1216, 0.05 and 0 give dashes and set the flag.
    const std::pair<double, MarkerReadout> cases[] = {
        {0.05, {"----", "----", "----", true}},
        {1216.0, {"----", "----", "----", true}},
        {0.0, {"----", "----", "----", true}},
        {1215.0, {"1215", "-20dB", "-170deg", false}},
    };
    for (const auto& [f, expected] : cases) {
        AnalyzerResultTable moved = result;
        moved[0][1] = f;
        EXPECT_EQ(ShowMarkerReadout(moved, AnalyzerMarker::Resonance), expected) << f;
    }
    // No point lies at or below 0.5 Hz here, so the first measured one, at 0.8 Hz, is read
    // instead.
    AnalyzerResultTable above{{0.0, 0.5, 0.0}, {0.8, -2.0, -10.0}, {2.0, -4.0, -20.0}};
    EXPECT_EQ(ShowMarkerReadout(above, AnalyzerMarker::Resonance).Gain, "-2dB");
}

}  // namespace
