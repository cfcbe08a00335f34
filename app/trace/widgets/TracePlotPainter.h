// Paints the plot area of one trace screen from its state: axis line, scale texts,
// middle or row lines, trigger mark, the shown analog channels or the four terminal
// rows, and the two cursor lines. Coordinates are twips; the painter maps them to
// pixels by `twipsPerPixel`.
#pragma once

#include "app/trace/TraceGraphMath.h"

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>

class QFont;
class QPainter;

struct TracePlotState {
    TraceAxis Axis;
    double ScalePercent = 100.0;
    QString ScaleText = QStringLiteral("100%");  // the selected scale entry
    bool TerminalPage = false;
    std::array<bool, 11> Shown{};          // per channel 1..10: its button is in the shown state
    std::array<int, 4> TerminalItems{};    // item value of each row's selected terminal
    std::array<QString, 4> TerminalNames;  // its text; empty for "No Data"
    std::int32_t Trigger = -1;
    std::int32_t CursorA = 0;
    std::int32_t CursorB = 0;
    QColor ColorA = QColor(255, 0, 0);
    QColor ColorB = QColor(0, 0, 255);
    QColor Background = QColor(0, 0, 0);
    const TraceTable* Data = nullptr;  // the ratios; none draws no curve
};

// The fixed colour of channel 1..10.
[[nodiscard]] QColor TraceChannelColor(int channel);
// A colour combined with the background as an exclusive or of its components.
[[nodiscard]] QColor XorColor(const QColor& colour, const QColor& background);

// The font of the scale texts: `font`, reduced until the widest scale text ("-400% ")
// ends at the axis line without reaching past the plot's left edge, `room` pixels away.
[[nodiscard]] QFont TraceScaleFont(const QFont& font, double room);

void PaintTracePlot(QPainter& painter, const TracePlotState& state, double width, double height, double twipsPerPixel);
