/*
 * Draws one Bode graph per call: background, sunken black frame, value grid, frequency grid, then
 * the curve and its marker lines if the view has something to show. PlaceAnalyzerGraph works out
 * the rectangles first, and the drawing steps take their coordinates from them. Labels go on the
 * panel outside the frame, so they must be painted before clipping to the plot begins. The helpers
 * change the painter's pen and clip, which the closing restore undoes.
 */
#include "app/analyzer/widgets/AnalyzerGraphPainter.h"

#include "app/analyzer/AnalyzerView.h"
#include "platform/Units.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

#include <algorithm>

namespace {

// Twips are 1/1440 inch, 15 to a pixel at 96 dpi. Left 1000 out of 1360 leaves 360 (24 pixels)
// free on the right, and top 180 out of 900 leaves 720 (48 pixels) below the graph.
constexpr double kGraphLeftTwips = 1000;
constexpr double kGraphTopTwips = 180;
constexpr double kGraphNarrowerTwips = 1360;
constexpr double kGraphLowerTwips = 900;
constexpr int kLabelOffset = 2;
// The least room between two frequency labels.
constexpr int kLabelGap = 4;

const QColor kCurveColour(255, 255, 255);

// Frequency labels on the panel just below the graph, kept within its width and apart.
void PaintFrequencyGrid(QPainter& p, const AnalyzerGraphPlace& at)
{
    const QFontMetrics fm(p.font());
    for (const FrequencyLine& line : FrequencyGrid()) {
        // FreqToX takes the width with the border and answers relative to the plot. The lines at
        // 0.1 and 2000 Hz fall on x = 0 and x = plot width, so the test below drops them.
        const int x = FreqToX(line.Hz, at.Graph.width());
        if (x > 0 && x < at.Plot.width()) {
            p.setPen(kGridColour);
            p.drawLine(at.Plot.left() + x, at.Plot.top(), at.Plot.left() + x, at.Plot.bottom());
        }
    }
    p.setPen(Qt::black);
    const auto widthOf = [&fm](const QString& label) { return fm.horizontalAdvance(label); };
    for (const PlacedLabel& label : PlaceFrequencyLabels(at.Graph.width(), kGraphBorder, kLabelGap, widthOf)) {
        // drawText wants the baseline, hence the ascent. QRect::bottom() is the last row inside,
        // so + 1 is the first row below the graph.
        p.drawText(QPoint(at.Graph.left() + label.Left + kLabelOffset, at.Graph.bottom() + 1 + fm.ascent()),
                   label.Text);
    }
}

// Value lines across the plot and their labels ending at the graph's left edge.
void PaintValueGrid(QPainter& p, const AnalyzerGraphPlace& at, const GraphScale& scale)
{
    const QFontMetrics fm(p.font());
    const std::vector<QString> labels = ValueGridLabels(scale);
    const int height = at.Plot.height();
    for (int i = 0; i <= kGraphDivisions; ++i) {
        // Multiplying before dividing keeps rounding from adding up: a height of 100 with six
        // divisions gives 16, 33, 50 and ends at exactly 100.
        const int y = i * height / kGraphDivisions;
        if (y > 0 && y < height) {
            p.setPen(kGridColour);
            p.drawLine(at.Plot.left(), at.Plot.top() + y, at.Plot.right(), at.Plot.top() + y);
        }
        const QString& label = labels[static_cast<std::size_t>(i)];
        // Centres the label on its line but holds it between the graph's top and bottom, which
        // moves the first and last labels inwards. The outer max lets the top win when the graph
        // is lower than the text.
        const int top = std::max(std::min(at.Plot.top() + y - fm.height() / 2, at.Graph.bottom() - fm.height()),
                                 at.Graph.top());
        p.setPen(Qt::black);
        p.drawText(QPoint(at.Graph.left() - fm.horizontalAdvance(label), top + kLabelOffset + fm.ascent()), label);
    }
}

void Marker(QPainter& p, const AnalyzerGraphPlace& at, double hz, const QColor& colour)
{
    // Without this test a marker of 0 Hz would be drawn at the place of 1 Hz, where FreqToX puts
    // it.
    if (!MarkerInRange(hz)) {
        return;
    }
    const int x = at.Plot.left() + FreqToX(hz, at.Graph.width());
    p.setPen(colour);
    p.drawLine(x, at.Plot.top(), x, at.Plot.bottom());
}

void DrawResponse(QPainter& p, const AnalyzerGraphPlace& at, const AnalyzerResultTable& result, BodeGraph graph,
                  const GraphScale& scale)
{
    // Column 0 is the frequency, so the graph's index is moved on by one.
    const auto column = static_cast<std::size_t>(graph) + 1;
    const auto point = [&](const AnalyzerResultRow& row) {
        return QPoint(at.Plot.left() + FreqToX(row[0], at.Graph.width()),
                      at.Plot.top() + ValueToY(scale, row[column], at.Plot.height()));
    };
    p.setPen(kCurveColour);
    // Row 0 holds the markers, so the first segment joins rows 1 and 2. Fewer than two measured
    // points draw no curve, but row 0 must exist for the markers.
    for (std::size_t k = 2; k < result.size(); ++k) {
        p.drawLine(point(result[k - 1]), point(result[k]));
    }
    Marker(p, at, result[0][1], kResonanceColour);
    Marker(p, at, result[0][2], kAntiResonanceColour);
}

}  // namespace

AnalyzerGraphPlace PlaceAnalyzerGraph(QSize panel, BodeGraph graph, double dpi)
{
    // An odd panel height leaves its last pixel row to neither half: 601 gives two halves of 300.
    const int half = panel.height() / 2;
    const QRect halfRect(0, static_cast<int>(graph) * half, panel.width(), half);
    // A panel 600 high at 96 dpi has halves of 300, so the gain graph starts at 12 and is 300 - 60
    // = 240 high, its plot 236. The lower limit of 5 pixels keeps at least one pixel of plot on a
    // tiny panel.
    const QRect graphRect(TwipsToPixels(kGraphLeftTwips, dpi), halfRect.top() + TwipsToPixels(kGraphTopTwips, dpi),
                          std::max(panel.width() - TwipsToPixels(kGraphNarrowerTwips, dpi), 2 * kGraphBorder + 1),
                          std::max(half - TwipsToPixels(kGraphLowerTwips, dpi), 2 * kGraphBorder + 1));
    const QRect plot = graphRect.adjusted(kGraphBorder, kGraphBorder, -kGraphBorder, -kGraphBorder);
    return {halfRect, graphRect, plot};
}

void PaintAnalyzerGraph(QPainter& painter, const AnalyzerView& view, BodeGraph graph, QSize panel,
                        const QColor& background, double dpi)
{
    const AnalyzerGraphPlace at = PlaceAnalyzerGraph(panel, graph, dpi);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(at.Half, background);
    QPalette frame;
    frame.setColor(QPalette::Light, Qt::white);
    frame.setColor(QPalette::Midlight, background);
    frame.setColor(QPalette::Dark, QColor(128, 128, 128));
    frame.setColor(QPalette::Shadow, Qt::black);
    const QBrush black(Qt::black);
    qDrawWinPanel(&painter, at.Graph, frame, true, &black);
    const GraphScale& scale = view.Scale(graph);
    PaintValueGrid(painter, at, scale);
    PaintFrequencyGrid(painter, at);
    if (view.Shows()) {
        // Values off the scale map to just outside the plot, so the clip hides those stretches
        // instead of drawing them along the edge. Shows() must hold before Result() is
        // dereferenced.
        painter.setClipRect(at.Plot);
        DrawResponse(painter, at, *view.Result(), graph, scale);
    }
    painter.restore();
}
