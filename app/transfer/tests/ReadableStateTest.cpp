// The read conditions of the current station follow its polled operation mode: a
// "MODE" condition that must hold makes its parameter readable only in that mode,
// one that must not hold in every other mode.
#include "app/link/PollingService.h"
#include "app/params/ParamRecord.h"
#include "app/params/testsupport/FakePollingHost.h"
#include "app/params/testsupport/ListModel.h"
#include "app/transfer/ParamReadable.h"

#include <gtest/gtest.h>

namespace {

TEST(ReadableState, ModeConditionsFollowThePolledMode)
{
    ListModelFixture model;
    model.Configure({
        "0,1,1001,Maximum frequency,Hz,0.01,-1,-1,120,1,0,1,0,120",
        "1,79,1079,Operation mode selection,,1,-1,-1,0,1,0,1,0,8,MODE,0,2",
        "1,80,1080,Motor capacity,kW,0.01,-1,-1,9999,1,0,1,0,9999,MODE,1,1",
    });
    const auto readable = [](int paramNo) {
        return ParamReadable(Params().ParamDefs.at(static_cast<std::size_t>(FindParamDefPosition(paramNo))),
                             CurrentReadableState());
    };
    EXPECT_TRUE(readable(79));
    struct Case {
        int mode;
        bool pr79;
        bool pr80;
    };
    for (const Case c : {Case{0, true, false}, Case{1, true, true}, Case{2, false, false}}) {
        InstallPolling(std::make_unique<FakePollingHost>(c.mode));
        Polling()->PollStationStatus(0, false);
        EXPECT_TRUE(readable(1)) << c.mode;
        EXPECT_EQ(readable(79), c.pr79) << c.mode;
        EXPECT_EQ(readable(80), c.pr80) << c.mode;
    }
    InstallPolling(nullptr);
}

}  // namespace
