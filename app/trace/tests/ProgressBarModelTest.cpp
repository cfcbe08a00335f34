/*
 * Checks the progress bar model's arithmetic and its stored properties without a widget. The first
 * test runs ranges and values through the percent text and a bar 200 wide, then sets a percentage.
 * The second writes a model to a property store and reads it into a fresh one.
 */
#include "app/trace/ProgressBarModel.h"

#include <gtest/gtest.h>

namespace {

// The percentage is the value over the span, without taking Min off: 5 in 10 to 20 gives 50%. An
// empty span gives 0%, and results are held within 0 and 100.
TEST(ProgressBarModelTest, PercentTextAndBar)
{
    const struct {
        double min, max, value;
        const char* text;
        int bar;  // of 200
    } rows[] = {
        {0, 255, 128, "50%", 100}, {0, 4, 4, "100%", 200},  {0, 4, 5, "100%", 200}, {7, 7, 3, "0%", 0},
        {0, 100, -3, "0%", 0},     {10, 20, 5, "50%", 100}, {0, 100, 0, "0%", 0},   {0, 3960, 1, "0%", 0},
    };
    for (const auto& row : rows) {
        ProgressBarModel m;
        m.Min = row.min;
        m.Max = row.max;
        m.Value = row.value;
        EXPECT_EQ(m.Text().toStdString(), row.text) << row.min << " " << row.max << " " << row.value;
        EXPECT_EQ(m.BarWidth(200), row.bar) << row.min << " " << row.max << " " << row.value;
    }
    ProgressBarModel m;
    m.Min = 10;
    m.Max = 20;
    m.Value = 5;
    EXPECT_DOUBLE_EQ(m.Percent(), 50.0);
    // 30% of the span of 10 is 3, stored without adding Min.
    m.SetPercent(30);
    EXPECT_DOUBLE_EQ(m.Value, 3.0);
}

TEST(ProgressBarModelTest, PropertiesStoreOnlyWhatDiffersFromTheDefaults)
{
    ProgressBarModel m;
    ControlProperties store;
    m.Write(store);
    EXPECT_TRUE(store.empty());
    m.ForeColor = 0xFF0000;
    m.BackColor = 0x00FFFF;
    m.Max = 3960;
    m.Write(store);
    EXPECT_EQ(store.size(), 3u);
    // Min and Value were not stored, so they must keep their defaults.
    ProgressBarModel read;
    read.Read(store);
    EXPECT_EQ(read.ForeColor, 0xFF0000u);
    EXPECT_EQ(read.BackColor, 0x00FFFFu);
    EXPECT_EQ(read.Max, 3960.0);
    EXPECT_EQ(read.Min, 0.0);
    EXPECT_EQ(read.Value, 0.0);
}

}  // namespace
