// A pass of reads against simulated drives: a silent station is asked one request's
// attempts in the pass (one attempt when the link knew it silent), a station the
// polling left out not at all ("No Node"), the others answer every read; a short
// glitch of the line costs no read; run as steps, a pass on a slow station never holds
// the event loop more than one reply time-out and a half second, and a window's timer
// reads an answering station between its steps.
#include "app/link/testsupport/FakePollingHost.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/link/testsupport/LoopProbe.h"

#include "app/link/CommLine.h"
#include "app/link/LateTickGate.h"
#include "app/link/OpeningReads.h"
#include "app/link/ParameterProcedures.h"
#include "app/link/PeriodicReads.h"
#include "app/link/PollingService.h"
#include "app/link/ReadPass.h"
#include "app/link/ReadPassSteps.h"
#include "app/link/ResultCodes.h"
#include "app/link/ResultTexts.h"

#include <QCoreApplication>
#include <QTimer>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

class ReadPassDrive : public LinkDrive {
protected:
    ReadPassDrive() { replyTimeOut_ = 400; }
    void SetUp() override
    {
        LinkDrive::SetUp();
        Configure({0, 1, 2});
        Open();
        ASSERT_EQ(drive_->Command("traffic reset").rfind("ok", 0), 0u);
    }

    // Reads Pr.1 to Pr.4 of each station, in a row; the results by station.
    static std::map<int, std::vector<std::uint32_t>> ReadEach(const std::vector<int>& stations)
    {
        std::map<int, std::vector<std::uint32_t>> results;
        for (const int station : stations) {
            for (int param = 1; param <= 4; ++param) {
                float value = 0.0f;
                results[station].push_back(ReadParameter(station, param, value));
            }
        }
        return results;
    }

    struct Read {
        int station;
        int param;
    };
    // Reads `reads` as the steps of one pass, `before` called with each read's index
    // first; the results, and in `most` the most requests to `slow` stations one turn of
    // the event loop waited for meanwhile.
    std::vector<std::uint32_t> ReadInSteps(const std::vector<Read>& reads, const std::vector<int>& slow, int& most,
                                           const std::function<void(std::size_t)>& before = {})
    {
        std::vector<std::uint32_t> results;
        bool done = false;
        ReadPassSteps steps;
        LoopProbe probe;
        probe.Start();
        steps.Start(
            [&] {
                if (before) {
                    before(results.size());
                }
                const Read& r = reads[results.size()];
                float value = 0.0f;
                results.push_back(ReadParameter(r.station, r.param, value));
                return results.size() < reads.size();
            },
            [&] { done = true; });
        for (int i = 0; i < 2000 && !done; ++i) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
        probe.Stop();
        EXPECT_TRUE(done);
        most = probe.MostInATurn(drive_->FaultedTimes(slow));
        return results;
    }

    int argc_ = 1;
    char name_[16] = "read_pass";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication app_{argc_, argv_};
};

TEST_F(ReadPassDrive, ASilentStationIsAskedOneRequestsAttemptsAndALeftOutOneNotAtAll)
{
    InstallPolling(std::make_unique<FakePollingHost>());
    Polling()->ExcludeStation(1);
    ASSERT_EQ(drive_->Command("fault 2 noreply").rfind("ok", 0), 0u);
    std::map<int, std::vector<std::uint32_t>> results;
    {
        ReadPass pass(LeftOutStations());
        const ReadPass::Step step(pass);
        results = ReadEach({0, 1, 2});
    }
    EXPECT_EQ(results[0], std::vector<std::uint32_t>(4, kResultOk));
    EXPECT_EQ(results[1], std::vector<std::uint32_t>(4, kResultLeftOut));
    EXPECT_EQ(CommErrMsg(kResultLeftOut), QStringLiteral("No Node"));
    EXPECT_EQ(results[2], std::vector<std::uint32_t>(4, kResultTimeout));
    EXPECT_EQ(AskedOf(1), 0);
    EXPECT_EQ(AskedOf(2), 2) << "the first request's attempts, then the pass gave the station up";
    // The timers' reads wait as after a missed attempt of their own: the station costs
    // no second time-out straight after the pass's.
    EXPECT_EQ(PeriodicReads().Read(2,
                                   [] {
                                       float value = 0.0f;
                                       return ReadParameter(2, 1, value);
                                   }),
              kResultTimeout);
    EXPECT_EQ(AskedOf(2), 2);

    // Now known to be silent, the station has one attempt in a new pass.
    ASSERT_EQ(drive_->Command("traffic reset").rfind("ok", 0), 0u);
    {
        ReadPass pass(LeftOutStations());
        const ReadPass::Step step(pass);
        EXPECT_EQ(ReadEach({2})[2], std::vector<std::uint32_t>(4, kResultTimeout));
    }
    EXPECT_EQ(AskedOf(2), 1);

    // Outside a pass the same reads keep every attempt.
    ASSERT_EQ(drive_->Command("traffic reset").rfind("ok", 0), 0u);
    float value = 0.0f;
    EXPECT_EQ(ReadParameter(2, 1, value), kResultTimeout);
    EXPECT_EQ(AskedOf(2), 2);
}

// A stepped pass takes the program's events between the attempts of a request, as
// between its steps: a Cancel that comes after the first missed attempt ends the
// attempts, and the silent station is asked nothing more.
TEST_F(ReadPassDrive, ACancelBetweenTheAttemptsOfASteppedPassSendsNothingMore)
{
    ASSERT_GT(ConfiguredAttempts(), 1);
    ASSERT_EQ(drive_->Command("fault 2 noreply").rfind("ok", 0), 0u);
    ReadPassSteps steps;
    std::uint32_t result = kResultOk;
    bool stepped = false;
    steps.Start([&] {
        // The Cancel comes at the first turn of the events after the step began.
        QTimer::singleShot(0, [&steps] { steps.Cancel(); });
        float value = 0.0f;
        result = ReadParameter(2, 1, value);
        stepped = true;
        return true;
    });
    for (int i = 0; i < 3000 && !(stepped && !steps.Running()); ++i) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    ASSERT_TRUE(stepped && !steps.Running());
    EXPECT_EQ(result, kResultTimeout);
    EXPECT_EQ(AskedOf(2), 1) << "one attempt, then the Cancel";
}

// A dialog's opening outside a pass (its one attempt to a station that fell silent):
// the timers' reads wait too, so the station costs no second time-out straight after.
TEST_F(ReadPassDrive, AnOpeningsMissedAttemptMakesTheTimersWait)
{
    ASSERT_EQ(drive_->Command("fault 2 noreply").rfind("ok", 0), 0u);
    {
        const OpeningReads opening(2);
        float value = 0.0f;
        EXPECT_EQ(ReadParameter(2, 1, value), kResultTimeout);
    }
    EXPECT_EQ(AskedOf(2), 1);
    EXPECT_EQ(PeriodicReads().Read(2,
                                   [] {
                                       float value = 0.0f;
                                       return ReadParameter(2, 1, value);
                                   }),
              kResultTimeout);
    EXPECT_EQ(AskedOf(2), 1);
}

TEST_F(ReadPassDrive, StepsOnASlowStationKeepTheLoopTurning)
{
    ASSERT_EQ(drive_->Command("fault 1 late 300").rfind("ok", 0), 0u);
    ASSERT_EQ(drive_->Command("fault 2 noreply").rfind("ok", 0), 0u);
    std::vector<Read> reads;
    for (const int station : {0, 1, 2}) {
        for (int param = 1; param <= 4; ++param) {
            reads.push_back({station, param});
        }
    }
    int most = 0;
    const std::vector<std::uint32_t> results = ReadInSteps(reads, {1, 2}, most);
    const std::vector<std::uint32_t> expected = {0, 0, 0, 0, 0, 0, 0, 0, kResultTimeout, kResultTimeout,
                                                 kResultTimeout, kResultTimeout};
    EXPECT_EQ(results, expected);
    EXPECT_EQ(AskedOf(2), 2);
    EXPECT_EQ(most, 1);
}

// A stepped pass (as a window's opening runs it) through a glitch of station 0's line
// that drivesim ends by itself: with three attempts 0.8 s apart, a silence of 0.4 s
// or 1.5 s costs no read, the program painting between the attempts; one of 2.5 s
// outlasts the attempts, and the pass gives the station up.
class GlitchPassDrive : public ReadPassDrive {
protected:
    GlitchPassDrive() { replyTimeOut_ = 800; }
    void SetUp() override
    {
        ReadPassDrive::SetUp();
        LinkSession().CommSettings.RetryCount = 3;
    }
};

TEST_F(GlitchPassDrive, APassRidesThroughAGlitchOfTheLine)
{
    struct Case {
        const char* glitch;
        bool ridden;
    };
    for (const Case& c : {Case{"fault 0 noreply for 400", true}, Case{"fault 0 noreply for 1500", true},
                          Case{"pfault 0 3 noreply for 1500", true}, Case{"fault 0 noreply for 2500", false}}) {
        SCOPED_TRACE(c.glitch);
        ASSERT_EQ(drive_->Command("traffic reset").rfind("ok", 0), 0u);
        int most = 0;
        const std::vector<std::uint32_t> results =
            ReadInSteps({{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}}, {0}, most, [&](std::size_t read) {
                // The glitch begins as the pass comes to Pr.3.
                if (read == 2) {
                    EXPECT_EQ(drive_->Command(c.glitch).rfind("ok", 0), 0u);
                }
            });
        EXPECT_GT(AskedOf(0), RequestsTo(0)) << "the glitch met the pass";
        if (c.ridden) {
            EXPECT_EQ(results, std::vector<std::uint32_t>(6, kResultOk));
        } else {
            EXPECT_EQ(results, (std::vector<std::uint32_t>{0, 0, kResultTimeout, kResultTimeout, kResultTimeout,
                                                           kResultTimeout}));
            EXPECT_EQ(AskedOf(0), RequestsTo(0) + 3) << "three attempts, then the pass gave the station up";
        }
        EXPECT_EQ(most, 1);
        ASSERT_EQ(drive_->Command("fault 0 none").rfind("ok", 0), 0u);
        PeriodicReads().Forget();
    }
}

// Eight reads of station 1, 0.3 s late, as a pass beside a window's timer that reads
// station 0 every 50 ms: the timer reads station 0 between the pass's steps (a late
// tick going by once), never waiting for the whole pass.
TEST_F(ReadPassDrive, ATimerReadsAnAnsweringStationBetweenTheStepsOfASlowPass)
{
    ASSERT_EQ(drive_->Command("fault 1 late 300").rfind("ok", 0), 0u);
    std::string order;  // 'p' a step of the pass, 't' a tick's read of station 0
    QObject owner;
    QTimer timer;
    timer.setInterval(50);
    LateTickGate gate;
    ConnectGatedTick(timer, owner, gate, [&order] {
        const std::uint32_t result = PeriodicReads().Read(0, [] {
            float value = 0.0f;
            return ReadParameter(0, 1, value);
        });
        order += result == kResultOk ? 't' : result == kResultDeferred ? 'd' : 'x';
    });
    timer.start();
    int param = 0;
    bool done = false;
    ReadPassSteps steps;
    steps.Start(
        [&] {
            float value = 0.0f;
            EXPECT_EQ(ReadParameter(1, ++param, value), kResultOk);
            order += 'p';
            return param < 8;
        },
        [&] { done = true; });
    for (int i = 0; i < 2000 && !done; ++i) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    timer.stop();
    ASSERT_TRUE(done);
    const std::size_t first = order.find('p');
    const std::size_t last = order.rfind('p');
    EXPECT_EQ(order.find("ppp", first), std::string::npos) << order;
    EXPECT_NE(order.substr(first, last - first).find('t'), std::string::npos) << order;
}

}  // namespace
