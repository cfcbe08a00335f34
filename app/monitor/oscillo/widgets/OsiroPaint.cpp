/*
 * Draws the oscilloscope's wave area, bit area and scale bars from the shared state and an
 * OsiroPaintView. Both plot areas start with a grid in pixels, set the clip, and then switch to a
 * transform under which samples and values are drawn in their own units. The visible samples are
 * split into runs without gaps, and each run becomes one polyline, point or stepped path. The
 * trigger line is drawn once per area, with the first channel that is drawn. The transform is
 * reset at the end, so the painter goes back in pixel units.
 */
#include "app/monitor/oscillo/widgets/OsiroPaint.h"

#include "app/monitor/oscillo/OsiroView.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <optional>

namespace {

// Holds no alpha bits; QColor built from a QRgb ignores alpha, so the grey is opaque.
constexpr QRgb kGridGrey = 0x808080;
// The share of the full scale that is shown below 0, so that a trace lying at 0 stays inside the
// area.
constexpr double kFloorShare = 1.0 / 340.0;

const OsiroChannel& Channel(const OsiroState& state, int channel)
{
    // The cast checks nothing, so the caller must pass a channel from 0 to kOsiroChannelCount - 1.
    return state.Channels[static_cast<std::size_t>(channel)];
}

float Sample(const OsiroChannel& channel, int index)
{
    return channel.Samples[static_cast<std::size_t>(index)];
}

QPen CosmeticPen(const QColor& colour, Qt::PenStyle style = Qt::SolidLine)
{
    // The area transforms stretch x and y by different factors. A cosmetic pen ignores them and
    // keeps its lines one pixel wide.
    QPen pen(colour, 0, style);
    pen.setCosmetic(true);
    return pen;
}

// The grid lines of a plot area in pixels: grey at one and three quarters of the
// width, a black middle line two pixels wide, grey quarters of the height when asked.
void PaintGrid(QPainter& painter, QSize size, bool quarters)
{
    const int w = size.width();
    const int h = size.height();
    // The grid is laid out in pixels, so no earlier transform may still apply.
    painter.resetTransform();
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    painter.setPen(QColor(kGridGrey));
    painter.drawLine(w / 4, 0, w / 4, h);
    painter.drawLine(3 * w / 4, 0, 3 * w / 4, h);
    if (quarters) {
        for (int q = 1; q < 4; ++q) {
            // Multiplying before dividing keeps the rounding small: at a height of 250 the third
            // line lies at 750 / 4 = 187, not at 3 * 62 = 186.
            painter.drawLine(0, q * h / 4, w, q * h / 4);
        }
    }
    painter.fillRect(QRect(w / 2 - 1, 0, 2, h), Qt::black);
}

// The runs of present samples among those the view draws.
template <typename Run>
void ForEachRun(const OsiroChannel& channel, const SampleRange& range, Run run)
{
    // -1 stands for no open run, so the range must not begin at a negative index.
    int first = -1;
    // Goes one step past the last sample so that a run still open there is closed; that extra
    // index is never read. With samples 5 to 9 and 7 missing, x = 7 reports 5 to 6 and x = 10
    // reports 8 to 9.
    for (int x = range.First; x <= range.Last + 1; ++x) {
        const bool present = x <= range.Last && !IsMissingSample(Sample(channel, x));
        if (present && first == -1) {
            first = x;
        } else if (!present && first != -1) {
            run(first, x - 1);
            first = -1;
        }
    }
}

// The trigger line at the trigger sample when the view draws it, from `from` to `to`
// in the area's own units.
void PaintTriggerLine(QPainter& painter, const OsiroState& state, const OsiroPaintView& view, double from, double to)
{
    if (const std::optional<int> x = TriggerLineX(state.TrigerPoint, view.Start, view.Span)) {
        // The line's ends are in the area's units, so the caller must have set the area's
        // transform already.
        painter.setPen(CosmeticPen(view.TriggerColour, Qt::DotLine));
        painter.drawLine(QPointF(*x, from), QPointF(*x, to));
    }
}

}  // namespace

QColor ChannelColour(int channel)
{
    static constexpr std::array<QRgb, kOsiroChannelCount> colours{0xFF0000, 0x00FF00, 0x0000FF, 0x808000};
    return QColor(colours[static_cast<std::size_t>(channel)]);
}

QTransform WaveTransform(QSize size, int start, int span, float fullScale)
{
    // The value axis is flipped: y = (fullScale - value) * sy. At a height of 341 and a full scale
    // of 200, sy is 1.7, so 200 lands at 0, 0 at 340 and -200 / 340 at the bottom edge, 341.
    // Across, a width of 800 with span 400 and start -200 puts sample 0 at pixel 400. Span and
    // full scale must not be 0, as both are divisors.
    const double sx = size.width() / static_cast<double>(span);
    const double sy = size.height() / (fullScale * (1.0 + kFloorShare));
    return {sx, 0.0, 0.0, -sy, -start * sx, fullScale * sy};
}

QTransform BitTransform(QSize size, int start, int span)
{
    const double sx = size.width() / static_cast<double>(span);
    return {sx, 0.0, 0.0, size.height() / kBitAreaHeight, -start * sx, 0.0};
}

void PaintWaveArea(QPainter& painter, QSize size, const OsiroState& state, const OsiroPaintView& view)
{
    PaintGrid(painter, size, true);
    // Set while the painter still works in pixels; under a wave transform the same rectangle would
    // be scaled with it.
    painter.setClipRect(QRect(QPoint(0, 0), size));
    const SampleRange range = VisibleSamples(view.Start, view.Span);
    bool triggerDrawn = false;
    for (int ch = 0; ch < kOsiroChannelCount; ++ch) {
        const float fullScale = view.FullScales[static_cast<std::size_t>(ch)];
        // Written as a negation so that a NaN full scale is skipped along with 0 and negative
        // ones, before WaveTransform divides by it.
        if (!view.Waves[static_cast<std::size_t>(ch)] || !(fullScale > 0.0f)) {
            continue;
        }
        const OsiroChannel& channel = Channel(state, ch);
        painter.setTransform(WaveTransform(size, view.Start, view.Span, fullScale));
        // Each channel's transform maps 0 to its full scale onto the same pixels, so the first
        // drawn channel serves for all. The line then lies under the traces, and is absent when no
        // channel is drawn.
        if (!triggerDrawn) {
            triggerDrawn = true;
            PaintTriggerLine(painter, state, view, 0.0, fullScale);
        }
        painter.setPen(CosmeticPen(ChannelColour(ch)));
        // Far below the area a value is drawn at twice the full scale below 0: the area
        // clips both alike, and the painter never meets a coordinate out of its range.
        const auto value = [&](int x) {
            return std::max(static_cast<double>(ClipWaveSample(Sample(channel, x), fullScale)), -2.0 * fullScale);
        };
        ForEachRun(channel, range, [&](int first, int last) {
            // A polyline needs two points to show anything, so a lone sample between gaps is drawn
            // as a point.
            if (first == last) {
                painter.drawPoint(QPointF(first, value(first)));
                return;
            }
            QPolygonF line;
            for (int x = first; x <= last; ++x) {
                line << QPointF(x, value(x));
            }
            painter.drawPolyline(line);
        });
    }
    painter.resetTransform();
}

void PaintBitArea(QPainter& painter, QSize size, const OsiroState& state, const OsiroPaintView& view)
{
    PaintGrid(painter, size, false);
    painter.setClipRect(QRect(QPoint(0, 0), size));
    // One transform serves all lanes, since the lanes differ only in their levels within the
    // area's height.
    painter.setTransform(BitTransform(size, view.Start, view.Span));
    const SampleRange range = VisibleSamples(view.Start, view.Span);
    bool triggerDrawn = false;
    for (int ch = 0; ch < kOsiroChannelCount; ++ch) {
        if (!view.Bits[static_cast<std::size_t>(ch)]) {
            continue;
        }
        if (!triggerDrawn) {
            triggerDrawn = true;
            PaintTriggerLine(painter, state, view, 0.0, kBitAreaHeight);
        }
        const OsiroChannel& channel = Channel(state, ch);
        const BitLane lane = BitLaneLevels(ch);
        // A value other than 0 counts as set. Missing samples do not get here, because the runs
        // leave them out.
        const auto level = [&](int x) { return Sample(channel, x) != 0.0f ? lane.Set : lane.Clear; };
        painter.setPen(CosmeticPen(ChannelColour(ch)));
        ForEachRun(channel, range, [&](int first, int last) {
            // The last run holds its level to the end of the view, one before a gap to
            // its own last sample.
            const int end = last == range.Last ? last + 1 : last;
            double current = level(first);
            QPainterPath path(QPointF(first, current));
            // Adds corners only where the level changes: across at the old level, then straight to
            // the new one. For samples 10 to 12 reading 0, 0, 1 at the end of the view, the path
            // runs from 10 to 12 at the clear level, up to set, and on to 13.
            for (int x = first + 1; x <= last; ++x) {
                if (const double h = level(x); h != current) {
                    path.lineTo(x, current);
                    path.lineTo(x, h);
                    current = h;
                }
            }
            path.lineTo(end, current);
            painter.drawPath(path);
        });
    }
    painter.resetTransform();
}

void PaintScaleBar(QPainter& painter, QSize size, const OsiroState& state, int channel, const OsiroPaintView& view)
{
    const int w = size.width();
    const int h = size.height();
    painter.resetTransform();
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    painter.setPen(QColor(kGridGrey));
    painter.drawLine(w - 1, 0, w - 1, h);
    for (int q = 1; q < 4; ++q) {
        painter.drawLine(w / 2, q * h / 4, w, q * h / 4);
    }
    // The background and ticks are already painted, so a channel without a trace still shows an
    // empty scale.
    if (!view.Waves[static_cast<std::size_t>(channel)]) {
        return;
    }
    const int centre = CentreSample(view.Start, view.Span);
    const OsiroChannel& c = Channel(state, channel);
    // The middle line can lie outside the recorded samples; the range is tested first so that
    // Sample is not asked for an index that does not exist.
    if (centre < 0 || centre > kOsiroLastSample || IsMissingSample(Sample(c, centre))) {
        return;
    }
    const double fullScale = view.FullScales[static_cast<std::size_t>(channel)];
    if (!(fullScale > 0.0)) {
        return;
    }
    const double top = std::min(static_cast<double>(Sample(c, centre)), fullScale);
    if (top <= 0.0) {
        return;
    }
    // A sample of 50 at a full scale of 200 fills a quarter: 100 pixels of a bar 400 high, from y
    // = 300 down.
    const double height = top / fullScale * h;
    // One pixel narrower than the bar, which keeps the grey line at the right edge visible.
    painter.fillRect(QRectF(0.0, h - height, w - 1, height), ChannelColour(channel));
}
