#include "app/trace/widgets/TracePlotPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// 400 x 200 pixels at 15 twips a pixel; one division is 50 pixels, 10 ms.
constexpr double kPx = 15.0;
constexpr double kW = 400 * kPx;
constexpr double kH = 200 * kPx;

// Samples every 10 ms: channel 1 (frequency) at 0.5, channel 2 the input word
// stepping from 0 to 1 at 20 ms and back at 50 ms.
TraceTable Trace()
{
    TraceTable rows(12, TraceValueRow{});
    rows[0] = {1, 1, 15, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999};
    for (std::size_t s = 1; s < rows.size(); ++s) {
        rows[s][0] = static_cast<float>((s - 1) * 10);
        rows[s][1] = 0.5f;
        rows[s][2] = s >= 3 && s < 6 ? 1.0f : 0.0f;
    }
    return rows;
}

TracePlotState State(const TraceTable& rows)
{
    TracePlotState s;
    s.Axis = {600.0f, 750.0f, 0, 10};
    s.Data = &rows;
    s.Shown[1] = true;
    s.Shown[2] = true;  // the input word's button would be hidden; the painter passes it over anyway
    s.CursorA = 20;
    s.CursorB = 40;
    s.Trigger = 30;
    return s;
}

QImage Render(const TracePlotState& state)
{
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QPainter painter(&image);
    PaintTracePlot(painter, state, kW, kH, kPx);
    return image;
}

QColor At(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

TEST(TracePlotPainterTest, ScaleTextsStayWholeLeftOfTheAxis)
{
    const TraceTable rows = Trace();
    TracePlotState state = State(rows);
    state.Data = nullptr;
    state.ScalePercent = 400;
    state.ScaleText = QStringLiteral("400%");
    for (const int points : {9, 12, 16}) {
        const QFont font(QStringLiteral("DejaVu Sans"), points);
        EXPECT_LE(QFontMetricsF(TraceScaleFont(font, 40.0)).horizontalAdvance(QStringLiteral("-400% ")), 40.0);
        QImage image(400, 200, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setFont(font);
        PaintTracePlot(painter, state, kW, kH, kPx);
        painter.end();
        int cut = 0;
        for (int y = 0; y < image.height(); ++y) {
            cut += image.pixelColor(0, y) == QColor(Qt::white) ? 1 : 0;
        }
        EXPECT_EQ(cut, 0) << points << " pt: a scale text reaches past the plot's left edge";
    }
}

TEST(TracePlotPainterTest, AnalogPageDrawsAxisCursorsTriggerAndShownChannels)
{
    const TraceTable rows = Trace();
    const QImage image = Render(State(rows));
    const struct {
        int x, y;
        QColor colour;
    } cases[] = {
        {40, 150, QColor(192, 192, 192)},   // axis line
        {300, 100, QColor(192, 192, 192)},  // middle line
        {200, 50, QColor(255, 255, 0)},     // channel 1 at 50 %
        {140, 150, QColor(255, 0, 0)},      // cursor A at 20 ms
        {240, 150, QColor(0, 0, 255)},      // cursor B at 40 ms
        {190, 150, QColor(192, 192, 192)},  // trigger at 30 ms
        {300, 0, QColor(0, 0, 0)},          // the input word is no analog curve
        {300, 180, QColor(0, 0, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(At(image, c.x, c.y), c.colour) << c.x << "," << c.y;
    }
}

TEST(TracePlotPainterTest, ScaleAndHiddenChannels)
{
    const TraceTable rows = Trace();
    TracePlotState state = State(rows);
    state.ScalePercent = 50.0;
    state.ScaleText = QStringLiteral(" 50%");
    EXPECT_EQ(At(Render(state), 300, 0), QColor(255, 255, 0));  // 0.5 on the top edge
    state.Shown[1] = false;
    EXPECT_EQ(At(Render(state), 300, 0), QColor(0, 0, 0));
}

TEST(TracePlotPainterTest, PlotStartsAtTheLastSampleBeforeTheLeftEdge)
{
    const TraceTable rows = Trace();
    TracePlotState state = State(rows);
    state.Axis.TimeStart = 50;  // left edge 42 ms: the curve starts at the 40 ms sample, left of the plot
    const QImage image = Render(state);
    EXPECT_EQ(At(image, 5, 50), QColor(255, 255, 0));
}

TEST(TracePlotPainterTest, NoTimeDivisionDrawsNoMarkers)
{
    const TraceTable rows = Trace();
    TracePlotState state = State(rows);
    state.Axis.TimeDiv = 0;
    const QImage image = Render(state);
    EXPECT_EQ(At(image, 140, 150), QColor(0, 0, 0));
    EXPECT_EQ(At(image, 240, 150), QColor(0, 0, 0));
}

TEST(TracePlotPainterTest, TerminalRowsStepAtTheSampleThatChanges)
{
    const TraceTable rows = Trace();
    TracePlotState state = State(rows);
    state.TerminalPage = true;
    state.TerminalItems = {1, 0x8000 | 1, 0, 0};  // row 1 asks for the output word, which was not traced
    state.TerminalNames = {QStringLiteral("STF"), QStringLiteral("RUN"), {}, {}};
    state.CursorA = 100;  // off the plot, clear of the step at 20 ms
    const QImage image = Render(state);
    const QColor yellow(255, 255, 0);
    const QColor black(0, 0, 0);
    // Row 0: low (y 35) until 20 ms (x 140), high (y 15) until 50 ms (x 290).
    EXPECT_EQ(At(image, 90, 35), yellow);
    EXPECT_EQ(At(image, 90, 15), black);
    EXPECT_EQ(At(image, 200, 15), yellow);
    EXPECT_EQ(At(image, 140, 25), yellow);
    EXPECT_EQ(At(image, 350, 35), yellow);
    EXPECT_EQ(At(image, 200, 85), QColor(192, 192, 192));  // row 1's base line only
    EXPECT_EQ(At(image, 200, 65), black);
    EXPECT_EQ(At(image, 200, 50), black);  // no analog curve on this page
}

TEST(TracePlotPainterTest, ColoursCombineWithTheBackground)
{
    EXPECT_EQ(XorColor(QColor(255, 255, 0), QColor(0, 0, 0)), QColor(255, 255, 0));
    EXPECT_EQ(XorColor(QColor(255, 255, 255), QColor(192, 192, 192)), QColor(63, 63, 63));
    EXPECT_EQ(TraceChannelColor(8), QColor(192, 128, 0));
    EXPECT_EQ(TraceChannelColor(11), QColor(Qt::white));
}

}  // namespace
