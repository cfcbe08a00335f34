/*
 * Checks how StatusPoller reads station modes through its host, shows them, and stops asking
 * stations that fail. Tests queue answers per station in a FakePollingHost, run single polls or
 * whole ticks, and then read what the host recorded: polls, caption, colour and boxes. Time comes
 * from a RunsClock moved by hand, because a station that missed an attempt is not asked again
 * until its silent wait has passed. Station lists and link settings are shared state, so the
 * fixtures clear them after each test. The last group uses the polling installed in the link
 * session instead of its own poller.
 */
#include "app/link/StatusPoller.h"
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/DriveRuns.h"
#include "app/link/LinkSession.h"
#include "app/link/PeriodicReads.h"
#include "app/link/ResultCodes.h"
#include "app/link/PollingService.h"
#include "app/link/testsupport/FakePollingHost.h"
#include "app/link/testsupport/RunsClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

// Neither a time-out nor a port failure: such an error leaves the count of failed polls as it is.
constexpr std::uint32_t kSumError = 0x80010003u;
// A request the drive refused with a NAK.
constexpr std::uint32_t kRefusedByDrive = 0x80010004u;

class StatusPollerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Settings().LanguageBase = kLanguageEnglish;
        BuildConstantTables();
        Configure({"00", "03", "05"}, 3);
        // One attempt a read: each time-out below is a failed poll.
        LinkSession().CommSettings.RetryCount = 1;
    }
    void TearDown() override
    {
        Configure({""}, 0);
        ResetLinkSession();
    }
    static void Configure(const QStringList& stations, int current)
    {
        SystemData().ConfiguredStations = stations;
        // A list whose first entry is empty counts as no stations at all. The list itself must
        // hold at least one entry, because front() is called on it.
        SystemData().ConfiguredCount = static_cast<std::int16_t>(stations.front().isEmpty() ? 0 : stations.size());
        SystemData().CurrentStation = current;
    }

    // Polls the station after the wait that follows a missed attempt.
    void Poll(int station, bool display)
    {
        clock.PastSilentWait();
        poller.PollStationStatus(station, display);
    }

    RunsClock clock;
    FakePollingHost host;
    StatusPoller poller{host};
};

TEST_F(StatusPollerTest, CurrentStationEveryTickOthersInTurn)
{
    std::vector<std::vector<int>> ticks;
    for (int i = 0; i < 4; ++i) {
        host.polls.clear();
        poller.PollTick();
        ticks.push_back(host.polls);
    }
    // The turn walks the list 0, 3, 5 one entry a tick beside the current station. On the second
    // tick it lands on 3, which has just been polled, so that tick makes one request; the fourth
    // tick begins the list again.
    const std::vector<std::vector<int>> expected = {{3, 0}, {3}, {3, 5}, {3, 0}};
    EXPECT_EQ(ticks, expected);
    EXPECT_EQ(host.caption, QStringLiteral("PU "));
}

// A poll the ticks' budget defers (its station answers slowly and the slow reads
// rest) is owed and made at a later tick, while the turn goes on: the other stations
// keep their turns however long the slow one waits, and the slow one is polled within
// the time a station that answers is read in (TickBudget::kAnswersWithin).
TEST_F(StatusPollerTest, ADeferredPollIsOwedWhileTheTurnGoesOn)
{
    // Station 0 answers slowly; its first poll takes so long that the slow reads would
    // rest for the rest of the test.
    struct SlowHost : FakePollingHost {
        explicit SlowHost(RunsClock& c) : clock(c) {}
        std::uint32_t ReadOperationMode(int station, ModeReading& reading) override
        {
            // Station 0 needs 15000 ms for its first poll and 900 for each later one; the others
            // need 10. The flag stays true until station 0 has been read, whatever is polled
            // before it.
            clock.now += station != 0 ? 10 : first ? 15000 : 900;
            first = first && station != 0;
            return FakePollingHost::ReadOperationMode(station, reading);
        }
        RunsClock& clock;
        bool first = true;
    };
    SlowHost slow(clock);
    StatusPoller polling(slow);
    LinkSession().PeriodicReads.Stations[0].Took = 900;
    std::map<int, int> polls;
    std::uint32_t lastSlow = 0;
    std::uint32_t longestSlowGap = 0;
    for (int tick = 0; tick < 30; ++tick) {
        slow.polls.clear();
        const std::uint32_t start = clock.now;
        {
            // The inner block ends this object's life before the budget is closed by the statement
            // after it.
            const PeriodicTick scope(LinkSession().PeriodicReads, &polling, {});
            polling.PollTick();
        }
        LinkSession().PeriodicReads.Budget.Close();
        for (const int station : slow.polls) {
            ++polls[station];
        }
        // From the end of the tick that polled it to the start of the next that did.
        if (std::find(slow.polls.begin(), slow.polls.end(), 0) != slow.polls.end()) {
            // The count already includes this tick, so only a value above 1 means there is an
            // earlier poll to measure from.
            longestSlowGap = std::max(longestSlowGap, polls[0] > 1 ? start - lastSlow : 0);
            lastSlow = clock.now;
        }
        clock.now += 1000;
    }
    EXPECT_EQ(polls[3], 30);
    EXPECT_GE(polls[0], 2);
    // The extra 1000 is the pause between two ticks, which the gap also spans.
    EXPECT_LE(longestSlowGap, TickBudget::kAnswersWithin + 1000);
    // Thirty ticks over a list of three give station 5 ten turns; 9 leaves room for one to be
    // missed.
    EXPECT_GE(polls[5], 9) << "station 5 keeps its turn, one tick in three";
}

TEST_F(StatusPollerTest, OneStationIsPolledOncePerTick)
{
    Configure({"07"}, 7);
    poller.PollTick();
    poller.PollTick();
    // The only station is also the current one, so its turn must not add a second poll to the
    // tick.
    EXPECT_EQ(host.polls, (std::vector<int>{7, 7}));
}

TEST_F(StatusPollerTest, ShrunkListStartsAgainAtTheFront)
{
    Configure({"00", "01", "02", "03", "04"}, 9);
    for (int i = 0; i < 4; ++i) {
        poller.PollTick();
    }
    // Four ticks have moved the turn on to the fifth entry. The new list has only two, so the turn
    // goes back to the first, station 1; station 9 is polled beside it as the current one, though
    // it is in neither list.
    Configure({"01", "02"}, 9);
    host.polls.clear();
    poller.PollTick();
    EXPECT_EQ(host.polls, (std::vector<int>{9, 1}));
}

TEST_F(StatusPollerTest, NothingHappensOfflineUnconfiguredOrNested)
{
    host.online = false;
    poller.PollTick();
    EXPECT_TRUE(host.polls.empty());

    host.online = true;
    Configure({""}, 0);
    poller.PollTick();
    EXPECT_TRUE(host.polls.empty());

    Configure({"03"}, 3);
    host.Queue(3, 0, {1, 3, 0});
    // The pop-up runs a tick while the first is still waiting inside it, as a modal box that keeps
    // handling timer events would. The inner tick must return without polling, so station 3 is
    // asked once.
    host.insideAlarmBox = [this] { poller.PollTick(); };
    poller.PollTick();
    EXPECT_EQ(host.polls, (std::vector<int>{3}));
}

struct TimeoutCase {
    const char* name;
    std::vector<std::uint32_t> results;  // successive polls of station 3, one attempt each
    // Answers to the message boxes in turn; -1 is a box that was refused, after which the station
    // stays polled.
    std::vector<int> messageAnswers;
    int messages;
    // What GetStationExcluded returns: -1 when left out, 0 when still polled.
    int excluded;
    int polls;
};

// With three attempts a request, one poll is one attempt: the third missed attempt
// in a row is the first failed poll, the fourth the second.
TEST_F(StatusPollerTest, TimeOutsExcludeAStationOnce)
{
    constexpr std::uint32_t T = kResultTimeout;
    // The case with a sum error between time-outs shows two counts at work. Three misses make the
    // first failed poll; the sum error ends the run of missed attempts but keeps that failed poll;
    // three new misses make the second. The box therefore comes at the seventh poll and not the
    // fifth.
    const std::vector<TimeoutCase> cases = {
        {"one lost reply", {T}, {}, 0, 0, 1},
        {"a read's three attempts are one failed poll", {T, T, T}, {}, 0, 0, 3},
        {"one more missed attempt is the second", {T, T, T, T}, {}, 1, -1, 4},
        {"other errors do not reset", {T, T, T, kSumError, T, T, T}, {}, 1, -1, 7},
        {"other errors do not count", {kSumError, kSumError, T, T}, {}, 0, 0, 4},
        {"success resets", {T, T, T, 0, T, T, T}, {}, 0, 0, 7},
        {"refused box asks again", {T, T, T, T, T}, {-1}, 2, -1, 5},
        {"refused box keeps polling", {T, T, T, T}, {-1}, 1, 0, 4},
        {"excluded sends nothing more", {T, T, T, T, T, T}, {}, 1, -1, 4},
    };
    // Replaces the fixture's single attempt, so that missed attempts and failed polls are
    // different things here.
    LinkSession().CommSettings.RetryCount = 3;
    for (const TimeoutCase& c : cases) {
        RunsClock caseClock;
        FakePollingHost h;
        StatusPoller p{h};
        for (std::uint32_t r : c.results) {
            h.Queue(3, r);
        }
        h.messageAnswers.assign(c.messageAnswers.begin(), c.messageAnswers.end());
        for (std::size_t i = 0; i < c.results.size(); ++i) {
            // Without the wait, the poll after a miss would send nothing and its queued answer
            // would stay unused.
            caseClock.PastSilentWait();
            p.PollStationStatus(3, true);
        }
        EXPECT_EQ(static_cast<int>(h.messages.size()), c.messages) << c.name;
        EXPECT_EQ(p.GetStationExcluded(3), c.excluded) << c.name;
        EXPECT_EQ(static_cast<int>(h.polls.size()), c.polls) << c.name;
        for (const auto& [code, text] : h.messages) {
            EXPECT_EQ(code, 2001) << c.name;
            EXPECT_EQ(text, QStringLiteral("3")) << c.name;
        }
    }
}

// After a missed attempt the station is not asked for a while: its polls show the
// time-out at once, and the other stations are polled meanwhile.
TEST_F(StatusPollerTest, AStationWhoseAttemptMissedIsAskedAgainOnlyAfterAWait)
{
    host.Queue(3, kResultTimeout);
    Poll(3, true);
    EXPECT_EQ(host.caption, QStringLiteral("TimeOut"));
    host.polls.clear();
    // Emptied so that the TimeOut seen below must have been written again by a tick that did not
    // ask station 3.
    host.caption.clear();
    poller.PollTick();
    poller.PollTick();
    EXPECT_EQ(host.polls, (std::vector<int>{0}));
    EXPECT_EQ(host.caption, QStringLiteral("TimeOut"));
    EXPECT_EQ(poller.PolledMode(3), -1);
    clock.PastSilentWait();
    poller.PollTick();
    // The record was not cleared after the wait: 0 comes from the two ticks that skipped station
    // 3, while 3 and 5 come from this one, whose turn has reached the third entry.
    EXPECT_EQ(host.polls, (std::vector<int>{0, 3, 5}));
    EXPECT_EQ(poller.PolledMode(3), 1);
}

// The current station's mode waits for a fresh poll once its last good poll is older
// than three polling times or three seconds, whichever is longer: every tick and every
// age check says so, until a good poll; a time-out, No Node and OFFLINE never wait.
TEST_F(StatusPollerTest, TheModeShownWaitsOnceItsPollIsOverdue)
{
    struct Case {
        float pollSeconds;
        std::uint32_t overdueAfter;
    };
    // Three polling times of 0.5 s are only 1.5 s, so the floor of 3 seconds applies; at 2.0 s
    // they are 6 s and exceed it.
    for (const Case c : {Case{0.5f, 3000}, Case{1.0f, 3000}, Case{2.0f, 6000}}) {
        SCOPED_TRACE(c.pollSeconds);
        LinkSession().CommSettings.PollInterval = c.pollSeconds;
        poller.PollTick();
        EXPECT_EQ(host.caption, QStringLiteral("PU "));
        EXPECT_EQ(host.waiting, false);
        clock.now += c.overdueAfter;
        poller.ShowModeAge();
        EXPECT_EQ(host.waiting, false);
        // Exactly at the limit the mode still counts as fresh; one millisecond more makes it
        // overdue.
        clock.now += 1;
        poller.ShowModeAge();
        EXPECT_EQ(host.waiting, true);
        host.online = false;
        poller.ShowModeAge();
        EXPECT_EQ(host.waiting, false) << "OFFLINE";
        host.online = true;
        poller.PollTick();
        EXPECT_EQ(host.waiting, false) << "a fresh poll";
    }
    host.Queue(3, kResultTimeout);
    Poll(3, true);
    EXPECT_EQ(host.caption, QStringLiteral("TimeOut"));
    clock.now += 60000;
    poller.ShowModeAge();
    EXPECT_EQ(host.waiting, false) << "the time-out";
    clock.PastSilentWait();
    // A good poll comes first, so the mode would be overdue after the 60 seconds if the station
    // were not excluded.
    poller.PollTick();
    clock.now += 60000;
    poller.ExcludeStation(3);
    poller.PollTick();
    EXPECT_EQ(host.caption, QStringLiteral("No Node"));
    EXPECT_EQ(host.waiting, false) << "No Node";
}

// A station whose run's stop is outstanding, refused by the drive or sent while the
// station did not answer, is neither left out nor reported by the polling however long
// its polls time out: the stop's box speaks for it. Once the stop is taken its
// time-outs count as any station's, up to the polling's own box.
TEST_F(StatusPollerTest, AStationWhoseStopIsOutstandingStaysPolledUntilTheStopIsTaken)
{
    for (const std::uint32_t refusal : {kResultTimeout, kRefusedByDrive}) {
        SCOPED_TRACE(refusal);
        RunsClock caseClock;
        FakePollingHost h;
        StatusPoller p{h};
        // The registered stop reads this variable by reference, so setting it to kResultOk further
        // down lets the next retry succeed.
        std::uint32_t stop = refusal;
        (void)DriveRuns().Register(3, [&stop] { return stop; });
        ASSERT_EQ(DriveRuns().StopAll().size(), 1u);
        // With one attempt a read, two time-outs would normally exclude the station; here six pass
        // without a box.
        for (int poll = 0; poll < 6; ++poll) {
            h.Queue(3, kResultTimeout);
            caseClock.PastSilentWait();
            p.PollStationStatus(3, true);
        }
        EXPECT_TRUE(h.messages.empty());
        EXPECT_EQ(p.GetStationExcluded(3), 0);

        stop = kResultOk;
        DriveRuns().Retry();
        ASSERT_TRUE(DriveRuns().Empty());
        // The six earlier time-outs leave nothing behind: this is failed poll one, and the box and
        // the exclusion come with the second.
        h.Queue(3, kResultTimeout);
        caseClock.PastSilentWait();
        p.PollStationStatus(3, true);
        EXPECT_TRUE(h.messages.empty());
        EXPECT_EQ(p.GetStationExcluded(3), 0);
        h.Queue(3, kResultTimeout);
        caseClock.PastSilentWait();
        p.PollStationStatus(3, true);
        EXPECT_EQ(h.messages.size(), 1u);
        EXPECT_EQ(p.GetStationExcluded(3), -1);
        DriveRuns().Forget();
    }
}

TEST_F(StatusPollerTest, AFailingPortIsReportedOnceAndItsStationsLeftOutAsAfterTimeOuts)
{
    for (int station : {0, 3, 5}) {
        host.Queue(station, kResultSendFailure);
        host.Queue(station, kResultSendFailure);
    }
    // Six ticks reach station 0 at the first and fourth and station 5 at the third and sixth, so
    // both can use up their two queued failures. Still only the failure of station 3, polled
    // first, is reported.
    for (int tick = 0; tick < 6; ++tick) {
        poller.PollTick();
    }
    EXPECT_EQ(host.commErrors, (std::vector<std::pair<int, std::uint32_t>>{{3, kResultSendFailure}}));
    EXPECT_TRUE(host.messages.empty());
    for (int station : {0, 3, 5}) {
        EXPECT_EQ(poller.GetStationExcluded(station), -1) << station;
    }
    EXPECT_EQ(host.caption, QStringLiteral("No Node"));

    poller.ResetPolling();  // going ONLINE again reports a new failure
    host.Queue(3, kResultNoConnect);
    Poll(3, true);
    EXPECT_EQ(host.commErrors.size(), 2u);
    EXPECT_EQ(host.commErrors.back(), (std::pair<int, std::uint32_t>{3, kResultNoConnect}));
}

TEST_F(StatusPollerTest, APortFailureThatCouldNotBeShownKeepsTheStationPolled)
{
    // -1 stands for an error box that could not be shown: each later failure asks for the box
    // again, and the station is left out only once one has been shown.
    host.commErrorAnswer = -1;
    host.Queue(3, kResultSendFailure);
    host.Queue(3, kResultSendFailure);
    Poll(3, true);
    Poll(3, true);
    EXPECT_EQ(host.commErrors.size(), 2u);
    EXPECT_EQ(poller.GetStationExcluded(3), 0);

    host.commErrorAnswer = 1;
    host.Queue(3, kResultSendFailure);
    Poll(3, true);
    EXPECT_EQ(host.commErrors.size(), 3u);
    EXPECT_EQ(poller.GetStationExcluded(3), -1);
}

TEST_F(StatusPollerTest, AStationLeftOutByHandIsNotAskedUntilTheReset)
{
    poller.ExcludeStation(5);
    poller.ExcludeStation(40);
    EXPECT_EQ(poller.GetStationExcluded(5), -1);
    poller.PollStationStatus(5, false);
    EXPECT_TRUE(host.polls.empty());
    poller.ResetPolling();
    EXPECT_EQ(poller.GetStationExcluded(5), 0);
}

TEST_F(StatusPollerTest, ExcludedStationShowsNoNodeWithoutARequest)
{
    host.Queue(3, kResultTimeout);
    host.Queue(3, kResultTimeout);
    Poll(3, true);
    EXPECT_EQ(host.caption, QStringLiteral("TimeOut"));
    EXPECT_EQ(poller.PolledMode(3), -1);
    Poll(3, true);
    host.polls.clear();
    host.colour.reset();
    Poll(3, true);
    EXPECT_TRUE(host.polls.empty());
    EXPECT_EQ(host.caption, QStringLiteral("No Node"));
    EXPECT_EQ(host.colour, ModeColour::Normal);

    poller.ResetPolling();
    EXPECT_EQ(poller.GetStationExcluded(3), 0);
    Poll(3, true);
    EXPECT_EQ(host.polls, (std::vector<int>{3}));
}

TEST_F(StatusPollerTest, ResetDoesNothingWithoutConfiguredStations)
{
    host.Queue(3, kResultTimeout);
    host.Queue(3, kResultTimeout);
    Poll(3, false);
    Poll(3, false);
    Configure({""}, 0);
    poller.ResetPolling();
    // With no configured stations the reset keeps the exclusion of 3. The numbers 32 and -1 lie
    // outside the valid range and read as excluded.
    EXPECT_EQ(poller.GetStationExcluded(3), -1);
    EXPECT_EQ(poller.GetStationExcluded(32), -1);
    EXPECT_EQ(poller.GetStationExcluded(-1), -1);
}

TEST_F(StatusPollerTest, AlarmRaisesThePopUpOncePerAlarm)
{
    // The second number is the run state, 3 for an alarm, which RunState returns below. The fourth
    // poll pops up again only because the third, {1, 0, 1}, read no alarm in between.
    const ModeReading alarm{1, 3, 0};
    host.Queue(3, 0, alarm);
    host.Queue(3, 0, alarm);
    host.Queue(3, 0, {1, 0, 1});
    host.Queue(3, 0, alarm);
    Poll(3, true);
    EXPECT_EQ(host.alarmBoxes, (std::vector<int>{3}));
    EXPECT_EQ(host.caption, QStringLiteral("PU(E.OC1)"));
    EXPECT_EQ(host.colour, ModeColour::Alarm);
    EXPECT_EQ(poller.RunState(3), 3);

    Poll(3, true);
    EXPECT_EQ(host.alarmBoxes.size(), 1u);
    EXPECT_EQ(host.colour, ModeColour::Alarm);

    Poll(3, true);
    EXPECT_EQ(host.caption, QStringLiteral("PU(OL)"));
    EXPECT_EQ(host.colour, ModeColour::Normal);

    Poll(3, true);
    EXPECT_EQ(host.alarmBoxes.size(), 2u);
    EXPECT_EQ(host.alarmWindowOpened, 0);
}

// A pop-up that could not open, or closed without an answer (with the box beneath it,
// Esc, its close box), has not shown the alarm: the next poll shows it again, until
// one is answered.
TEST_F(StatusPollerTest, AnAlarmWhosePopUpWentUnansweredPopsUpAtTheNextPoll)
{
    const ModeReading alarm{1, 3, 0};
    for (int poll = 0; poll < 4; ++poll) {
        host.Queue(3, 0, alarm);
    }
    host.alarmAnswer = AlarmAnswer::Unanswered;
    Poll(3, true);
    Poll(3, true);
    EXPECT_EQ(host.alarmBoxes, (std::vector<int>{3, 3}));
    EXPECT_EQ(host.colour, ModeColour::Alarm);

    // No is an answer too: the third poll pops up once more, the fourth finds the alarm already
    // shown, and the total stays at three boxes.
    host.alarmAnswer = AlarmAnswer::No;
    Poll(3, true);
    Poll(3, true);
    EXPECT_EQ(host.alarmBoxes.size(), 3u) << "answered, the alarm is shown";
    EXPECT_EQ(host.alarmWindowOpened, 0);
}

TEST_F(StatusPollerTest, GoingToTheAlarmWindowLeavesTheLabel)
{
    host.alarmAnswer = AlarmAnswer::GoToAlarmWindow;
    host.caption = QStringLiteral("before");
    host.Queue(3, 0, {1, 3, 0});
    Poll(3, true);
    EXPECT_EQ(host.alarmWindowOpened, 1);
    EXPECT_EQ(host.caption, QStringLiteral("before"));
}

TEST_F(StatusPollerTest, LargeStatusCodeKeepsTheSuffix)
{
    host.Queue(3, 0, {0, 1, 2});
    // Code 12 brings no suffix of its own, so the one chosen by code 2 at the previous poll stays.
    host.Queue(3, 0, {0, 1, 12});
    Poll(3, true);
    EXPECT_EQ(host.caption, QStringLiteral("EXT(oL)"));
    Poll(3, true);
    EXPECT_EQ(host.caption, QStringLiteral("EXT(oL)"));
}

TEST_F(StatusPollerTest, ModeIsKeptPerStation)
{
    host.Queue(3, 0, {1, 0, 0});
    host.Queue(0, 0, {4, 0, 0});
    poller.PollTick();
    EXPECT_EQ(poller.PolledMode(3), 1);
    EXPECT_EQ(poller.PolledMode(0), 4);
    EXPECT_EQ(host.caption, QStringLiteral("PU "));

    host.Queue(3, 0, {0, 0, 0});
    // Station 5 has its turn in the third tick, where the sum error leaves its mode at -1. Station
    // 0 is not due again before the fourth, so its 4 remains.
    host.Queue(5, kSumError);
    poller.PollTick();
    poller.PollTick();
    EXPECT_EQ(poller.PolledMode(3), 1);  // the queue ran empty: mode 1 again
    EXPECT_EQ(poller.PolledMode(5), -1);
    EXPECT_EQ(poller.PolledMode(0), 4);
}

TEST_F(StatusPollerTest, EnablePollingArmsOnlyWhileOnline)
{
    host.online = false;
    poller.EnablePolling(true, 0.5f);
    EXPECT_FALSE(host.timerInterval.has_value());
    EXPECT_FALSE(host.timerEnabled.has_value());

    host.online = true;
    poller.EnablePolling(true, 0.5f);
    EXPECT_EQ(host.timerInterval, 500);
    EXPECT_EQ(host.timerEnabled, true);

    poller.EnablePolling(false, 0.5f);
    EXPECT_EQ(host.timerInterval, 0);
    EXPECT_EQ(host.timerEnabled, false);

    // Half a millisecond comes out as an interval of 0, yet the timer is still enabled.
    poller.EnablePolling(true, 0.0005f);
    EXPECT_EQ(host.timerInterval, 0);
    EXPECT_EQ(host.timerEnabled, true);
}

}  // namespace

namespace {

class PollingServiceTest : public ::testing::Test {
protected:
    void SetUp() override { ResetLinkSession(); }
    void TearDown() override
    {
        ResetLinkSession();
        Configure({""}, 0);
    }
    static void Configure(const QStringList& stations, int current)
    {
        SystemData().ConfiguredStations = stations;
        SystemData().ConfiguredCount = static_cast<std::int16_t>(stations.front().isEmpty() ? 0 : stations.size());
        SystemData().CurrentStation = current;
    }
};

TEST_F(PollingServiceTest, ExclusionQueryFollowsTheInstalledPolling)
{
    // With no polling installed a valid station counts as polled, while 32 is out of range and
    // still reads as excluded.
    EXPECT_EQ(GetStationExcluded(3), 0);
    EXPECT_EQ(GetStationExcluded(32), -1);
    auto owned = std::make_unique<FakePollingHost>();
    // Taken before the move, since InstallPolling receives the ownership; it must not be used once
    // that polling has been removed.
    FakePollingHost& host = *owned;
    host.Queue(3, kResultTimeout);
    host.Queue(3, kResultTimeout);
    InstallPolling(std::move(owned));
    ASSERT_NE(Polling(), nullptr);
    LinkSession().CommSettings.RetryCount = 1;
    RunsClock clock;
    Polling()->PollStationStatus(3, false);
    clock.PastSilentWait();
    Polling()->PollStationStatus(3, false);
    EXPECT_EQ(GetStationExcluded(3), -1);
    InstallPolling(nullptr);
    EXPECT_EQ(Polling(), nullptr);
    EXPECT_EQ(GetStationExcluded(3), 0);
}

TEST_F(PollingServiceTest, ArmsTheTimerAtTheHeldPollingInterval)
{
    CommSettings s;
    s.PollInterval = 0.5f;
    ReplaceCommSettings(s);
    auto owned = std::make_unique<FakePollingHost>();
    FakePollingHost& host = *owned;
    InstallPolling(std::move(owned));
    host.online = true;
    // No interval is passed: the held setting of 0.5 s gives the 500 ms.
    EnablePolling(true);
    EXPECT_EQ(PollingTimerInterval(), 500);
    EXPECT_TRUE(PollingTimerEnabled());
    EnablePolling(false);
    EXPECT_FALSE(PollingTimerEnabled());
}

TEST_F(PollingServiceTest, ResetRemovesThePollingAndItsHost)
{
    InstallPolling(std::make_unique<FakePollingHost>());
    ASSERT_NE(Polling(), nullptr);
    ResetLinkSession();
    EXPECT_EQ(Polling(), nullptr);
    EXPECT_EQ(LinkSession().PollHost, nullptr);
    EXPECT_FALSE(PollingTimerEnabled());
}

}  // namespace
