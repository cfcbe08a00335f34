// The rule of the reads timers make: one attempt a read, a read's attempts counted
// across reads, a station whose attempt missed left alone for a while (kSilentInterval,
// within a tick until the rest of the slow reads it brought is over too), a read that
// stands for a time-out leaving its place in the slow reads' line, the waits of a
// silent drive run, and one reply time-out for the reads of a tick.
#include "app/link/PeriodicReads.h"

#include "app/core/testsupport/BoxRecorder.h"
#include "app/link/DriveRuns.h"
#include "app/link/LinkSession.h"
#include "app/link/ResultCodes.h"
#include "app/link/SingleAttempt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

class PeriodicReadsTest : public ::testing::Test {
protected:
    PeriodicReadsTest()
    {
        runs.SetClock([this] { return now; });
        ResetLinkSession();
        LinkSession().CommSettings.RetryCount = 3;
    }
    ~PeriodicReadsTest() override { ResetLinkSession(); }

    // One read of `station` answering `answer`; counts what was sent and whether it went once.
    std::uint32_t ReadAnswering(int station, std::uint32_t answer)
    {
        return rule.Read(station, [&] {
            ++sent;
            singleAttempt = SingleAttempt::Active();
            return answer;
        });
    }

    BoxRecorder boxes;
    DriveRunRegistry runs;
    PeriodicReadState state{};
    PeriodicReadRule rule{runs, state};
    std::uint32_t now = 0xFFFFF000u;  // the tick count wraps meanwhile
    int sent = 0;
    bool singleAttempt = false;
};

TEST_F(PeriodicReadsTest, EveryReadGoesAsOneAttempt)
{
    EXPECT_EQ(ReadAnswering(4, kResultOk), kResultOk);
    EXPECT_TRUE(singleAttempt);
    EXPECT_FALSE(SingleAttempt::Active());
    EXPECT_EQ(sent, 1);
}

TEST_F(PeriodicReadsTest, AMissedAttemptLeavesTheStationAloneForAWhileAndOnlyIt)
{
    EXPECT_EQ(ReadAnswering(4, kResultTimeout), kResultTimeout);
    EXPECT_TRUE(rule.Silent(4));
    EXPECT_FALSE(rule.Failed(4));
    // Until the wait ends the station's reads stand for the time-out; another station is asked.
    now += PeriodicReadRule::kSilentInterval - 1;
    EXPECT_EQ(ReadAnswering(4, kResultOk), kResultTimeout);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(ReadAnswering(5, kResultOk), kResultOk);
    EXPECT_EQ(sent, 2);
    now += 1;
    EXPECT_EQ(ReadAnswering(4, kResultOk), kResultOk);
    EXPECT_EQ(sent, 3);
    EXPECT_FALSE(rule.Silent(4));
}

struct AttemptCase {
    const char* name;
    std::vector<std::uint32_t> answers;  // one attempt each, past the wait
    int failedReads;
};

TEST_F(PeriodicReadsTest, AReadFailsAfterAsManyMissedAttemptsAsARequestMakes)
{
    constexpr std::uint32_t T = kResultTimeout;
    constexpr std::uint32_t kRefused = 0x80010003u;
    const std::vector<AttemptCase> cases = {
        {"one lost reply", {T}, 0},
        {"two", {T, T}, 0},
        {"the third is the read's failure", {T, T, T}, 1},
        {"each one after is another failed read", {T, T, T, T}, 2},
        {"an answer starts afresh", {T, T, kResultOk, T, T}, 0},
        {"a refusal is an answer", {T, T, kRefused, T}, 0},
        {"failed, then answered", {T, T, T, T, kResultOk}, 0},
    };
    for (const AttemptCase& c : cases) {
        rule.Forget();
        for (std::uint32_t answer : c.answers) {
            now += PeriodicReadRule::kSilentInterval;
            EXPECT_EQ(ReadAnswering(7, answer), answer) << c.name;
        }
        EXPECT_EQ(rule.FailedReads(7), c.failedReads) << c.name;
        EXPECT_EQ(rule.Failed(7), c.failedReads > 0) << c.name;
    }
}

TEST_F(PeriodicReadsTest, ConfiguredAttemptsOfOneFailAReadAtItsFirstMiss)
{
    LinkSession().CommSettings.RetryCount = 0;
    EXPECT_EQ(ReadAnswering(2, kResultTimeout), kResultTimeout);
    EXPECT_EQ(rule.FailedReads(2), 1);
}

TEST_F(PeriodicReadsTest, NothingGoesWhileTheStopOfTheStationsSilentRunIsOutstanding)
{
    const int id = runs.Register(6, [] { return kResultTimeout; });
    EXPECT_EQ(ReadAnswering(6, kResultTimeout), kResultTimeout);
    (void)runs.Stop(id);
    ASSERT_TRUE(runs.IsRefused(id));
    for (int read = 0; read < 3; ++read) {
        now += PeriodicReadRule::kSilentInterval;
        EXPECT_EQ(ReadAnswering(6, kResultOk), kResultTimeout);
    }
    EXPECT_EQ(sent, 1);
    // Each read that waits stands for the time-out it would get.
    EXPECT_EQ(rule.FailedReads(6), 2);
    runs.Forget();
}

TEST_F(PeriodicReadsTest, ForgetTakesEveryStationToAnswer)
{
    EXPECT_EQ(ReadAnswering(1, kResultTimeout), kResultTimeout);
    rule.Forget();
    EXPECT_FALSE(rule.Silent(1));
    EXPECT_EQ(ReadAnswering(1, kResultOk), kResultOk);
    EXPECT_EQ(sent, 2);
}

TEST_F(PeriodicReadsTest, ANumberThatIsNoStationIsReadAsItIs)
{
    EXPECT_EQ(ReadAnswering(-1, kResultTimeout), kResultTimeout);
    EXPECT_EQ(ReadAnswering(-1, kResultTimeout), kResultTimeout);
    EXPECT_EQ(sent, 2);
    EXPECT_FALSE(rule.Silent(-1));
}

struct TickCase {
    const char* name;
    // The station of each read the tick makes, and how long it takes to answer
    // (kTimeOut: no answer).
    std::vector<std::pair<int, std::uint32_t>> reads;
};

// A tick's reads hold the program for about one reply time-out: the read that would
// go past it is not sent, and is the first read of the next tick.
TEST_F(PeriodicReadsTest, ATicksReadsHoldTheProgramForOneReplyTimeOut)
{
    constexpr std::uint32_t kTimeOut = 1000;
    LinkSession().CommSettings.TimeOut = static_cast<std::int16_t>(kTimeOut);
    const std::vector<TickCase> cases = {
        {"two silent stations", {{0, kTimeOut}, {2, kTimeOut}}},
        {"one slow station, many items", {{4, 800}, {4, 800}, {4, 800}, {4, 800}, {4, 800}}},
        {"a slow station among fast ones", {{1, 20}, {4, 800}, {1, 20}, {4, 800}, {1, 20}}},
    };
    for (const TickCase& c : cases) {
        rule.Forget();
        std::size_t next = 0;
        for (int tick = 0; tick < 10 && next < c.reads.size(); ++tick) {
            const int reader = 0;
            const PeriodicTick scope(state, &reader, {});
            const std::uint32_t started = now;
            for (std::size_t r = next; r < c.reads.size(); ++r) {
                const int station = c.reads[r].first;
                const std::uint32_t takes = c.reads[r].second;
                const std::uint32_t result = rule.Read(station, [&] {
                    now += takes;
                    return takes == kTimeOut ? kResultTimeout : kResultOk;
                });
                if (result == kResultDeferred) {
                    break;
                }
                next = r + 1;
            }
            EXPECT_LE(now - started, kTimeOut) << c.name << ", tick " << tick;
            EXPECT_GT(now - started, 0u) << c.name << ", tick " << tick << ": nothing read";
            state.Budget.Close();
            // The next tick comes after the rest the reads earned.
            now += (now - started) * TickBudget::kRestPerHeld;
        }
        EXPECT_EQ(next, c.reads.size()) << c.name;
    }
}

// The polling's tick: the current station, silent, then the next one, which answers
// at once; a tick every second for a minute. Each time-out brings the slow reads a
// rest of three times what it held, longer than kSilentInterval: the silent station is
// asked again at the first tick after the rest, every 4 s, so it holds the program a
// quarter of the time, and the other station is read at each of the three ticks
// between (but the first, while the quick reads rest after the station was newly
// found silent).
TEST_F(PeriodicReadsTest, AStationBesideASilentOneIsReadAfterTheRest)
{
    constexpr std::uint32_t kTimeOut = 1000;
    constexpr std::uint32_t kRun = 60000;
    LinkSession().CommSettings.TimeOut = static_cast<std::int16_t>(kTimeOut);
    std::vector<int> reads(2);
    const std::uint32_t start = now;
    while (now - start < kRun) {
        const std::uint32_t tick = now;
        {
            const int reader = 0;
            const PeriodicTick scope(state, &reader, {});
            int i = 0;
            for (const int station : {3, 0}) {
                (void)rule.Read(station, [&] {
                    ++reads[static_cast<std::size_t>(i)];
                    now += station == 3 ? kTimeOut : 10;
                    return station == 3 ? kResultTimeout : kResultOk;
                });
                ++i;
            }
        }
        state.Budget.Close();
        now = tick + std::max<std::uint32_t>(1000, now - tick);
    }
    const int cycle = static_cast<int>(kTimeOut * (1 + TickBudget::kRestPerHeld));
    EXPECT_GE(reads[0], static_cast<int>(kRun) / cycle - 1);
    EXPECT_LE(reads[0], static_cast<int>(kRun) / cycle + 1);
    EXPECT_GE(reads[1], 3 * (reads[0] - 1)) << reads[0];
}

// A station whose attempt missed is asked again once kSilentInterval is over, and in a
// tick once the rest of the slow reads that attempt brought is over too: at the later
// of the two ends, not after one and then the other. Its reads before are not sent.
TEST_F(PeriodicReadsTest, AMissedAttemptIsFollowedByTheLongerOfItsIntervalAndTheRestItBrought)
{
    struct WaitCase {
        const char* name;
        std::uint32_t timeOut;
        bool inTick;
        std::uint32_t wait;
    };
    const std::vector<WaitCase> cases = {
        {"a rest longer than the interval", 1000, true, 1000 * TickBudget::kRestPerHeld},
        {"a rest shorter than the interval", 500, true, PeriodicReadRule::kSilentInterval},
        {"outside a tick", 1000, false, PeriodicReadRule::kSilentInterval},
    };
    const int reader = 0;
    for (const WaitCase& c : cases) {
        rule.Forget();
        state.Budget = TickBudget{};
        LinkSession().CommSettings.TimeOut = static_cast<std::int16_t>(c.timeOut);
        const auto read = [&](std::uint32_t answer) {
            const auto answering = [&] {
                ++sent;
                now += answer == kResultTimeout ? c.timeOut : 10;
                return answer;
            };
            if (!c.inTick) {
                return rule.Read(4, answering);
            }
            std::uint32_t result = 0;
            {
                const PeriodicTick scope(state, &reader, {});
                result = rule.Read(4, answering);
            }
            state.Budget.Close();
            return result;
        };
        EXPECT_EQ(read(kResultTimeout), kResultTimeout) << c.name;
        sent = 0;
        now += c.wait - 1;
        EXPECT_NE(read(kResultOk), kResultOk) << c.name;
        EXPECT_EQ(sent, 0) << c.name;
        now += 1;
        EXPECT_EQ(read(kResultOk), kResultOk) << c.name;
        EXPECT_EQ(sent, 1) << c.name;
    }
}

// A reader's slow read deferred by the rest keeps its place in the line; once the
// station waits after a missed attempt (here one made outside a tick), the reader's
// next read of it stands for the time-out unsent and its place goes, so that it holds
// no other slow read up: another window's read of another slow station goes once the
// rest is over.
TEST_F(PeriodicReadsTest, AReadThatStandsForATimeOutLeavesTheLine)
{
    constexpr std::uint32_t kTimeOut = 1000;
    LinkSession().CommSettings.TimeOut = static_cast<std::int16_t>(kTimeOut);
    const int reader = 0;
    const int other = 0;
    const auto tick = [&](const int& who, int station, const std::function<std::uint32_t()>& read) {
        std::uint32_t result = 0;
        {
            const PeriodicTick scope(state, &who, {});
            result = rule.Read(station, read);
        }
        state.Budget.Close();
        return result;
    };
    const auto slowAnswer = [&] {
        ++sent;
        now += 800;
        return kResultOk;
    };
    ASSERT_EQ(tick(reader, 5, slowAnswer), kResultOk);
    // The station is slow now: its next read waits for the rest.
    ASSERT_EQ(tick(reader, 5, slowAnswer), kResultDeferred);
    EXPECT_TRUE(state.Budget.Waits(&reader));
    EXPECT_EQ(rule.Read(5,
                        [&] {
                            ++sent;
                            now += kTimeOut;
                            return kResultTimeout;
                        }),
              kResultTimeout);
    EXPECT_EQ(sent, 2);
    EXPECT_EQ(tick(reader, 5, slowAnswer), kResultTimeout);
    EXPECT_EQ(sent, 2);
    EXPECT_FALSE(state.Budget.Waits(&reader));
    // Station 6 answers slowly too.
    EXPECT_EQ(rule.Read(6, slowAnswer), kResultOk);
    now += state.Budget.RestLeft(now);
    EXPECT_EQ(tick(other, 6, slowAnswer), kResultOk);
    EXPECT_EQ(sent, 4);
}

TEST_F(PeriodicReadsTest, ReadsOutsideATickAreNotCounted)
{
    LinkSession().CommSettings.TimeOut = 1000;
    const auto slowRead = [&] {
        ++sent;
        now += 1000;
        return kResultOk;
    };
    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(rule.Read(3, slowRead), kResultOk);
    }
    EXPECT_EQ(sent, 3);
}

}  // namespace
