/*
 * Checks the table of trace parameters Pr.520 to 536: reading and writing through limits, lookup
 * by number, and the channel view of its first ten rows. Most tests build a private table with
 * Fresh, change rows through the setters or directly, and read back through the getters. The last
 * test works on the shared trace state instead, so it resets that state before and after.
 */
#include "app/trace/TraceParamTable.h"
#include "app/trace/TraceState.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Gives each test its own initialised table, so no write carries over into another test.
TraceParamTable Fresh()
{
    TraceParamTable table;
    InitTraceParamTable(table);
    return table;
}

// Before anything is stored, limited rows read as their lower limit, such as 1 for Pr.530 and 600
// for Pr.534, while a source row reads -1. The factory defaults are kept apart from the values:
// Pr.531 reads 1 although its default is 3.
TEST(TraceParamTableTest, AFreshTableReadsThroughItsLimits)
{
    const TraceParamTable t = Fresh();
    ASSERT_EQ(t.size(), 17u);
    EXPECT_EQ(t.front().PrNo, 520);
    EXPECT_EQ(t.back().PrNo, 536);
    EXPECT_EQ(GetTraceParam(530, t), 1.0f);
    EXPECT_EQ(GetTraceParam(531, t), 1.0f);
    EXPECT_EQ(GetTraceChannelCount(t), 10);
    EXPECT_EQ(GetTraceParam(534, t), 600.0f);
    EXPECT_EQ(GetTraceParam(536, t), 0.0f);
    EXPECT_EQ(GetTraceParam(520, t), -1.0f);
    EXPECT_EQ(GetTraceParamDefault(534, t), 1000.0f);
    EXPECT_EQ(GetTraceParamDefault(536, t), 80.0f);
    EXPECT_EQ(GetTraceParamDefault(531, t), 3.0f);
    EXPECT_FALSE(IsTraceParamAvailable(520, t));
}

// The value goes in by reference and comes back as stored, so a caller sees the clamp at once.
// Pr.530 keeps to 1 to 9998 and Pr.534 stops at 1400, NaN becomes the lower limit 0 for Pr.536,
// and Pr.520 and 535 take the given numbers unchanged.
TEST(TraceParamTableTest, SetClampsTheValueAndWritesItBack)
{
    TraceParamTable t = Fresh();
    const struct {
        int pr;
        float given;
        float stored;
    } rows[] = {{530, 0.0f, 1.0f}, {530, 12000.0f, 9998.0f}, {520, -5.5f, -5.5f}, {520, 123456.0f, 123456.0f},
                {534, 1500.0f, 1400.0f}, {536, NAN, 0.0f}, {535, 7.0f, 7.0f}};
    for (const auto& row : rows) {
        float v = row.given;
        EXPECT_EQ(SetTraceParam(row.pr, t, v), row.stored) << row.pr << " " << row.given;
        EXPECT_EQ(v, row.stored);
        EXPECT_EQ(GetTraceParam(row.pr, t), row.stored);
    }
}

// An unknown number answers -1 and leaves both the caller's variable and the rows untouched. An
// unset source row also reads -1, so that result alone does not prove that a row is absent.
TEST(TraceParamTableTest, ANumberWithoutARowChangesNothing)
{
    TraceParamTable t = Fresh();
    const TraceParamTable before = t;
    float v = 5.0f;
    EXPECT_EQ(SetTraceParam(537, t, v), -1.0f);
    EXPECT_EQ(v, 5.0f);
    EXPECT_EQ(GetTraceParam(537, t), -1.0f);
    EXPECT_EQ(GetTraceParamDefault(519, t), -1.0f);
    ASSERT_EQ(t.size(), before.size());
    for (std::size_t k = 0; k < t.size(); ++k) {
        EXPECT_EQ(t[k].Value, before[k].Value);
    }
    EXPECT_EQ(GetTraceParamDefault(534, TraceParamTable()), -1.0f);
}

// Modes 1 to 4 give 10, 4, 2 and 1 channels. A stored 0 is read as 1 and a 7 as 4, but 2.5 lies
// inside the limits, matches no mode and gives 0 channels.
TEST(TraceParamTableTest, TheSamplingModeIsReadThroughTheClamp)
{
    const struct {
        float stored;
        int channels;
    } rows[] = {{0.0f, 10}, {1.0f, 10}, {2.0f, 4}, {3.0f, 2}, {4.0f, 1}, {5.0f, 1}, {7.0f, 1}, {2.5f, 0}};
    for (const auto& row : rows) {
        TraceParamTable t = Fresh();
        t[11].Value = row.stored;  // Pr.531 stored as it came
        EXPECT_EQ(GetTraceChannelCount(t), row.channels) << row.stored;
    }
}

// Channel n is row n - 1, so channel 3 is Pr.522. Outside 1 to 10 the getter answers -1 and the
// setter 0, and a channel is available only once its row has a model index.
TEST(TraceParamTableTest, ChannelsOneToTenAreTheSourceRows)
{
    TraceParamTable t = Fresh();
    EXPECT_EQ(SetChannelSource(3, t, 5.0f), 5.0f);
    EXPECT_EQ(t[2].Value, 5.0f);
    EXPECT_EQ(GetChannelSource(3, t), 5);
    t[9].Value = 2.5f;
    EXPECT_EQ(GetChannelSource(10, t), 2);  // half to even
    EXPECT_EQ(GetChannelSource(0, t), -1);
    EXPECT_EQ(GetChannelSource(11, t), -1);
    EXPECT_EQ(SetChannelSource(11, t, 5.0f), 0.0f);
    EXPECT_FALSE(IsChannelAvailable(1, t));
    t[0].ModelIndex = 4;
    EXPECT_TRUE(IsChannelAvailable(1, t));
    EXPECT_FALSE(IsChannelAvailable(0, t));
}

TEST(TraceParamTableTest, InitTraceCreatesTheThreeTablesAndTheReferences)
{
    ResetTraceState();
    // A station left from before must be forgotten, or a later unforced update would take it as
    // unchanged.
    TraceState().LastTraceStation = 4;
    TraceState().TraceStation.ModelCode = 37;
    TraceState().TraceStation.RatedCurrent = 16.5f;
    InitTrace();
    EXPECT_EQ(TraceState().LastTraceStation, -1);
    EXPECT_EQ(TraceParams().size(), 17u);
    EXPECT_EQ(TraceState().TraceDataInfo.Params.size(), 17u);
    EXPECT_EQ(TraceState().TraceWorkParams.size(), 17u);
    // The references come from the station data set above: 1500 for model code 37, the rated
    // current, and 150. Model code 85 starts from 60 instead.
    EXPECT_EQ(TraceState().TraceStation.Ref, (std::array<float, 3>{1500.0f, 16.5f, 150.0f}));
    TraceInfo other;
    other.ModelCode = 85;
    SetTraceReferenceDefaults(other);
    EXPECT_EQ(other.Ref[0], 60.0f);
    ResetTraceState();
}

}  // namespace
