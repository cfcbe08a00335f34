// Going ONLINE and OFFLINE against simulated drives: every configured station is
// prepared (a parameter clear needing the released level then succeeds), silent
// stations are reported together and left out of polling, the first refusal is
// reported once, a cancel between stations leaves the program OFFLINE with no line
// (the station whose request it came within not reported),
// and a port with no device gives message 1000 and changes nothing.
#include "app/link/testsupport/LinkDrive.h"
#include "app/link/testsupport/RequestsATurn.h"
#include "app/link/testsupport/WindowlessPollingHost.h"

#include "app/core/StringTable.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/link/LineControlSequence.h"
#include "app/link/LinkSession.h"
#include "app/link/ParameterProcedures.h"
#include "app/link/PollingService.h"
#include "platform/testsupport/ScopedEnv.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

class RecordingHost : public LineControlHost {
public:
    void BeginProgress(int stations) override
    {
        begun.push_back(stations);
        calls.push_back(SteadyMicroseconds());
    }
    bool StationProgress(int done, int station) override
    {
        prepared.push_back(station);
        if (inside) {
            inside();
        }
        Note();
        return done != cancelBefore;
    }
    bool BetweenRequests() override
    {
        Note();
        return true;
    }
    void EndProgress() override
    {
        Note();
        ++ended;
    }
    void ApplyLineState(bool online) override { applied.push_back(online); }

    int cancelBefore = -1;  // the count of finished stations at which the user cancels
    std::function<void()> inside;
    std::vector<int> begun;
    std::vector<int> prepared;
    int ended = 0;
    std::vector<bool> applied;
    // When the sequence called its host (the window lets events through at each), on
    // the steady clock.
    std::vector<std::int64_t> calls;

private:
    void Note() { calls.push_back(SteadyMicroseconds()); }
};

class LineSequenceDrive : public LinkDrive {
protected:
    void SetUp() override
    {
        LinkDrive::SetUp();
        // Silent stations cost little, and an answering one a busy machine holds up
        // still answers in time.
        CommSettings settings = GetCommSettings();
        settings.TimeOut = 500;
        ReplaceCommSettings(settings);
        InstallPolling(std::make_unique<WindowlessHost>());
    }

    BoxRecorder boxes_;
    RecordingHost host_;
    LineControlSequence sequence_{host_};
};

TEST_F(LineSequenceDrive, OnlinePreparesEveryStationAndOfflineKeepsTheLineOpen)
{
    Configure({0, 1, 2});
    const LineSwitchReport online = sequence_.Switch();
    EXPECT_EQ(online.outcome, LineSwitchOutcome::Online);
    EXPECT_EQ(LinkSession().OnlineFlag, -1);
    EXPECT_EQ(host_.begun, std::vector<int>{3});
    EXPECT_EQ(host_.prepared, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(host_.ended, 1);
    EXPECT_EQ(host_.applied, std::vector<bool>{true});
    EXPECT_TRUE(boxes_.boxes.empty());
    EXPECT_FALSE(sequence_.Running());
    for (int station : {0, 1, 2}) {
        EXPECT_EQ(ClearParameters(station, 0), 0u) << station;
    }

    const LineSwitchReport offline = sequence_.Switch();
    EXPECT_EQ(offline.outcome, LineSwitchOutcome::Offline);
    EXPECT_EQ(LinkSession().OnlineFlag, 0);
    EXPECT_EQ(host_.applied, (std::vector<bool>{true, false}));
    EXPECT_NE(Automation(), nullptr);
    EXPECT_EQ(host_.begun.size(), 1u);
}

TEST_F(LineSequenceDrive, ASilentStationIsReportedAndLeftOutAndOnlineCompletes)
{
    Configure({0, 1, 2, 3});
    const LineSwitchReport report = sequence_.Switch();
    EXPECT_EQ(report.outcome, LineSwitchOutcome::Online);
    EXPECT_EQ(report.silentStations, std::vector<int>{3});
    EXPECT_EQ(report.refusingStation, -1);
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_EQ(boxes_.boxes[0].helpContext, 4001);
    EXPECT_TRUE(boxes_.boxes[0].message.startsWith(LoadText(8) + QStringLiteral(":3\r\n")))
        << boxes_.boxes[0].message.toStdString();
    EXPECT_EQ(GetStationExcluded(3), -1);
    EXPECT_EQ(GetStationExcluded(2), 0);
    EXPECT_EQ(ClearParameters(2, 0), 0u);
}

// A station 0.9 s late and one that stays silent: each holds the program one request
// at a time, the silent one is asked once, and the late one is prepared.
TEST_F(LineSequenceDrive, EachRequestHoldsTheProgramOneTimeOutAtMostAndASilentStationIsAskedOnce)
{
    CommSettings settings = GetCommSettings();
    settings.TimeOut = 1200;
    ReplaceCommSettings(settings);
    Configure({0, 1, 2});
    ASSERT_EQ(drive_->Command("fault 1 late 900").rfind("ok", 0), 0u);
    ASSERT_EQ(drive_->Command("fault 2 noreply").rfind("ok", 0), 0u);
    ASSERT_EQ(drive_->Command("traffic reset").rfind("ok", 0), 0u);
    const LineSwitchReport report = sequence_.Switch();
    EXPECT_EQ(report.outcome, LineSwitchOutcome::Online);
    EXPECT_EQ(report.silentStations, std::vector<int>{2});
    EXPECT_EQ(report.refusingStation, -1);
    EXPECT_EQ(AskedOf(2), 1);
    EXPECT_EQ(AskedOf(1), 3);
    EXPECT_EQ(MostBetweenMarks(host_.calls, drive_->FaultedTimes(std::vector<int>{1, 2})), 1) << "requests to a slow station between two calls to the window";
    ASSERT_EQ(drive_->Command("fault 1 none").rfind("ok", 0), 0u);
    EXPECT_EQ(ClearParameters(1, 0), 0u);
}

TEST_F(LineSequenceDrive, TheFirstRefusingStationIsReportedOnceAndOnlineContinues)
{
    Configure({0, 1, 2});
    ASSERT_EQ(drive_->Command("fault 1 nak 4").rfind("ok", 0), 0u);
    ASSERT_EQ(drive_->Command("fault 2 nak 4").rfind("ok", 0), 0u);
    const LineSwitchReport report = sequence_.Switch();
    EXPECT_EQ(report.outcome, LineSwitchOutcome::Online);
    EXPECT_TRUE(report.silentStations.empty());
    EXPECT_EQ(report.refusingStation, 1);
    EXPECT_NE(report.refusal, 0u);
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_EQ(boxes_.boxes[0].title, LoadText(1201));
    EXPECT_TRUE(boxes_.boxes[0].message.startsWith(LoadText(8) + QStringLiteral(" : 1\r\n")));
    EXPECT_EQ(GetStationExcluded(1), 0);
    EXPECT_EQ(ClearParameters(0, 0), 0u);
}

TEST_F(LineSequenceDrive, ACancelBetweenStationsLeavesTheProgramOfflineWithNoLine)
{
    std::vector<int> all(32);
    std::iota(all.begin(), all.end(), 0);
    Configure(all);
    // Stations 0 to 2 answer, 3 to 6 stay silent; the Cancel taken after station 6's
    // request came while it was out.
    host_.cancelBefore = 7;
    const LineSwitchReport report = sequence_.Switch();
    EXPECT_EQ(report.outcome, LineSwitchOutcome::Cancelled);
    EXPECT_EQ(report.silentStations, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(host_.prepared.size(), 8u);
    EXPECT_EQ(host_.ended, 1);
    EXPECT_TRUE(host_.applied.empty());
    EXPECT_EQ(LinkSession().OnlineFlag, 0);
    EXPECT_EQ(Automation(), nullptr);
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_TRUE(boxes_.boxes[0].message.startsWith(LoadText(8) + QStringLiteral(":3, 4, 5\r\n")))
        << boxes_.boxes[0].message.toStdString();
}

// Station 1 silent, the Cancel taken right after its request (it came while the request
// was out): OFFLINE, and no box for the station, which the sequence did not get past.
TEST_F(LineSequenceDrive, ACancelTakenRightAfterASilentStationsRequestBringsNoBoxForIt)
{
    Configure({0, 1, 2});
    ASSERT_EQ(drive_->Command("fault 1 noreply").rfind("ok", 0), 0u);
    ASSERT_EQ(drive_->Command("traffic reset").rfind("ok", 0), 0u);
    host_.cancelBefore = 2;
    const LineSwitchReport report = sequence_.Switch();
    EXPECT_EQ(report.outcome, LineSwitchOutcome::Cancelled);
    EXPECT_TRUE(report.silentStations.empty());
    EXPECT_EQ(report.refusingStation, -1);
    EXPECT_TRUE(boxes_.boxes.empty());
    EXPECT_EQ(AskedOf(1), 1);
    EXPECT_EQ(AskedOf(2), 0);
    EXPECT_EQ(LinkSession().OnlineFlag, 0);
}

TEST_F(LineSequenceDrive, APortWithNoDeviceGivesMessage1000AndChangesNothing)
{
    Configure({0, 1, 2});
    ScopedEnv env;
    env.Set("KELDARE_PORT1", "/dev/keldare-no-such-port");
    const LineSwitchReport report = sequence_.Switch();
    EXPECT_EQ(report.outcome, LineSwitchOutcome::OpenFailed);
    EXPECT_NE(report.openResult, 0u);
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_EQ(boxes_.boxes[0].title, LoadText(100));
    EXPECT_TRUE(host_.prepared.empty());
    EXPECT_TRUE(host_.applied.empty());
    EXPECT_EQ(host_.ended, 1);
    EXPECT_EQ(LinkSession().OnlineFlag, 0);
    EXPECT_EQ(Automation(), nullptr);
}

TEST_F(LineSequenceDrive, ASwitchAskedForBetweenStationsDoesNothing)
{
    Configure({0, 1});
    std::vector<LineSwitchOutcome> nested;
    host_.inside = [&] { nested.push_back(sequence_.Switch().outcome); };
    EXPECT_EQ(sequence_.Switch().outcome, LineSwitchOutcome::Online);
    EXPECT_EQ(nested, (std::vector<LineSwitchOutcome>{LineSwitchOutcome::Busy, LineSwitchOutcome::Busy}));
    EXPECT_EQ(host_.applied, std::vector<bool>{true});
}

}  // namespace
