// The time the timers' ticks have for periodic reads between two returns to the event
// loop: one reply time-out for all of them, a reader turned away goes first, and a
// stretch that waited long on a station is followed by a rest.
#include "app/link/TickBudget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::uint32_t kBudget = 1000;
// Long after any rest, within a reader's hold in line.
constexpr std::uint32_t kAfterAnyRest = TickBudget::kLineHold - 1;

struct StretchCase {
    const char* name;
    // What each read in a row is expected to take (its station's last read), and
    // what it then takes.
    std::vector<std::uint32_t> expected;
    std::vector<std::uint32_t> takes;
    // The reads granted before the first turned away.
    std::size_t granted;
};

TEST(TickBudget, AStretchHoldsTheProgramForAboutOneReplyTimeOut)
{
    const std::vector<StretchCase> cases = {
        {"two silent stations", {0, kBudget}, {kBudget, kBudget}, 1},
        {"two silent stations, known", {kBudget, kBudget}, {kBudget, kBudget}, 1},
        {"one slow station, many items", {0, 800, 800, 800}, {800, 800, 800, 800}, 1},
        {"fast stations fill it", {0, 10, 10, 10, 10}, {10, 10, 10, 10, 10}, 5},
        {"a slow item after fast ones", {0, 10, 800, 800}, {10, 10, 800, 800}, 3},
        {"a silent station after a fast one waits", {0, kBudget}, {10, kBudget}, 1},
        {"the first read always goes", {kBudget * 3 / 2}, {kBudget * 3 / 2}, 1},
    };
    int reader = 0;
    for (const StretchCase& c : cases) {
        TickBudget budget;
        std::size_t granted = 0;
        while (granted < c.expected.size() && budget.Grant(&reader, 0, c.expected[granted], kBudget, 0, {})) {
            budget.Spend(c.takes[granted], 0);
            ++granted;
        }
        EXPECT_EQ(granted, c.granted) << c.name;
        // Back at the event loop, after the rest: a new stretch, and the one turned away goes on.
        budget.Close();
        if (granted < c.expected.size()) {
            EXPECT_TRUE(budget.Grant(&reader, 0, c.expected[granted], kBudget, kAfterAnyRest, {})) << c.name;
        }
    }
}

// Two windows whose timers come due together, A's always first, each tick reading two
// slow items: no stretch reads more than one, and B, turned away behind A, reads in
// turn with A instead of after A's ticks only.
TEST(TickBudget, AReaderTurnedAwayGoesFirstAtTheNextStretch)
{
    TickBudget budget;
    const int a = 0;
    const int b = 0;
    std::string order;
    std::uint32_t now = 0;
    for (int stretch = 0; stretch < 6; ++stretch) {
        for (const void* reader : {static_cast<const void*>(&a), static_cast<const void*>(&b)}) {
            budget.TickStarted(reader);
            // Each tick would read two slow items.
            for (int item = 0; item < 2; ++item) {
                if (!budget.Grant(reader, reader == &a ? 0 : 1, 800, kBudget, now, {})) {
                    break;
                }
                budget.Spend(800, now);
                order += reader == &a ? 'A' : 'B';
            }
            budget.TickEnded(reader);
        }
        budget.Close();
        // The next ticks come after the rest.
        now += 800 * TickBudget::kRestPerHeld;
        order += '|';
    }
    EXPECT_EQ(order, "A|A|B|A|B|A|");
}

// Each tick reads a quick station, then twice one whose last read took the whole
// time-out (the oscilloscope's channel, then its trigger): turned away at the first
// tick, the slow read goes at each tick after, behind the quick one, but only once.
TEST(TickBudget, ASlowReadAfterQuickOnesGoesAtTheReadersNextTick)
{
    TickBudget budget;
    const int reader = 0;
    std::string reads;
    std::uint32_t now = 0;
    for (int tick = 0; tick < 3; ++tick) {
        budget.TickStarted(&reader);
        std::uint32_t held = 0;
        for (const auto& [station, expected] : {std::pair{1, 5u}, std::pair{0, kBudget}, std::pair{0, kBudget}}) {
            if (budget.Grant(&reader, station, expected, kBudget, now, {})) {
                budget.Spend(expected, now);
                held += expected;
                reads += std::to_string(station);
            }
        }
        budget.TickEnded(&reader);
        budget.Close();
        now += held * TickBudget::kRestPerHeld;
        reads += '|';
    }
    EXPECT_EQ(reads, "1|10|10|");
}

// What a stretch's reads took, and when after its last read the next may go.
TEST(TickBudget, AStretchThatWaitedLongIsFollowedByARestThriceItsLength)
{
    struct RestCase {
        const char* name;
        std::vector<std::uint32_t> takes;
        // The first moment after the last read's end at which a read goes again.
        std::uint32_t rest;
        std::uint32_t budget = kBudget;
    };
    const std::vector<RestCase> cases = {
        {"quick reads fill the budget", {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, 0},
        {"a quarter of the budget is quick", {kBudget / 4}, 0},
        {"a slow read", {800}, 2400},
        {"quick reads, then a slow one", {10, 10, 800}, 2460},
        {"a time-out", {kBudget}, 3000},
        {"a short time-out: a quick read over its quarter", {TickBudget::kQuickRead}, 0, 200},
        {"a short time-out: a slower read", {TickBudget::kQuickRead + 1}, 303, 200},
        {"a short time-out: a time-out", {200}, 600, 200},
    };
    const int reader = 0;
    for (const RestCase& c : cases) {
        for (const std::uint32_t later : {c.rest, c.rest == 0 ? 0 : c.rest - 1}) {
            TickBudget budget;
            const std::uint32_t end = 0xFFFFFFF0u;  // the tick count wraps meanwhile
            for (const std::uint32_t took : c.takes) {
                ASSERT_TRUE(budget.Grant(&reader, 0, 0, c.budget, end - took, {})) << c.name;
                budget.Spend(took, end);
            }
            budget.Close();
            EXPECT_EQ(budget.Grant(&reader, 0, 0, c.budget, end + later, {}), later == c.rest)
                << c.name << " at " << later;
        }
    }
}

// Windows ticking every 100 ms read stations that answer late or not at all, as the
// program does for a minute: the reads hold it at most a quarter of the time plus a
// stretch, no stretch longer than the budget and the first read, and every reader reads.
TEST(TickBudget, SlowAndSilentStationsLeaveTheProgramFreeThreeQuartersOfTheTime)
{
    struct LoadCase {
        const char* name;
        // What a read of each reader's station takes.
        std::vector<std::uint32_t> takes;
    };
    const std::vector<LoadCase> cases = {
        {"one slow station", {800}},
        {"a slow station beside a quick one", {800, 20}},
        {"two silent stations", {kBudget, kBudget}},
        {"a silent station beside quick ones", {kBudget, 20, 20}},
    };
    constexpr std::uint32_t kTick = 100;
    constexpr std::uint32_t kRun = 60000;
    for (const LoadCase& c : cases) {
        TickBudget budget;
        std::vector<int> readers(c.takes.size());
        std::vector<int> reads(c.takes.size());
        std::uint32_t now = 0;
        std::uint32_t held = 0;
        std::uint32_t longest = 0;
        while (now < kRun) {
            const std::uint32_t start = now;
            for (std::size_t r = 0; r < readers.size(); ++r) {
                budget.TickStarted(&readers[r]);
                const int station = static_cast<int>(r);
                if (budget.Grant(&readers[r], station, c.takes[r], kBudget, now, {})) {
                    now += c.takes[r];
                    budget.Spend(c.takes[r], now);
                    ++reads[r];
                }
                budget.TickEnded(&readers[r]);
            }
            budget.Close();
            held += now - start;
            longest = std::max(longest, now - start);
            now = start + std::max(kTick, now - start);
        }
        EXPECT_LE(held, kRun / 4 + kBudget) << c.name;
        EXPECT_LE(longest, kBudget) << c.name;
        for (std::size_t r = 0; r < reads.size(); ++r) {
            EXPECT_GT(reads[r], 0) << c.name << ", reader " << r;
        }
    }
}

TEST(TickBudget, AReaderLeavesTheLineWhenItsTimerStopsOrAfterItsHold)
{
    struct LineCase {
        const char* name;
        bool timerRuns;
        std::uint32_t later;  // ms after it was turned away
        bool waits;
    };
    const std::vector<LineCase> cases = {
        {"its timer runs", true, TickBudget::kLineHold - 1, true},
        {"its timer stopped", false, kBudget * TickBudget::kRestPerHeld, false},
        {"it waited its hold", true, TickBudget::kLineHold, false},
    };
    for (const LineCase& c : cases) {
        TickBudget budget;
        const int waiting = 0;
        const int other = 0;
        bool timerRuns = true;
        std::uint32_t now = 0xFFFFFF00u;  // the tick count wraps meanwhile
        ASSERT_TRUE(budget.Grant(&other, 1, 0, kBudget, now, {}));
        budget.Spend(kBudget, now);
        budget.TickStarted(&waiting);
        EXPECT_FALSE(budget.Grant(&waiting, 2, 0, kBudget, now, [&timerRuns] { return timerRuns; })) << c.name;
        budget.TickEnded(&waiting);
        budget.Close();
        timerRuns = c.timerRuns;
        now += c.later;
        // Another reader is turned away while it waits first.
        EXPECT_EQ(budget.Grant(&other, 1, 0, kBudget, now, {}), !c.waits) << c.name;
        EXPECT_EQ(budget.Waits(&waiting), c.waits) << c.name;
    }
}

}  // namespace
