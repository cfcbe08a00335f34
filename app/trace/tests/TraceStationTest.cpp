/*
 * Checks how the trace parameters are loaded for the current station. UpdateTraceStation works
 * only online, and only when forced or when the station has changed; it fills in the station data
 * and loads the rows. Each row takes its value from the PC copy, else from the drive, else from
 * the model's factory text, else from the built-in default. A fake drive logs its requests, so the
 * tests can tell which source was used. Trace state, link session and parameter definitions are
 * shared, so the fixture resets them around each test.
 */
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/link/LinkSession.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "app/params/StationParamAccess.h"
#include "app/params/testsupport/StationFixture.h"
#include "app/trace/TraceState.h"
#include "app/trace/TraceStation.h"

#include <gtest/gtest.h>

namespace {

// A series-37 model holding Pr.520 to 523, 531 and 851 with their factory settings.
const std::vector<std::string> kRecords = {
    "0,520,1520,Trace channel 1,,1,-1,-1,9999,0,0,1,0,9999", "0,521,1521,Trace channel 2,,1,-1,-1,9999,0,0,1,0,9999",
    "0,522,1522,Trace channel 3,,1,-1,-1,7,0,0,1,0,9999",    "0,523,1523,Trace channel 4,,1,-1,-1,8,0,0,1,0,9999",
    "0,531,1531,Sampling mode,,1,-1,-1,2,0,0,1,1,4",         "0,851,1851,Sensor,,1,-1,-1,12,0,0,1,0,9999",
};

// Starts each test online, with fresh tables and no station loaded yet.
class TraceStationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetTraceState();
        InitTrace();
        ResetLinkSession();
        LinkSession().OnlineFlag = -1;
    }
    void TearDown() override
    {
        ResetLinkSession();
        ResetTraceState();
        // The definitions are global, and one left behind would change the factory text seen by a
        // later test.
        Params().ParamDefs.clear();
        Params().ParamDefCount = 0;
    }
    void ConfigureP3()
    {
        // This model gives model code 37, capacity 3.7 and rated current 16.5, the figures the
        // tests compare with.
        station.Configure("VQP340.INE", ModelText("VQ-P340", "0025", "3.7", "16.5", kRecords), "VQ-P340", 3.7f);
    }
    // A drive answering `value(paramNo)` and failing from request `failFrom` on.
    TraceParamReader Drive(int failFrom = -1)
    {
        return [this, failFrom](int stationNo, int paramNo, float& value) -> std::uint32_t {
            requests.push_back(paramNo);
            EXPECT_EQ(stationNo, 0);
            // The request is logged before this check, so failFrom counts the successful answers:
            // with 2, the third request fails.
            if (failFrom >= 0 && static_cast<int>(requests.size()) > failFrom) {
                return 0x80010101;
            }
            // Pr.520 answers 20, Pr.521 answers 21 and so on, which tells a drive value from the
            // factory texts 9999, 7 and 8.
            value = static_cast<float>(paramNo - 500);
            return 0;
        };
    }

    StationFixture station;
    BoxRecorder boxes;
    std::vector<int> requests;
};

TEST_F(TraceStationTest, RowsTakeThePcCopyTheDriveTheFactoryTextOrTheDefault)
{
    ConfigureP3();
    LoadModelDefinitions();
    // Pr.521 now has a value in the PC copy, so it must be missing from the requests below.
    ASSERT_TRUE(SetStationParam(0, 521, 42.0f));
    UpdateTraceStation(-1, Drive());
    const TraceInfo& info = TraceState().TraceStation;
    EXPECT_EQ(info.Valid, -1);
    EXPECT_EQ(info.ModelCode, 37);
    EXPECT_EQ(info.Capacity, 3.7f);
    EXPECT_EQ(info.RatedCurrent, 16.5f);
    EXPECT_EQ(TraceState().LastTraceStation, 0);
    // Every row without a PC-copy value comes from the drive, which answers them all.
    EXPECT_EQ(requests, (std::vector<int>{520, 522, 523, 524, 525, 526, 527, 528, 529, 530, 531, 532, 533, 534, 535,
                                          536}));
    EXPECT_EQ(TraceParams()[0].ModelIndex, 0);
    EXPECT_EQ(TraceParams()[1].ModelIndex, 1);
    EXPECT_EQ(TraceParams()[1].Value, 42.0f);
    // Pr.524 is not in the model and gets no model index, yet its value is still asked from the
    // drive.
    EXPECT_EQ(TraceParams()[4].ModelIndex, -1);
    EXPECT_EQ(TraceParams()[0].Value, 20.0f);
    float present = 0.0f;
    ASSERT_TRUE(GetStationParam(0, 520, present));
    EXPECT_EQ(present, 20.0f);  // kept as the PC copy's present value
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(TraceStationTest, ADriveFailingOnTheThirdRowLeavesTheRestToTheModel)
{
    ConfigureP3();
    LoadModelDefinitions();
    TraceState().TraceStation.Valid = -1;  // as the refresh marks it before loading
    // After the failure no further request is made. Pr.522 and 523 fall back to the factory texts
    // 7 and 8, and Pr.530, which the model lacks, to its default 1. The result 0 and the cleared
    // Valid flag tell the caller that the drive did not answer everything.
    EXPECT_EQ(LoadTraceParams(Drive(2)), 0);
    EXPECT_EQ(requests, (std::vector<int>{520, 521, 522}));
    EXPECT_EQ(TraceParams()[0].Value, 20.0f);
    EXPECT_EQ(TraceParams()[1].Value, 21.0f);
    EXPECT_EQ(TraceParams()[2].Value, 7.0f);      // the factory text
    EXPECT_EQ(TraceParams()[3].Value, 8.0f);
    EXPECT_EQ(TraceParams()[11].Value, 2.0f);     // Pr.531 from the model
    EXPECT_EQ(TraceParams()[10].Value, 1.0f);     // Pr.530: not in the model, the default
    EXPECT_EQ(TraceParams()[16].Value, 80.0f);
    EXPECT_EQ(TraceState().TraceStation.Valid, 0);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(TraceStationTest, AStationWithoutAParameterCopyTakesEveryRowFromTheDrive)
{
    ConfigureP3();
    LoadModelDefinitions();
    // Without a PC copy there is nothing to look up or to keep values in, so all 17 rows are
    // requested and none gets a model index.
    SystemData().StationParams.clear();
    TraceState().TraceStation.Valid = -1;
    EXPECT_EQ(LoadTraceParams(Drive()), -1);
    EXPECT_EQ(requests.size(), TraceParams().size());
    EXPECT_EQ(TraceParams()[0].ModelIndex, -1);
    EXPECT_EQ(TraceParams()[0].Value, 20.0f);
}

TEST_F(TraceStationTest, AStationOfNoKnownSeriesKeepsTheTables)
{
    station.Configure("VQX.INE", ModelText("VQ-X100", "0001", "1.5", "8", kRecords), "VQ-X100", 1.5f);
    TraceParams()[0].Value = 123.0f;
    UpdateTraceStation(-1, Drive());
    EXPECT_EQ(TraceState().TraceStation.Valid, -1);
    EXPECT_EQ(TraceState().TraceStation.ModelCode, 0);
    EXPECT_EQ(TraceState().TraceStation.Capacity, 1.5f);
    // The station is not recorded as loaded, and the rows keep their old values because no request
    // is made for an unknown series.
    EXPECT_EQ(TraceState().LastTraceStation, -1);
    EXPECT_EQ(TraceParams()[0].Value, 123.0f);
    EXPECT_TRUE(requests.empty());
}

TEST_F(TraceStationTest, OnlyOnlineAndOnlyOnAChangeUnlessForced)
{
    ConfigureP3();
    LinkSession().OnlineFlag = 0;
    // Even a forced update does nothing while offline.
    UpdateTraceStation(-1, Drive());
    EXPECT_EQ(TraceState().TraceStation.Valid, 0);
    EXPECT_TRUE(requests.empty());
    LinkSession().OnlineFlag = -1;
    // Unforced, but the last station is still -1, so this counts as a change and loads. The next
    // call sees the same station and asks nothing.
    UpdateTraceStation(0, Drive());
    EXPECT_FALSE(requests.empty());
    requests.clear();
    UpdateTraceStation(0, Drive());
    EXPECT_TRUE(requests.empty());
    for (TraceParam& row : TraceParams()) {
        row.Value = -1.0f;
    }
    // Forcing loads again for the same station. Rows outside the model, such as Pr.524, have no
    // value in the PC copy, so the drive is asked again.
    UpdateTraceStation(-1, Drive());
    EXPECT_FALSE(requests.empty());
}

TEST_F(TraceStationTest, FactoryTextOfADefinitionElseTheDefault)
{
    // Without definitions only the trace table can answer, and Pr.851 has no row there, hence -1.
    // Once the model is loaded its factory text 12 is used, while Pr.536, absent from the model,
    // still gives its default 80.
    EXPECT_EQ(GetParamDataText(851), QStringLiteral("-1"));
    EXPECT_EQ(GetParamDataText(534), QStringLiteral("1000"));
    ConfigureP3();
    LoadModelDefinitions();
    EXPECT_EQ(GetParamDataText(851), QStringLiteral("12"));
    EXPECT_EQ(GetParamDataText(536), QStringLiteral("80"));
}

}  // namespace
