/*
 * Renders the Bode graphs into an off-screen image and checks single pixels or pixel counts. The
 * places to look at come from PlaceAnalyzerGraph, FreqToX and ValueToY, so the tests follow the
 * layout instead of fixed coordinates. Each test fills an AnalyzerView first, since the view
 * supplies both the result and the scale. In a result table row 0 carries the resonance and
 * anti-resonance frequencies in columns 1 and 2; the later rows are frequency, gain and phase.
 */
#include "app/analyzer/widgets/AnalyzerGraphPainter.h"
#include "app/analyzer/AnalyzerView.h"
#include "app/analyzer/testsupport/BodeFixture.h"

#include <QImage>
#include <QPainter>

#include <limits>

#include <gtest/gtest.h>

namespace {

const QSize kPanel(700, 520);
// Lightness 206, far above the limit of 100 in Dark, so bare panel never counts as label text.
const QColor kBackground(212, 208, 200);

QImage Render(const AnalyzerView& view)
{
    QImage image(kPanel, QImage::Format_RGB32);
    // Marks what the painter leaves untouched. Its lightness of 127 also keeps it out of Dark's
    // count.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    for (const BodeGraph g : {BodeGraph::Gain, BodeGraph::Phase}) {
        PaintAnalyzerGraph(painter, view, g, kPanel, kBackground);
    }
    return image;
}

// FreqToX takes the width of Graph, not of Plot, but its result is counted from the plot's left
// edge.
int PlotX(const AnalyzerGraphPlace& at, double hz)
{
    return at.Plot.left() + FreqToX(hz, at.Graph.width());
}

// Pixels of the label text (dark, anti-aliased edges included) in a rectangle.
int Dark(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixelColor(x, y).lightness() < 100 ? 1 : 0;
        }
    }
    return count;
}

// Pixels of `colour` in a rectangle of the picture.
int Count(const QImage& image, const QRect& area, const QColor& colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

TEST(AnalyzerGraphPainterTest, TheGridHasALineAtEveryStepAndItsLabelsOnThePanel)
{
    const AnalyzerView view;
    const QImage image = Render(view);
    for (const BodeGraph g : {BodeGraph::Gain, BodeGraph::Phase}) {
        const AnalyzerGraphPlace at = PlaceAnalyzerGraph(kPanel, g);
        EXPECT_EQ(Count(image, at.Half, Qt::magenta), 0) << "the whole half is painted";
        // Half of one of the six divisions, so this row lies between horizontal grid lines and a
        // grid-coloured pixel on it belongs to a vertical line.
        const int between = at.Plot.top() + at.Plot.height() / 12;
        for (const double hz : {0.2, 0.5, 1.0, 3.0, 10.0, 70.0, 100.0, 1000.0, 2000.0 - 1e-9}) {
            const int x = PlotX(at, hz);
            if (hz < 2000.0 - 1.0) {
                EXPECT_EQ(image.pixelColor(x, between), kGridColour) << hz;
            }
        }
        // 2 kHz falls on the plot's right edge: no line there, as at 0.1 Hz.
        EXPECT_EQ(image.pixelColor(at.Plot.left(), between), Qt::black);
        // 1.5 Hz is not a grid step, so the plot's black shows through.
        EXPECT_EQ(image.pixelColor(PlotX(at, 1.5), between), Qt::black);
        for (int i = 1; i < 6; ++i) {
            EXPECT_EQ(image.pixelColor(at.Plot.left() + 3, at.Plot.top() + i * at.Plot.height() / 6), kGridColour)
                << i;
        }
        // The same column half a division down is black: the hits above are horizontal lines, not
        // a vertical one running along the column.
        EXPECT_EQ(image.pixelColor(at.Plot.left() + 3, at.Plot.top() + at.Plot.height() / 12), Qt::black);

        // Frequency labels below the graph at the decades, none in between.
        const int labelTop = at.Graph.bottom() + 1;
        const auto below = [&](double hz) { return QRect(PlotX(at, hz) - 12, labelTop, 26, 16); };
        for (const double hz : {0.1, 1.0, 10.0, 100.0, 1000.0, 1999.0}) {
            EXPECT_GT(Dark(image, below(hz)), 3) << hz;
        }
        // 3 Hz has a grid line but no label.
        EXPECT_EQ(Dark(image, below(3.0)), 0);
        // Value labels left of the graph, ending at its edge.
        const QRect values(at.Graph.left() - 40, at.Graph.top(), 40, at.Graph.height());
        EXPECT_GT(Dark(image, values), 20);
        // The value labels fit in the 40 pixels beside the graph; nothing dark may stand further
        // left.
        EXPECT_EQ(Dark(image, QRect(0, at.Graph.top(), at.Graph.left() - 40, at.Graph.height())), 0);
        EXPECT_EQ(Count(image, at.Plot, Qt::white), 0) << "no curve without a result";
    }
}

TEST(AnalyzerGraphPainterTest, TheCurveAndBothMarkersAreDrawnOnBothGraphs)
{
    AnalyzerView view;
    const AnalyzerResultTable result = TwoInertiaResult();
    view.TakeResult(result);
    const QImage image = Render(view);
    for (const BodeGraph g : {BodeGraph::Gain, BodeGraph::Phase}) {
        const AnalyzerGraphPlace at = PlaceAnalyzerGraph(kPanel, g);
        // Column 0 is the frequency, so the graph's index is moved on by one: gain is read from
        // column 1, phase from column 2.
        const auto column = static_cast<std::size_t>(g) + 1;
        for (const std::size_t k : {50u, 150u, 250u}) {
            const QPoint p(PlotX(at, result[k][0]),
                           at.Plot.top() + ValueToY(view.Scale(g), result[k][column], at.Plot.height()));
            EXPECT_EQ(image.pixelColor(p), Qt::white) << k;
        }
        // Top, middle and bottom row: a marker line spans the plot's full height.
        for (const int y : {at.Plot.top(), at.Plot.center().y(), at.Plot.bottom()}) {
            EXPECT_EQ(image.pixelColor(PlotX(at, result[0][1]), y), kResonanceColour);
            EXPECT_EQ(image.pixelColor(PlotX(at, result[0][2]), y), kAntiResonanceColour);
        }
        // One pixel wider on each side, to catch an unpainted seam around the plot.
        EXPECT_EQ(Count(image, at.Plot.adjusted(-1, -1, 1, 1), Qt::magenta), 0);
    }
}

TEST(AnalyzerGraphPainterTest, AShiftMovesTheCurveAndTheLabelsOneDivision)
{
    AnalyzerView view;
    // A flat 20 dB curve over the whole axis; the zeros in row 0 give no marker line that could
    // cover it.
    view.TakeResult({{0.0, 0.0, 0.0}, {0.1, 20.0, 0.0}, {2000.0, 20.0, 0.0}});
    const AnalyzerGraphPlace at = PlaceAnalyzerGraph(kPanel, BodeGraph::Gain);
    // Three pixels beside the 1 Hz grid line.
    const int x = PlotX(at, 1.0) + 3;
    // Row of the topmost white pixel in column x, counted from the plot's top, or -1 when the
    // column has none.
    const auto curveRow = [&](const QImage& image) {
        for (int y = at.Plot.top(); y <= at.Plot.bottom(); ++y) {
            if (image.pixelColor(x, y) == Qt::white) {
                return y - at.Plot.top();
            }
        }
        return -1;
    };
    // 20 dB lies three divisions down from 80 dB, on the middle grid line.
    const QImage before = Render(view);
    // The curve coincides with a grid line here, so it is found only if it is drawn over the grid.
    EXPECT_EQ(curveRow(before), 3 * at.Plot.height() / 6);
    view.Shift(BodeGraph::Gain, true);
    const QImage after = Render(view);
    // A division is 20 dB: shifting up lowers the scale's top from 80 to 60 dB, and 20 dB is then
    // two divisions down.
    EXPECT_EQ(curveRow(after), 2 * at.Plot.height() / 6);
    // The labels were redrawn for the new scale.
    const QRect labels(0, at.Graph.top(), at.Graph.left(), at.Graph.height());
    EXPECT_NE(before.copy(labels), after.copy(labels));
}

TEST(AnalyzerGraphPainterTest, ATinyPanelAndPointsThatAreNoNumberPaintWithoutHarm)
{
    AnalyzerView view;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN stands in turn as a marker, a frequency and a value; 1e300 would overflow an int if
    // converted to a pixel row unchecked.
    view.TakeResult({{0.0, nan, 20.0}, {nan, 10.0, nan}, {1.0, 1e300, -1e300}, {10.0, 0.0, 0.0}});
    // Sizes too small for the labels and margins, down to a single pixel. The loop only has to run
    // through.
    for (const QSize size : {QSize(30, 20), QSize(1, 1), QSize(120, 60)}) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        for (const BodeGraph g : {BodeGraph::Gain, BodeGraph::Phase}) {
            PaintAnalyzerGraph(painter, view, g, size, kBackground);
        }
    }
    // A frequency that is no number lands where 0 Hz does; a value that is none gets row -1, just
    // above the plot.
    EXPECT_EQ(FreqToX(nan, 404), FreqToX(0.0, 404));
    EXPECT_EQ(ValueToY(view.Scale(BodeGraph::Gain), nan, 120), -1);
}

TEST(AnalyzerGraphPainterTest, MarkersOutsideTheirRangeDrawNoLine)
{
    AnalyzerView view;
    AnalyzerResultTable result = TwoInertiaResult();
    result[0][1] = 0.0;
    // 1500 Hz is still on the axis, which ends at 2 kHz, so the markers' range is narrower than
    // the graph's.
    result[0][2] = 1500.0;
    view.TakeResult(result);
    const QImage image = Render(view);
    const AnalyzerGraphPlace at = PlaceAnalyzerGraph(kPanel, BodeGraph::Gain);
    // Counted over the whole plot, so a marker pushed to the nearest edge would be found too.
    EXPECT_EQ(Count(image, at.Plot, kResonanceColour), 0);
    EXPECT_EQ(Count(image, at.Plot, kAntiResonanceColour), 0);
}

TEST(AnalyzerGraphPainterTest, CurvePartsBeyondTheScaleStayOutsideThePlot)
{
    AnalyzerView view;
    // 500 is above the top of both scales. A curve clamped to the scale would leave a white line
    // along the plot's top row.
    view.TakeResult({{0.0, 0.0, 0.0}, {0.1, 500.0, 500.0}, {2000.0, 500.0, 500.0}});
    const QImage image = Render(view);
    for (const BodeGraph g : {BodeGraph::Gain, BodeGraph::Phase}) {
        const AnalyzerGraphPlace at = PlaceAnalyzerGraph(kPanel, g);
        EXPECT_EQ(Count(image, at.Plot, Qt::white), 0);
    }
}

}  // namespace
