// The cyclic status polling against three simulated stations, one of which falls
// silent: it is reported once with system message 2001 and then left out.
#include "LinkDrive.h"

#include "BoxRecorder.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/DrivePollingHost.h"
#include "app/link/OnlineState.h"
#include "app/link/StatusPoller.h"

namespace {

class WindowlessHost : public DrivePollingHost {
public:
    bool DispAlarmForm(int, QString&) override { return false; }
    void OpenAlarmWindow() override {}
    void SetModeCaption(const QString& text) override { captions.push_back(text); }
    void SetModeColour(ModeColour) override {}
    void SetTimerInterval(int) override {}
    void SetTimerEnabled(bool) override {}
    int TimerInterval() override { return 0; }
    bool TimerEnabled() override { return false; }

    std::vector<QString> captions;
};

class PollingDrive : public LinkDrive {
protected:
    void SetUp() override
    {
        LinkDrive::SetUp();
        Configure({0, 1, 2});
        SystemData().CurrentStation = 0;
        Open();
        OnlineFlag = -1;
    }
    void TearDown() override
    {
        OnlineFlag = 0;
        LinkDrive::TearDown();
    }
};

TEST_F(PollingDrive, ASilentStationIsReportedOnceAndLeftOut)
{
    BoxRecorder boxes;
    WindowlessHost host;
    StatusPoller poller(host);
    poller.ResetPolling();
    ASSERT_EQ(drive_->Command("fault 2 noreply").rfind("ok", 0), 0u);

    for (int tick = 0; tick < 9; ++tick) {
        poller.PollTick();
    }
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].helpContext, 4001);
    EXPECT_TRUE(boxes.boxes[0].message.contains(QStringLiteral("2")));
    EXPECT_EQ(poller.GetStationExcluded(2), -1);
    EXPECT_EQ(poller.GetStationExcluded(1), 0);
    EXPECT_EQ(poller.PolledMode(1), 0);
    ASSERT_FALSE(host.captions.empty());
    EXPECT_TRUE(host.captions.back().startsWith(QStringLiteral("EXT")));

    poller.ResetPolling();
    EXPECT_EQ(poller.GetStationExcluded(2), 0);
}

TEST_F(PollingDrive, TheShownStationsModeAndStatusReachTheLabel)
{
    WindowlessHost host;
    StatusPoller poller(host);
    ASSERT_EQ(drive_->Command("alarm 1 0").rfind("ok", 0), 0u);
    SystemData().CurrentStation = 1;
    poller.PollTick();
    ASSERT_FALSE(host.captions.empty());
    EXPECT_EQ(host.captions.back(), QStringLiteral("EXT "));
}

}  // namespace
