// The cyclic status polling against three simulated stations, one of which falls
// silent: it is asked one attempt a poll, reported once with system message 2001 and
// then left out. A line whose far end is gone is reported once and its stations left
// out.
#include "app/link/testsupport/LinkDrive.h"
#include "app/link/testsupport/RunsClock.h"
#include "app/link/testsupport/WindowlessPollingHost.h"

#include "app/core/StringTable.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/link/CommLine.h"
#include "app/link/LinkSession.h"
#include "app/link/OperationProcedures.h"
#include "app/link/ParameterProcedures.h"
#include "app/link/PeriodicReads.h"
#include "app/link/StatusPoller.h"

#include <functional>
#include <vector>

namespace {

class PollingDrive : public LinkDrive {
protected:
    void SetUp() override
    {
        LinkDrive::SetUp();
        Configure({0, 1, 2});
        SystemData().CurrentStation = 0;
        Open();
        LinkSession().OnlineFlag = -1;
    }
};

TEST_F(PollingDrive, ASilentStationIsReportedOnceAndLeftOut)
{
    BoxRecorder boxes;
    WindowlessHost host;
    StatusPoller poller(host);
    poller.ResetPolling();
    RunsClock clock;
    ASSERT_EQ(drive_->Command("fault 2 noreply").rfind("ok", 0), 0u);

    // Station 2 is polled every third tick, one attempt a poll: the box comes after
    // its fourth missed attempt.
    for (int tick = 0; tick < 15 && boxes.boxes.empty(); ++tick) {
        clock.PastSilentWait();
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

// Every poll asks a station one attempt: one lost reply costs one reply time-out and
// raises no box; a station that does not answer is asked again only after a wait, and
// its box comes once it missed as many attempts as a request makes, and one more.
TEST_F(PollingDrive, ASilentStationIsPolledOneAttemptAPollUntilItsBox)
{
    WindowlessHost host;
    StatusPoller poller(host);
    poller.ResetPolling();
    RunsClock clock;
    const int attempts = RetryAttempts();
    ASSERT_GT(attempts, 1);
    ASSERT_EQ(drive_->Command("fault 2 noreply").rfind("ok", 0), 0u);
    ASSERT_EQ(drive_->Command("traffic reset").rfind("ok", 0), 0u);
    std::vector<long> receivedAtBox;
    SetMessageBoxPresenter([&](const MessageBoxRequest&) {
        receivedAtBox.push_back(ReceivedBy(2));
        return 1;
    });

    poller.PollStationStatus(2, false);
    const long onePoll = ReceivedBy(2);
    ASSERT_GT(onePoll, 0);
    poller.PollStationStatus(2, false);
    EXPECT_EQ(ReceivedBy(2), onePoll) << "asked again before its wait";
    for (int poll = 1; poll <= attempts; ++poll) {
        clock.PastSilentWait();
        poller.PollStationStatus(2, false);
        EXPECT_EQ(ReceivedBy(2), onePoll * (poll + 1));
    }
    clock.PastSilentWait();
    poller.PollStationStatus(2, false);
    ResetMessageBoxes();

    ASSERT_EQ(receivedAtBox.size(), 1u);
    EXPECT_EQ(receivedAtBox[0], onePoll * (attempts + 1));
    EXPECT_EQ(ReceivedBy(2), receivedAtBox[0]) << "the station was polled once it was left out";
    EXPECT_EQ(poller.GetStationExcluded(2), -1);
}

// A station that answers a request the user started (a parameter read, a stop) is no
// longer taken for silent: the next poll asks it at once.
TEST_F(PollingDrive, AnAnswerToAnotherRequestEndsTheWaitOfASilentStation)
{
    struct Request {
        const char* name;
        std::function<std::uint32_t()> send;
    };
    float value = 0;
    const std::vector<Request> requests = {
        {"parameter read", [&value] { return ReadParameter(2, 1, value); }},
        {"stop", [] { return SendRunCommand(2, 0); }},
    };
    WindowlessHost host;
    StatusPoller poller(host);
    RunsClock clock;
    for (const Request& request : requests) {
        poller.ResetPolling();
        ASSERT_EQ(drive_->Command("fault 2 noreply").rfind("ok", 0), 0u);
        poller.PollStationStatus(2, false);
        ASSERT_TRUE(PeriodicReads().Silent(2)) << request.name;
        ASSERT_EQ(drive_->Command("fault 2 none").rfind("ok", 0), 0u);
        ASSERT_EQ(request.send(), kResultOk) << request.name;
        EXPECT_FALSE(PeriodicReads().Silent(2)) << request.name;
        ASSERT_EQ(drive_->Command("traffic reset").rfind("ok", 0), 0u);
        poller.PollStationStatus(2, false);
        EXPECT_GT(ReceivedBy(2), 0) << request.name << ": the station waited after it answered";
        EXPECT_GE(poller.PolledMode(2), 0) << request.name;
    }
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

TEST_F(PollingDrive, APortThatVanishesIsReportedOnceAndItsStationsLeftOut)
{
    BoxRecorder boxes;
    WindowlessHost host;
    StatusPoller poller(host);
    poller.ResetPolling();
    poller.PollTick();
    ASSERT_TRUE(boxes.boxes.empty());

    drive_.reset();  // the simulated drives end and their pseudo-terminal closes
    for (int tick = 0; tick < 9; ++tick) {
        poller.PollTick();
    }
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, LoadText(1201));
    EXPECT_TRUE(boxes.boxes[0].message.contains(QStringLiteral("(2002)"))) << boxes.boxes[0].message.toStdString();
    for (int station : {0, 1, 2}) {
        EXPECT_EQ(poller.GetStationExcluded(station), -1) << station;
    }
    EXPECT_EQ(host.captions.back(), QStringLiteral("No Node"));
}

}  // namespace
