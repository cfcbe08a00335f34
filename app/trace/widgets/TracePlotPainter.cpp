// Painting of a trace screen's plot area.
#include "app/trace/widgets/TracePlotPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace {

const QColor kGrey(192, 192, 192);
const QColor kTerminalPen(255, 255, 0);

// Borrows the painter and the state for one PaintTracePlot call. W, H and the positions handed to
// Line and ScaleText are twips; each method divides by Px only when it hands points to QPainter.
struct Plot {
    QPainter& P;
    const TracePlotState& S;
    double W;
    double H;
    double Px;  // twips per pixel

    void Line(double x1, double y1, double x2, double y2, const QColor& colour) const
    {
        // Width 0 makes a cosmetic pen, one pixel wide whatever transformation the painter
        // carries.
        P.setPen(QPen(colour, 0));
        P.drawLine(QPointF(x1 / Px, y1 / Px), QPointF(x2 / Px, y2 / Px));
    }

    // A text ending at the axis line with its top or bottom at y.
    void ScaleText(const QString& text, double y, bool bottom) const
    {
        // Measured with the painter's current font, so the fitted scale font must be set before
        // the first call.
        const QFontMetricsF fm(P.font());
        const double right = S.Axis.LeftMargin / Px;
        // drawText places the baseline, so the text is lifted by its descent to stand on y, or
        // lowered by its ascent to hang from it.
        const QPointF at(right - fm.horizontalAdvance(text), bottom ? y / Px - fm.descent() : y / Px + fm.ascent());
        P.setPen(XorColor(Qt::white, S.Background));
        P.drawText(at, text);
    }

    double X(double t) const { return TimeToX(t, S.Axis, W); }

    // Draws one channel as a single polyline, from the sample FindSampleAt gives for the left edge
    // to the first one at or past the right edge. Column 0 of a row is its time, column c the
    // channel's ratio.
    void Analog(int c) const
    {
        const TraceTable& rows = *S.Data;
        const int last = static_cast<int>(rows.size()) - 1;
        int s = FindSampleAt(rows, LeftEdgeTime(S.Axis));
        if (s < 0) {
            return;
        }
        auto y = [&](int k) {
            return ClampPlotY(
                ValueToY(rows[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)], S.ScalePercent, H), H);
        };
        QPolygonF line;
        line.append(QPointF(X(rows[static_cast<std::size_t>(s)][0]) / Px, y(s) / Px));
        // A time of -1 ends the recorded rows before the table does; the exact comparison holds
        // because -1 has an exact float value.
        for (++s; s <= last && rows[static_cast<std::size_t>(s)][0] != -1.0f; ++s) {
            const double x = X(rows[static_cast<std::size_t>(s)][0]);
            line.append(QPointF(x / Px, y(s) / Px));
            // Tested after the point is appended, so the segment that crosses the right edge is
            // still drawn.
            if (x >= W) {
                break;
            }
        }
        P.setPen(QPen(XorColor(TraceChannelColor(c), S.Background), 0));
        P.drawPolyline(line);
    }

    // Draws each row's selected terminal as a square wave, taking one bit of the input word (code
    // 15) or output word (code 16) through the selection's mask.
    void Terminals() const
    {
        const TraceTable& rows = *S.Data;
        const int last = static_cast<int>(rows.size()) - 1;
        for (int r = 0; r < 4; ++r) {
            const TerminalSelection sel = DecodeTerminalSelection(S.TerminalItems[static_cast<std::size_t>(r)]);
            const int word = FindTerminalWordChannel(rows, sel.OutputWord ? 16 : 15);
            // Column 0 holds the times, so 0 can stand for a word that was not traced; such a row,
            // or one with an empty mask, stays without a curve.
            if (word == 0 || sel.Mask == 0) {
                continue;
            }
            int s = FindSampleAt(rows, LeftEdgeTime(S.Axis));
            if (s < 0) {
                // Leaves the whole method, since the start sample depends on the axis and the data
                // alone and would be missing for the other rows too.
                return;
            }
            auto level = [&](int k) {
                return TerminalLevelHigh(rows[static_cast<std::size_t>(k)][static_cast<std::size_t>(word)], sel.Mask);
            };
            bool high = level(s);
            QPolygonF line;
            line.append(QPointF(X(rows[static_cast<std::size_t>(s)][0]) / Px, TerminalLevelY(r, high, H) / Px));
            for (++s; s <= last && rows[static_cast<std::size_t>(s)][0] != -1.0f; ++s) {
                const double x = X(rows[static_cast<std::size_t>(s)][0]);
                // The old level is carried up to the new sample before the level is tested, which
                // makes the edges vertical: high at sample 5 and low at 6 gives (x5, high), (x6,
                // high), (x6, low).
                line.append(QPointF(x / Px, TerminalLevelY(r, high, H) / Px));
                if (level(s) != high) {
                    high = !high;
                    line.append(QPointF(x / Px, TerminalLevelY(r, high, H) / Px));
                }
                if (x >= W) {
                    break;
                }
            }
            P.setPen(QPen(kTerminalPen, 0));
            P.drawPolyline(line);
        }
    }

    void Marker(double t, const QColor& colour) const
    {
        const double x = X(t);
        // A time scrolled out of the plot draws nothing; both edges still count as inside.
        if (x >= 0.0 && x <= W) {
            Line(x, 0.0, x, H, XorColor(colour, S.Background));
        }
    }
};

}  // namespace

QColor TraceChannelColor(int channel)
{
    static const QColor kColours[] = {{255, 255, 0}, {255, 0, 0},   {0, 255, 0},   {0, 0, 255},   {255, 0, 255},
                                      {0, 255, 255}, {255, 192, 0}, {192, 128, 0}, {0, 192, 192}, {192, 0, 192}};
    // Channel 1 takes entry 0 and channel 10 the last; a number outside 1 to 10 gives white
    // instead of reading past the table.
    return channel >= 1 && channel <= 10 ? kColours[channel - 1] : QColor(Qt::white);
}

QColor XorColor(const QColor& colour, const QColor& background)
{
    // On black a colour stays as it is; on white, yellow (255, 255, 0) turns into blue (0, 0,
    // 255). Only the background enters the sum, so crossing curves do not cancel each other.
    return QColor(colour.red() ^ background.red(), colour.green() ^ background.green(),
                  colour.blue() ^ background.blue());
}

QFont TraceScaleFont(const QFont& font, double room)
{
    const QString widest = QStringLiteral("-400% ");
    QFont fitted(font);
    // Goes down in half points, 9 to 8.5 to 8, and stops at 1 even if the text is still too wide.
    // A font sized in pixels reports a point size of -1 and comes back unchanged.
    while (QFontMetricsF(fitted).horizontalAdvance(widest) > room && fitted.pointSizeF() > 1.0) {
        fitted.setPointSizeF(std::max(1.0, fitted.pointSizeF() - 0.5));
    }
    return fitted;
}

void PaintTracePlot(QPainter& painter, const TracePlotState& state, double width, double height, double twipsPerPixel)
{
    // Px is a divisor throughout, so a zero or negative value is replaced by 15, the twips of a
    // pixel at 96 dpi.
    const Plot plot{painter, state, width, height, twipsPerPixel > 0.0 ? twipsPerPixel : 15.0};
    painter.setFont(TraceScaleFont(painter.font(), state.Axis.LeftMargin / plot.Px));
    painter.fillRect(QRectF(0, 0, width / plot.Px, height / plot.Px), state.Background);
    plot.Line(state.Axis.LeftMargin, 0.0, state.Axis.LeftMargin, height, kGrey);
    if (!state.TerminalPage) {
        // The trailing blank keeps the percent sign off the axis line.
        const QString scale = state.ScaleText.trimmed() + QLatin1Char(' ');
        plot.ScaleText(QStringLiteral("0% "), height / 2.0, true);
        plot.ScaleText(scale, 0.0, false);
        plot.ScaleText(QLatin1Char('-') + scale, height, true);
        plot.Line(0.0, height / 2.0, width, height / 2.0, kGrey);
    } else {
        for (int r = 0; r < 4; ++r) {
            // Each row's line lies 70 % down its quarter: a height of 4000 gives 700, 1700, 2700
            // and 3700.
            const double base = (r + 0.7) * height / 4.0;
            if (!state.TerminalNames[static_cast<std::size_t>(r)].isEmpty()) {
                plot.ScaleText(state.TerminalNames[static_cast<std::size_t>(r)], base, true);
            }
            plot.Line(0.0, base, width, base, kGrey);
        }
    }
    // The default of -1 means no trigger, so it must not reach Marker as a time.
    if (state.Trigger >= 0) {
        plot.Marker(state.Trigger, kGrey);
    }
    if (state.Data != nullptr && !state.Data->empty()) {
        if (state.TerminalPage) {
            plot.Terminals();
        } else {
            // These two channels hold terminal bits, not ratios, so they are kept out of the
            // analog curves. A missing one gives 0, which no c equals as the loop starts at 1.
            const int input = FindTerminalWordChannel(*state.Data, 15);
            const int output = FindTerminalWordChannel(*state.Data, 16);
            for (int c = 1; c <= kTraceChannelCount; ++c) {
                if (state.Shown[static_cast<std::size_t>(c)] && c != input && c != output) {
                    plot.Analog(c);
                }
            }
        }
    }
    // Drawn last, so the cursor lines lie over the curves.
    plot.Marker(state.CursorA, state.ColorA);
    plot.Marker(state.CursorB, state.ColorB);
}
