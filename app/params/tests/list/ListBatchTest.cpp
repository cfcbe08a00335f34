// Which parameters a batch takes in the station's polled operation mode: a "MODE"
// condition that must hold takes its parameter only in that mode, one that must not
// hold in every other mode; without polling every parameter is taken.
#include "app/params/ListBatch.h"
#include "app/link/PollingService.h"
#include "app/params/testsupport/FakePollingHost.h"
#include "app/params/testsupport/ListModel.h"

#include <gtest/gtest.h>

namespace {

TEST(ListBatch, ModeConditionsFollowThePolledMode)
{
    ListModelFixture model;
    model.Configure({
        "0,1,1001,Maximum frequency,Hz,0.01,-1,-1,120,1,0,1,0,120",
        "1,79,1079,Operation mode selection,,1,-1,-1,0,1,0,1,0,8,MODE,0,2",
        "1,80,1080,Motor capacity,kW,0.01,-1,-1,9999,1,0,1,0,9999,MODE,1,1",
    });
    const int d1 = FindParamDefPosition(1);
    const int d79 = FindParamDefPosition(79);
    const int d80 = FindParamDefPosition(80);
    EXPECT_TRUE(TakenInPolledMode(d79));
    struct Case {
        int mode;
        bool pr79;
        bool pr80;
    };
    for (const Case c : {Case{0, true, false}, Case{1, true, true}, Case{2, false, false}}) {
        InstallPolling(std::make_unique<FakePollingHost>(c.mode));
        Polling()->PollStationStatus(0, false);
        EXPECT_TRUE(TakenInPolledMode(d1)) << c.mode;
        EXPECT_EQ(TakenInPolledMode(d79), c.pr79) << c.mode;
        EXPECT_EQ(TakenInPolledMode(d80), c.pr80) << c.mode;
    }
    InstallPolling(nullptr);
}

}  // namespace
