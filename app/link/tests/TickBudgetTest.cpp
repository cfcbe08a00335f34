// The time the timers' ticks have for periodic reads between two returns to the event
// loop: one reply time-out for all of them, a reader turned away goes first, and a
// stretch that waited long on a station is followed by a rest of the long reads.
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

// What a stretch's reads took, and when after its last read the next read of a slow
// station may go: an ordinary one after three times that, an urgent one after half of
// that; a read of a station that answers at once goes at any time but after a time-out.
TEST(TickBudget, AStretchThatWaitedLongIsFollowedByARestOfLongReads)
{
    struct RestCase {
        const char* name;
        std::vector<std::uint32_t> takes;
        // The first moment after the last read's end at which a long read goes again.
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
    struct Kind {
        const char* name;
        std::uint32_t expected;
        TickBudget::Urgency urgency;
        // The rest of this kind of read against what the stretch held, in sixths.
        std::uint32_t sixths;
    };
    for (const RestCase& c : cases) {
        const Kind kinds[] = {
            {"long", c.budget, TickBudget::Urgency::Normal, 6 * TickBudget::kRestPerHeld},
            {"urgent", c.budget, TickBudget::Urgency::Urgent, 6 / TickBudget::kUrgentRestPart},
            // Quick reads rest only after a read that got no answer.
            {"quick", 10, TickBudget::Urgency::Normal,
             std::any_of(c.takes.begin(), c.takes.end(), [&c](std::uint32_t took) { return took >= c.budget; })
                 ? 6 * TickBudget::kRestPerHeld
                 : 0},
        };
        for (const Kind& kind : kinds) {
            const std::uint32_t rest = c.rest / TickBudget::kRestPerHeld * kind.sixths / 6;
            for (const std::uint32_t later : {rest, rest == 0 ? 0 : rest - 1}) {
                TickBudget budget;
                const std::uint32_t end = 0xFFFFFFF0u;  // the tick count wraps meanwhile
                for (const std::uint32_t took : c.takes) {
                    ASSERT_TRUE(budget.Grant(&reader, 0, 0, c.budget, end - took, {})) << c.name;
                    budget.Spend(took, end);
                }
                budget.Close();
                EXPECT_EQ(budget.Grant(&reader, 0, kind.expected, c.budget, end + later, {}, kind.urgency),
                          later == rest)
                    << c.name << ", " << kind.name << " read at " << later;
                EXPECT_EQ(budget.RestLeft(end + later), later < c.rest ? c.rest - later : 0) << c.name;
            }
        }
    }
}

// The quick reads held the program a share of the last ten seconds before a slow read:
// the slow reads' rest after it leaves them what the quick ones left of a third of the
// time, at least a twentieth and at most a quarter.
TEST(TickBudget, TheSlowReadsTakeWhatTheQuickOnesLeaveOfTheReadsShare)
{
    struct ShareCase {
        std::uint32_t quickPercent;
        std::uint32_t rest;  // after a slow read of 800 ms
    };
    const ShareCase cases[] = {{0, 2400}, {8, 2400}, {20, 800 * 87 / 13}, {30, 15200}, {60, 15200}};
    const int reader = 0;
    for (const ShareCase& c : cases) {
        SCOPED_TRACE(c.quickPercent);
        TickBudget budget;
        // Each of the ten seconds before holds the share in reads of at most 100 ms.
        for (std::uint32_t second = 11; second <= 20; ++second) {
            std::uint32_t left = c.quickPercent * 10;
            for (std::uint32_t at = second * 1000; left > 0; at += 100) {
                const std::uint32_t took = std::min<std::uint32_t>(left, 100);
                ASSERT_TRUE(budget.Grant(&reader, 1, 10, kBudget, at, {}));
                budget.Spend(took, at + took);
                budget.Close();
                left -= took;
            }
        }
        const std::uint32_t end = 20900;
        ASSERT_TRUE(budget.Grant(&reader, 0, 0, kBudget, end - 800, {}));
        budget.Spend(800, end);
        budget.Close();
        EXPECT_EQ(budget.RestLeft(end), c.rest);
        EXPECT_EQ(budget.RestAfter(800, end), c.rest);
    }
}

struct Load {
    // What a read of the reader's station takes.
    std::uint32_t takes;
    TickBudget::Urgency urgency = TickBudget::Urgency::Normal;
};

// Readers ticking every 100 ms, as the program runs them for a minute: what the long
// reads and all reads held the program, the longest stretch, the ticks, and each
// reader's reads and the longest time between the ends of two of its reads.
struct LoadRun {
    std::uint32_t longHeld = 0;
    std::uint32_t held = 0;
    std::uint32_t longest = 0;
    int ticks = 0;
    std::vector<int> reads;
    std::vector<std::uint32_t> longestGap;
};

LoadRun RunLoad(const std::vector<Load>& loads, std::uint32_t run)
{
    constexpr std::uint32_t kTick = 100;
    TickBudget budget;
    std::vector<int> readers(loads.size());
    LoadRun out;
    out.reads.assign(loads.size(), 0);
    out.longestGap.assign(loads.size(), 0);
    std::vector<std::uint32_t> lastRead(loads.size(), 0);
    std::uint32_t now = 0;
    while (now < run) {
        const std::uint32_t start = now;
        for (std::size_t r = 0; r < readers.size(); ++r) {
            budget.TickStarted(&readers[r]);
            const Load& load = loads[r];
            if (budget.Grant(&readers[r], static_cast<int>(r), load.takes, kBudget, now, {}, load.urgency)) {
                now += load.takes;
                budget.Spend(load.takes, now);
                out.longHeld += TickBudget::Long(load.takes, kBudget) ? load.takes : 0;
                out.held += load.takes;
                ++out.reads[r];
                if (out.reads[r] > 1) {
                    out.longestGap[r] = std::max(out.longestGap[r], now - lastRead[r]);
                }
                lastRead[r] = now;
            }
            budget.TickEnded(&readers[r]);
        }
        budget.Close();
        ++out.ticks;
        out.longest = std::max(out.longest, now - start);
        now = start + std::max(kTick, now - start);
    }
    return out;
}

// Slow and silent stations hold the program at most a quarter of the time (and a
// stretch), no stretch is longer than the budget, every reader reads, and beside slow
// stations the readers of stations that answer at once read at nearly every tick, as
// long as they hold the program no more than a quarter of the time; beside stations
// known to be silent they read at a third of the ticks at least and never wait as long
// as a value takes to be overdue (3 s), however much of the time they hold the program.
TEST(TickBudget, SlowAndSilentStationsHoldTheProgramAQuarterOfTheTimeAndQuickOnesKeepTheirPace)
{
    struct LoadCase {
        const char* name;
        std::vector<Load> loads;
    };
    const std::vector<LoadCase> cases = {
        {"one slow station", {{800}}},
        {"a slow station beside a quick one", {{800}, {20}}},
        {"two silent stations", {{kBudget}, {kBudget}}},
        {"a silent station beside quick ones", {{kBudget}, {20}, {20}}},
        {"three silent stations beside a quick one", {{kBudget}, {kBudget}, {kBudget}, {20}}},
        {"a silent station beside quick reads that hold the program 40 % of the time", {{kBudget}, {40}}},
    };
    constexpr std::uint32_t kRun = 60000;
    for (const LoadCase& c : cases) {
        const LoadRun out = RunLoad(c.loads, kRun);
        EXPECT_LE(out.longHeld, kRun / 4 + kBudget) << c.name;
        EXPECT_LE(out.longest, kBudget) << c.name;
        for (std::size_t r = 0; r < c.loads.size(); ++r) {
            EXPECT_GT(out.reads[r], 0) << c.name << ", reader " << r;
            const bool silent = std::any_of(c.loads.begin(), c.loads.end(),
                                            [](const Load& load) { return load.takes >= kBudget; });
            if (TickBudget::Long(c.loads[r].takes, kBudget)) {
                continue;
            }
            if (!silent) {
                // Only the ticks whose budget a slow read spent go without its read.
                EXPECT_GE(out.reads[r] * 4, out.ticks * 3) << c.name << ", reader " << r;
            } else {
                EXPECT_GE(out.reads[r] * 3, out.ticks) << c.name << ", reader " << r;
                EXPECT_LT(out.longestGap[r], 3000u) << c.name << ", reader " << r;
            }
        }
    }
}

// A station newly found silent (its read was expected quick) makes the quick reads rest
// too, three times what the stretch held, even where the slow reads rest far longer
// beside quick reads that hold the program 40 % of the time; a station already known
// to be silent that still does not answer makes only the slow reads rest.
TEST(TickBudget, QuickReadsRestOnlyAfterAStationIsNewlyFoundSilent)
{
    const int reader = 0;
    for (const bool known : {false, true}) {
        SCOPED_TRACE(known ? "known silent" : "newly found silent");
        TickBudget budget;
        std::uint32_t now = 1000;
        // Ten seconds of quick reads holding 40 % of the time.
        for (; now < 11000; now += 100) {
            ASSERT_TRUE(budget.Grant(&reader, 1, 10, kBudget, now, {}));
            budget.Spend(40, now + 40);
            budget.Close();
        }
        ASSERT_TRUE(budget.Grant(&reader, 0, known ? kBudget : 10, kBudget, now, {}));
        now += kBudget;
        budget.Spend(kBudget, now);
        budget.Close();
        const std::uint32_t quickRest = known ? 0 : kBudget * TickBudget::kRestPerHeld;
        EXPECT_GT(budget.RestLeft(now), kBudget * TickBudget::kRestPerHeld) << "the slow reads rest longer";
        if (quickRest > 0) {
            EXPECT_FALSE(budget.Grant(&reader, 1, 10, kBudget, now + quickRest - 1, {}));
            budget.Close();
        }
        EXPECT_TRUE(budget.Grant(&reader, 1, 10, kBudget, now + quickRest, {}));
    }
}

// Beside a slow station, quick reads that would hold the program 40 % of the time
// hold it 28 % at most, at more than half their pace, and all reads together about a
// third: the slow station's reads take about a twentieth.
TEST(TickBudget, BesideASlowStationTheReadsTogetherHoldTheProgramAboutAThirdOfTheTime)
{
    constexpr std::uint32_t kRun = 300000;
    const LoadRun out = RunLoad({{800}, {40}}, kRun);
    // Within a few percent: the ticks round each rest and each quick read up.
    EXPECT_LE(out.held, kRun * (TickBudget::kHeldShare + 4) / 100);
    EXPECT_LE(out.longHeld, kRun * (TickBudget::kLeastLongShare + 5) / 100);
    EXPECT_GT(out.reads[0], 0);
    EXPECT_GE(out.reads[1] * 2, out.ticks);
}

// Beside a slow station, quick reads asked every few ms (items read one after another,
// each tick a return to the event loop) get their whole share of the time: what each
// ms earns counts however little passed since the last read asked.
TEST(TickBudget, QuickReadsAskedEveryFewMsGetTheirWholeShareBesideASlowStation)
{
    TickBudget budget;
    const int slow = 0;
    const int quick = 0;
    std::uint32_t now = 1000;
    ASSERT_TRUE(budget.Grant(&slow, 0, 0, kBudget, now, {}));
    now += 800;
    budget.Spend(800, now);
    budget.Close();
    constexpr std::uint32_t kRun = 10000;
    std::uint32_t held = 0;
    for (const std::uint32_t end = now + kRun; now < end;) {
        if (budget.Grant(&quick, 1, 2, kBudget, now, {})) {
            now += 2;
            budget.Spend(2, now);
            held += 2;
        }
        budget.Close();
        now += 1;
    }
    const std::uint32_t share = TickBudget::kHeldShare - TickBudget::kLeastLongShare;
    EXPECT_GE(held * 100, kRun * (share - 1));
    EXPECT_LE(held * 100, kRun * (share + 2));
}

// The motor the program drives, on a station that answers 0.9 s late: its urgent read
// comes at least every 1.5 s, beside the ordinary reads of the same station and a
// quick station's, which go on at their pace.
TEST(TickBudget, AnUrgentReadOfASlowStationComesEveryTwoSeconds)
{
    const std::vector<Load> loads = {{900}, {900, TickBudget::Urgency::Urgent}, {20}};
    const LoadRun out = RunLoad(loads, 60000);
    EXPECT_LE(out.longestGap[1], 1500u);
    EXPECT_GE(out.reads[2] * 4, out.ticks * 3);
    EXPECT_LE(out.longest, kBudget);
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
