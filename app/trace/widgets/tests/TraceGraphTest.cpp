// A trace screen as a widget rendered at a fixed size: its channel buttons, the scale,
// the search for the sample at the left edge, the end of a curve at a negative time,
// data that is no table, terminal rows of both words, the cursor readouts' texts and
// places, and its stored properties.
#include "app/core/Language.h"
#include "app/core/ReferenceData.h"
#include "app/core/Settings.h"
#include "app/trace/widgets/TraceGraph.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The plot area: 600 x 300 pixels; a division is 50 pixels (750 twips) of 10 ms and
// the axis line 40 pixels (600 twips) in.
constexpr int kPlotW = 600;
constexpr int kPlotH = 300;
const QColor kYellow(255, 255, 0);

// Samples every 10 ms: channel 1 at 0.5 (30 Hz), channel 2 the input word with bit 2
// set from 20 to 40 ms, channel 3 the output word with bit 1 set from 30 ms on,
// channel 4 at -0.25, the rest unused.
TraceTable Ratios(int samples = 12)
{
    TraceTable rows(static_cast<std::size_t>(samples) + 1, TraceValueRow{});
    rows[0] = {1, 1, 15, 16, 2, 9999, 9999, 9999, 9999, 9999, 9999};
    for (int s = 1; s <= samples; ++s) {
        auto& r = rows[static_cast<std::size_t>(s)];
        r[0] = static_cast<float>((s - 1) * 10);
        r[1] = 0.5f;
        r[2] = s >= 3 && s <= 5 ? 4.0f : 0.0f;
        r[3] = s >= 4 ? 3.0f : 1.0f;
        r[4] = -0.25f;
    }
    return rows;
}

TraceTable Values()
{
    TraceTable rows = Ratios();
    for (std::size_t s = 1; s < rows.size(); ++s) {
        rows[s][1] = 30.0f + static_cast<float>(s);
    }
    return rows;
}

SharedTraceTable Shared(TraceTable table)
{
    return std::make_shared<const TraceTable>(std::move(table));
}

class TraceGraphTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Settings().LanguageBase = kLanguageEnglish;
        References().TraceInputTable = {{1, QStringLiteral("STF"), 0}, {4, QStringLiteral("RH"), 0},
                                        {4, QStringLiteral("RH 37"), 37}};
        References().TraceOutputTable = {{2, QStringLiteral("FU"), 0}};
        graph.resize(2000 / 15 + kPlotW, kPlotH);
        graph.show();
        graph.SetNo(2);
        graph.SetLeftMargin(600.0f);
        graph.SetAxisDiv(750.0f);
        graph.SetTimeDiv(10);
        graph.SetCursorA(0);
        graph.SetCursorB(0);
        graph.SetTraceValue(Shared(Values()));
        graph.SetTraceUnit(TraceUnits{{QString(), QStringLiteral("Hz")}});
        graph.SetTraceData(Shared(Ratios()));
    }
    void TearDown() override
    {
        References().TraceInputTable.clear();
        References().TraceOutputTable.clear();
    }
    QImage Plot() { return graph.PlotArea().grab().toImage(); }
    // Yellow anywhere in column x between rows y0 and y1.
    bool YellowIn(const QImage& image, int x, int y0, int y1)
    {
        for (int y = std::max(0, y0); y <= std::min(image.height() - 1, y1); ++y) {
            if (image.pixelColor(x, y) == kYellow) {
                return true;
            }
        }
        return false;
    }

    TraceGraph graph;
};

TEST_F(TraceGraphTest, OnlyAnalogChannelsInUseGetEnabledButtonsInTheHiddenState)
{
    for (int c = 1; c <= 10; ++c) {
        EXPECT_EQ(graph.ChannelButton(c).isEnabled(), c == 1 || c == 4) << c;
        EXPECT_FALSE(graph.ChannelShown(c)) << c;
    }
    graph.ChannelButton(1).click();
    EXPECT_TRUE(graph.ChannelShown(1));
    graph.SetTraceData(Shared(Ratios()));
    EXPECT_TRUE(graph.ChannelShown(1)) << "an enabled button keeps its state";
    EXPECT_EQ(graph.Title().text(), QStringLiteral("Screen 2"));
}

TEST_F(TraceGraphTest, RendersAtFixedSizeWithTheScaleAndTheClamps)
{
    ASSERT_EQ(graph.PlotArea().width(), kPlotW);
    graph.ChannelButton(1).click();
    QImage image = Plot();
    // 0.5 at 100 % lies a quarter down; the curve starts at the axis line.
    EXPECT_TRUE(YellowIn(image, 200, 74, 76));
    EXPECT_FALSE(YellowIn(image, 200, 0, 70));
    graph.ScaleList().setCurrentIndex(graph.ScaleList().findData(50));
    image = Plot();
    EXPECT_TRUE(YellowIn(image, 200, 0, 1)) << "0.5 at 50 % lies on the top edge";
    EXPECT_FALSE(YellowIn(image, 200, 5, kPlotH - 1));
    EXPECT_EQ(graph.ScaleList().currentText(), QStringLiteral(" 50%"));
}

TEST_F(TraceGraphTest, APlotStartsAtTheLastSampleAtOrBeforeTheLeftEdge)
{
    graph.ChannelButton(1).click();
    // The view starts at 100 ms: the left edge is at 92 ms, so the curve starts at the
    // 90 ms sample, left of the plot, and reaches the left edge.
    graph.SetTimeStart(100);
    EXPECT_TRUE(YellowIn(Plot(), 1, 74, 76));
    // A view past the last sample draws nothing.
    graph.SetTimeStart(200);
    EXPECT_FALSE(YellowIn(Plot(), 300, 0, kPlotH - 1));
}

TEST_F(TraceGraphTest, ANegativeSampleTimeEndsTheCurve)
{
    graph.ChannelButton(1).click();
    EXPECT_TRUE(YellowIn(Plot(), 400, 74, 76)) << "the 70 and 80 ms samples";
    TraceTable ratios = Ratios();
    ratios[7][0] = -1.0f;  // the 60 ms sample
    graph.SetTraceData(Shared(ratios));
    const QImage image = Plot();
    EXPECT_TRUE(YellowIn(image, 200, 74, 76));
    EXPECT_FALSE(YellowIn(image, 400, 0, kPlotH - 1));
}

TEST_F(TraceGraphTest, DataThatIsNoTableDrawsNothingAndLeavesTheButtons)
{
    graph.ChannelButton(1).click();
    graph.SetTraceData(nullptr);
    const QImage image = Plot();
    for (const int x : {100, 200, 400}) {
        EXPECT_FALSE(YellowIn(image, x, 0, kPlotH - 1)) << x;
    }
    for (int c = 1; c <= 10; ++c) {
        EXPECT_EQ(graph.ChannelButton(c).isEnabled(), c == 1 || c == 4) << c;
    }
    EXPECT_TRUE(graph.ChannelShown(1));
}

TEST_F(TraceGraphTest, TerminalRowsDrawTheBitsOfEitherWord)
{
    ASSERT_EQ(graph.TerminalSelector(0).count(), 4);  // No Data, STF, RH, FU
    EXPECT_EQ(graph.TerminalSelector(0).itemText(2), QStringLiteral("RH"));
    EXPECT_EQ(graph.TerminalSelector(0).itemData(3).toInt(), 0x8002) << "an output bit carries bit 15";
    graph.SwitchPage();
    graph.TerminalSelector(0).setCurrentIndex(3);  // FU: high from 30 ms
    graph.TerminalSelector(1).setCurrentIndex(2);  // RH: high from 20 to 40 ms
    const QImage image = Plot();
    const int q = kPlotH / 4;
    const int high0 = static_cast<int>(0.3 * q);
    const int low0 = static_cast<int>(0.7 * q);
    // x of t = 40 + t * 5 pixels.
    EXPECT_TRUE(YellowIn(image, 40 + 75, low0 - 1, low0 + 1)) << "15 ms: FU low";
    EXPECT_FALSE(YellowIn(image, 40 + 75, high0 - 1, high0 + 1));
    EXPECT_TRUE(YellowIn(image, 40 + 110, low0 - 1, low0 + 1)) << "22 ms: FU still low";
    EXPECT_TRUE(YellowIn(image, 40 + 170, high0 - 1, high0 + 1)) << "34 ms: FU high";
    const int high1 = q + static_cast<int>(0.3 * q);
    const int low1 = q + static_cast<int>(0.7 * q);
    EXPECT_TRUE(YellowIn(image, 40 + 120, high1 - 1, high1 + 1)) << "24 ms: RH high";
    EXPECT_TRUE(YellowIn(image, 40 + 260, low1 - 1, low1 + 1)) << "52 ms: RH low again";
    EXPECT_FALSE(graph.ReadoutSelector().isVisible() && graph.TerminalPage());
}

TEST_F(TraceGraphTest, ReadoutsShowTheValueBesideTheirCursor)
{
    graph.ChannelButton(1).click();
    graph.ReadoutSelector().setCurrentIndex(1);  // CH1
    graph.SetCursorA(25);                         // sample 3 at 20 ms
    graph.SetCursorB(108);                        // sample 11 at 100 ms, near the right edge
    QLabel& a = graph.Readout(0);
    QLabel& b = graph.Readout(1);
    ASSERT_TRUE(a.isVisible());
    EXPECT_EQ(a.text(), QStringLiteral("33Hz"));
    EXPECT_EQ(a.x(), 40 + 125 + 2) << "right of the line";
    EXPECT_EQ(a.y(), 75 - a.height() / 2) << "centred on the value";
    ASSERT_TRUE(b.isVisible());
    EXPECT_EQ(b.text(), QStringLiteral("41Hz"));
    EXPECT_EQ(b.x(), 40 + 540 - b.width() - 2) << "left of the line at the right edge";
    graph.SetCursorB(500);
    EXPECT_FALSE(b.isVisible()) << "no sample after the cursor";
    graph.ReadoutSelector().setCurrentIndex(0);
    EXPECT_FALSE(a.isVisible());
    EXPECT_FALSE(b.isVisible());
    graph.ReadoutSelector().setCurrentIndex(2);  // CH2 is the input word
    graph.SetCursorB(25);
    EXPECT_FALSE(b.isVisible());
}

TEST_F(TraceGraphTest, StoredPropertiesComeBackAsSaved)
{
    graph.SetTimeStart(120);
    graph.SetCursorA(130);
    graph.SetColorB(0x00FF00);
    graph.SetTrigger(50);
    graph.SetMachineCode(37);
    const PropertyBag bag = SaveTraceGraphProperties(graph.Properties());
    TraceGraph other;
    other.LoadProperties(LoadTraceGraphProperties(bag));
    EXPECT_EQ(other.Properties(), graph.Properties());
    EXPECT_EQ(other.Properties().TimeDiv, 10);
    EXPECT_EQ(graph.TerminalSelector(0).itemText(2), QStringLiteral("RH 37")) << "named for the series";
}

}  // namespace
