// Painting of the oscilloscope's plot areas from the shared state: the bit area, the
// wave area and the channels' scale bars, each with its background, through one
// transform from samples and values to pixels. Nothing is kept between paints; a
// missing sample leaves a gap.
#pragma once

#include "app/monitor/oscillo/OsiroState.h"

#include <QColor>
#include <QSize>
#include <QTransform>

#include <array>

class QPainter;

// Trace colours of CH1 to CH4: red, green, blue, olive.
[[nodiscard]] QColor ChannelColour(int channel);

// What the window drew at its last redraw: the sample at the left edge, the span, the
// channels drawn as traces (with the full scales they were drawn in) and as bit lanes
// (none while the window holds no data), and the colour of the trigger line. A scale
// change shows in the traces from the next redraw on.
struct OsiroPaintView {
    int Start = -200;
    int Span = 400;
    std::array<bool, kOsiroChannelCount> Waves{};
    std::array<float, kOsiroChannelCount> FullScales{200.0f, 200.0f, 200.0f, 200.0f};
    std::array<bool, kOsiroChannelCount> Bits{};
    QColor TriggerColour = Qt::black;
};

// Samples and values to pixels: `start` at the left edge, `span` samples across; in
// the wave area the full scale at the top and -full scale / 340 at the bottom, in the
// bit area 0 at the top and 400 at the bottom.
[[nodiscard]] QTransform WaveTransform(QSize size, int start, int span, float fullScale);
[[nodiscard]] QTransform BitTransform(QSize size, int start, int span);

void PaintWaveArea(QPainter& painter, QSize size, const OsiroState& state, const OsiroPaintView& view);
void PaintBitArea(QPainter& painter, QSize size, const OsiroState& state, const OsiroPaintView& view);
// The scale bar of `channel`: filled in its colour from 0 up to the sample under the
// middle line, at most to the full scale.
void PaintScaleBar(QPainter& painter, QSize size, const OsiroState& state, int channel, const OsiroPaintView& view);
