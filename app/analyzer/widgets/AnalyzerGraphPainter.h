// Painting of the machine analyzer's two Bode graphs from the window's state: the
// graph panel's half of a graph with its black plot, grey grid, the frequency and
// value labels on the panel, the response curve and the two marker lines.
#pragma once

#include "app/analyzer/AnalyzerScale.h"

#include <QColor>
#include <QRect>
#include <QSize>

class AnalyzerView;
class QPainter;

// The 2-pixel sunken border of a graph.
inline constexpr int kGraphBorder = 2;

struct AnalyzerGraphPlace {
    QRect Half;   // the graph's half of the panel
    QRect Graph;  // the graph with its border
    QRect Plot;   // inside the border: where grid, curve and markers are drawn
};
// Where graph `graph` lies on a panel of `panel` pixels (`dpi` the screen's).
[[nodiscard]] AnalyzerGraphPlace PlaceAnalyzerGraph(QSize panel, BodeGraph graph, double dpi = 96.0);

// The resonance (red) and anti-resonance (yellow) marker lines.
inline const QColor kResonanceColour(255, 0, 0);
inline const QColor kAntiResonanceColour(255, 255, 0);
inline const QColor kGridColour(192, 192, 192);

// Paints graph `graph` and its labels on a panel of `panel` pixels whose background
// is `background`; the painter's font writes the labels.
void PaintAnalyzerGraph(QPainter& painter, const AnalyzerView& view, BodeGraph graph, QSize panel,
                        const QColor& background, double dpi = 96.0);
