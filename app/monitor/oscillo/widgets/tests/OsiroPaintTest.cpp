// The plot areas painted into pictures: traces at their values, the clip, a gap for a
// missing sample, bit lanes with their edges, the trigger line once per area and only
// inside the view, and the scale bar.
#include "app/monitor/oscillo/OsiroView.h"
#include "app/monitor/oscillo/widgets/OsiroPaint.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QColor kTrigger(255, 0, 255);

// 400 samples across 400 pixels: sample x lies on pixel column x.
OsiroPaintView View(int start = 0)
{
    OsiroPaintView view;
    view.Start = start;
    view.Span = 400;
    view.TriggerColour = kTrigger;
    return view;
}

QImage Paint(QSize size, const std::function<void(QPainter&)>& paint)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    paint(painter);
    return image;
}

std::vector<int> RowsOf(const QImage& image, int x, const QColor& colour)
{
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(x, y) == colour) {
            rows.push_back(y);
        }
    }
    return rows;
}

int Count(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return n;
}

// Pixel columns holding the colour.
std::vector<int> ColumnsOf(const QImage& image, const QColor& colour)
{
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        if (!RowsOf(image, x, colour).empty()) {
            columns.push_back(x);
        }
    }
    return columns;
}

class OsiroPaintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (auto& channel : state.Channels) {
            channel.Samples.fill(0.0f);
        }
    }
    QImage Wave(const OsiroPaintView& view)
    {
        return Paint({400, 200}, [&](QPainter& p) { PaintWaveArea(p, {400, 200}, state, view); });
    }
    QImage Bits(const OsiroPaintView& view)
    {
        return Paint({400, 80}, [&](QPainter& p) { PaintBitArea(p, {400, 80}, state, view); });
    }
    OsiroState state;
};

TEST_F(OsiroPaintTest, ATraceLiesAtItsValueWithZeroOnTheLowestRow)
{
    state.Channels[0].Samples.fill(100.0f);
    state.Channels[1].Samples.fill(0.0f);
    OsiroPaintView view = View();
    view.Waves = {true, true, false, false};
    const QImage image = Wave(view);
    EXPECT_EQ(RowsOf(image, 150, ChannelColour(0)), std::vector<int>{99});
    EXPECT_EQ(RowsOf(image, 150, ChannelColour(1)), std::vector<int>{199});
    // The grid stays under the traces: the quarter lines and the black middle line.
    EXPECT_EQ(image.pixelColor(100, 50), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixelColor(199, 10), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(200, 10), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(300, 10), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white));
}

TEST_F(OsiroPaintTest, SamplesOutsideTheAreaAreClipped)
{
    OsiroPaintView view = View();
    view.Waves[0] = true;
    for (const float sample : {3.0f * 200.0f, -200.0f, 1e30f, -1e30f}) {
        SCOPED_TRACE(sample);
        state.Channels[0].Samples.fill(sample);
        EXPECT_EQ(Count(Wave(view), ChannelColour(0)), 0);
    }
    // Twice the full scale and above are drawn at twice the full scale: a step from 0 to
    // 3 x full scale rises as steeply as one to 2 x full scale.
    state.Channels[0].Samples.fill(0.0f);
    std::fill(state.Channels[0].Samples.begin() + 200, state.Channels[0].Samples.end(), 600.0f);
    const QImage three = Wave(view);
    std::fill(state.Channels[0].Samples.begin() + 200, state.Channels[0].Samples.end(), 400.0f);
    EXPECT_EQ(three, Wave(view));
    EXPECT_EQ(ClipWaveSample(600.0f, 200.0f), 400.0f);
}

TEST_F(OsiroPaintTest, AMissingSampleLeavesAGap)
{
    state.Channels[0].Samples.fill(100.0f);
    state.Channels[0].Samples[250] = kMissingSample;
    state.Channels[0].Samples[260] = kMissingSample;
    state.Channels[0].Samples[262] = kMissingSample;
    OsiroPaintView view = View();
    view.Waves[0] = true;
    const QImage image = Wave(view);
    EXPECT_FALSE(RowsOf(image, 249, ChannelColour(0)).empty());
    EXPECT_TRUE(RowsOf(image, 250, ChannelColour(0)).empty());
    EXPECT_FALSE(RowsOf(image, 251, ChannelColour(0)).empty());
    // A lone sample between two gaps is a dot.
    ASSERT_EQ(RowsOf(image, 261, ChannelColour(0)).size(), 1u);
    EXPECT_NEAR(RowsOf(image, 261, ChannelColour(0)).front(), 99, 1);
    EXPECT_TRUE(RowsOf(image, 260, ChannelColour(0)).empty());

    // A bit lane likewise.
    state.Channels[3].InputBit = 0;
    state.Channels[3].Samples[250] = kMissingSample;
    view.Bits[3] = true;
    const QImage bits = Bits(view);
    EXPECT_FALSE(RowsOf(bits, 240, ChannelColour(3)).empty());
    EXPECT_TRUE(RowsOf(bits, 250, ChannelColour(3)).empty());
    EXPECT_FALSE(RowsOf(bits, 252, ChannelColour(3)).empty());
}

TEST_F(OsiroPaintTest, ABitSetFromSample100OnStepsUpThere)
{
    std::fill(state.Channels[2].Samples.begin() + 100, state.Channels[2].Samples.end(), 1.0f);
    OsiroPaintView view = View();
    view.Bits[2] = true;
    const QImage image = Bits(view);
    // Lane 3 of four in 80 rows: clear at 290 (row 58), set at 210 (row 42).
    EXPECT_EQ(BitLaneLevels(2).Clear, 290.0);
    EXPECT_EQ(BitLaneLevels(2).Set, 210.0);
    EXPECT_EQ(RowsOf(image, 50, ChannelColour(2)), std::vector<int>{58});
    EXPECT_EQ(RowsOf(image, 150, ChannelColour(2)), std::vector<int>{42});
    EXPECT_EQ(RowsOf(image, 100, ChannelColour(2)).size(), 17u);
    // All clear: a straight line 10 units above the bottom of its lane.
    state.Channels[2].Samples.fill(0.0f);
    const QImage flat = Bits(view);
    for (const int x : {0, 133, 399}) {
        EXPECT_EQ(RowsOf(flat, x, ChannelColour(2)), std::vector<int>{58});
    }
}

TEST_F(OsiroPaintTest, TheTriggerLineStandsOncePerAreaInsideTheView)
{
    state.Channels[0].Samples.fill(100.0f);
    state.Channels[1].Samples.fill(50.0f);
    state.TrigerPoint = 300;
    OsiroPaintView view = View();
    view.Waves = {true, true, false, false};
    view.Bits = {false, false, true, false};
    EXPECT_EQ(ColumnsOf(Wave(view), kTrigger), std::vector<int>{300});
    EXPECT_EQ(ColumnsOf(Bits(view), kTrigger), std::vector<int>{300});
    // Over the whole height in the bit area, from 0 up in the wave area.
    EXPECT_GT(RowsOf(Bits(view), 300, kTrigger).size(), 20u);
    EXPECT_TRUE(RowsOf(Wave(view), 300, kTrigger).back() <= 199);

    // Outside the view, or in an area without a channel: none.
    state.TrigerPoint = 5000;
    EXPECT_TRUE(ColumnsOf(Wave(view), kTrigger).empty());
    EXPECT_TRUE(ColumnsOf(Bits(view), kTrigger).empty());
    state.TrigerPoint = 300;
    view.Bits = {};
    EXPECT_TRUE(ColumnsOf(Bits(view), kTrigger).empty());
    // A view starting later moves the line.
    EXPECT_EQ(ColumnsOf(Wave(View(100)), kTrigger), std::vector<int>{});
    OsiroPaintView later = View(100);
    later.Waves[0] = true;
    EXPECT_EQ(ColumnsOf(Wave(later), kTrigger), std::vector<int>{200});
}

TEST_F(OsiroPaintTest, NothingIsDrawnWhileNoChannelIsShown)
{
    state.Channels[0].Samples.fill(100.0f);
    const QImage image = Wave(View());
    for (int ch = 0; ch < kOsiroChannelCount; ++ch) {
        EXPECT_EQ(Count(image, ChannelColour(ch)), 0);
    }
}

TEST_F(OsiroPaintTest, TheScaleBarFillsUpToTheMiddleSample)
{
    OsiroPaintView view = View(-200);  // the middle line at sample 0
    view.Waves[1] = true;
    const auto bar = [&] {
        return Paint({20, 200}, [&](QPainter& p) { PaintScaleBar(p, {20, 200}, state, 1, view); });
    };
    state.Channels[1].Samples[0] = 50.0f;
    EXPECT_EQ(RowsOf(bar(), 5, ChannelColour(1)).size(), 50u);
    state.Channels[1].Samples[0] = 1000.0f;
    EXPECT_EQ(RowsOf(bar(), 5, ChannelColour(1)).size(), 200u);
    for (const float none : {-10.0f, kMissingSample}) {
        state.Channels[1].Samples[0] = none;
        EXPECT_EQ(Count(bar(), ChannelColour(1)), 0);
    }
    // The full scale it was drawn in, not the one set since.
    state.Channels[1].Samples[0] = 50.0f;
    view.FullScales[1] = 100.0f;
    EXPECT_EQ(RowsOf(bar(), 5, ChannelColour(1)).size(), 100u);
}

}  // namespace
