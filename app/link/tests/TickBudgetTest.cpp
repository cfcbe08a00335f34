// The time the timers' ticks have for periodic reads between two returns to the event
// loop: one reply time-out for all of them, the quick reads starting within half of
// it; the long reads waiting in one line, a place for each reader and station, whose
// head goes in a stretch that held a quarter of the budget at most (the probes of a
// silent station first, the slow stations in turn, a head whose reader does not come
// for it going to the back, a place nobody asks for or whose timer stopped dropped);
// the rests after a stretch that waited long (the long reads', the urgent and the
// measuring reads' own, the quick reads' after a station newly found silent); and
// beside slow stations the quick reads' share of the time, taken in turn.
#include "app/link/TickBudget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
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

// A quick read goes while the stretch held no more than half the budget; a long one
// only in a stretch that held a quarter of it at most, whatever it is expected to take.
TEST(TickBudget, AStretchHoldsTheProgramForAboutOneReplyTimeOut)
{
    const std::vector<StretchCase> cases = {
        {"two silent stations", {0, kBudget}, {kBudget, kBudget}, 1},
        {"two silent stations, known", {kBudget, kBudget}, {kBudget, kBudget}, 1},
        {"one slow station, many items", {0, 800, 800, 800}, {800, 800, 800, 800}, 1},
        {"fast stations fill it", {0, 10, 10, 10, 10}, {10, 10, 10, 10, 10}, 5},
        {"no quick read starts once the stretch held half of it", {0, 10, 10, 10}, {250, 250, 10, 10}, 3},
        {"a slow item after fast ones", {0, 10, 800, 800}, {10, 10, 800, 800}, 3},
        {"a silent station after a fast one goes", {0, kBudget}, {10, kBudget}, 2},
        {"a silent station after fast ones that held over a quarter waits", {0, 0, kBudget}, {200, 60, kBudget}, 2},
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
// slow items: no stretch reads more than one, and B, whose place in the line came
// before A's second one, reads in turn with A instead of after A's ticks only. B has
// not read its station yet, so its first read is due soon: A's read, not due soon,
// leaves it the second stretch, and B's goes once due.
TEST(TickBudget, AReaderTurnedAwayGoesFirstAtTheNextStretch)
{
    TickBudget budget;
    const int a = 0;
    const int b = 0;
    std::string order;
    std::uint32_t now = 0;
    for (int stretch = 0; stretch < 6; ++stretch) {
        for (const void* reader : {static_cast<const void*>(&a), static_cast<const void*>(&b)}) {
            // Each tick would read two slow items.
            for (int item = 0; item < 2; ++item) {
                if (!budget.Grant(reader, reader == &a ? 0 : 1, 800, kBudget, now, {})) {
                    break;
                }
                budget.Spend(800, now);
                order += reader == &a ? 'A' : 'B';
            }
        }
        budget.Close();
        // The next ticks come after the rest.
        now += 800 * TickBudget::kRestPerHeld;
        order += '|';
    }
    EXPECT_EQ(order, "A||B|A|B|A|");
}

// Readers named by a letter, each asking for a read of its station that is expected to
// take, and takes, `takes` ms.
struct Asker {
    char name;
    int station;
    std::uint32_t takes;
    TickBudget::Urgency urgency = TickBudget::Urgency::Normal;
    // The station is known to be silent.
    bool probe = false;
};

// Once the long reads' rest after the stretch before is over.
constexpr std::uint32_t kRestOver = ~0u;

// A stretch `after` ms after the one before ended (its last read's end, or its start
// when it read nothing), or once the long reads' rest is over; the readers named by
// `asks` ask for a read in that order.
struct Stretch {
    std::uint32_t after;
    std::string asks;
};

// The readers granted in each stretch, "-" for none, each stretch closed by "|".
std::string RunStretches(const std::vector<Asker>& askers, const std::vector<Stretch>& stretches)
{
    TickBudget budget;
    std::uint32_t now = 0xFFFFF000u;  // the tick count wraps meanwhile
    std::string out;
    for (const Stretch& stretch : stretches) {
        now += stretch.after == kRestOver ? budget.RestLeft(now) : stretch.after;
        std::string granted;
        for (const char name : stretch.asks) {
            const auto asker =
                std::find_if(askers.begin(), askers.end(), [name](const Asker& a) { return a.name == name; });
            if (asker == askers.end()) {
                ADD_FAILURE() << "no reader " << name;
                return out;
            }
            if (budget.Grant(&*asker, asker->station, asker->takes, kBudget, now, {}, asker->urgency,
                             asker->probe ? TickBudget::Standing::Silent : TickBudget::Standing::Answers)) {
                now += asker->takes;
                budget.Spend(asker->takes, now);
                granted += name;
            }
        }
        budget.Close();
        out += (granted.empty() ? "-" : granted) + "|";
    }
    return out;
}

struct LineCase {
    const char* name;
    std::vector<Asker> askers;
    std::vector<Stretch> stretches;
    std::string granted;
};

// Each tick reads a quick station, then twice one whose last read took the whole
// time-out (the oscilloscope's channel, then its trigger): the slow read goes behind
// the quick ones in the same stretch while they held no more than a quarter of the
// budget, else at the reader's next tick, where the quick reads leave it that room;
// its second read waits, so the station is read once a stretch.
TEST(TickBudget, ASlowReadAfterQuickOnesGoesInTheirStretchOrAtTheReadersNextTick)
{
    const std::vector<LineCase> cases = {
        {"quick reads that hold a quarter at most",
         {{'Q', 1, 5}, {'S', 0, kBudget}},
         {{0, "QSS"}, {kRestOver, "QSS"}, {kRestOver, "QSS"}},
         "QS|QS|QS|"},
        {"quick reads that hold over a quarter",
         {{'Q', 1, 90}, {'S', 0, kBudget}},
         {{0, "QQQSS"}, {100, "QQQSS"}, {kRestOver, "QQQSS"}},
         "QQQ|QQS|QQS|"},
        {"quick reads up to half the budget while no long read waits",
         {{'Q', 1, 100}, {'S', 0, 800}},
         {{0, "QQQQQQQS"}, {100, "QQQQQQQS"}},
         "QQQQQQ|QQS|"},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(RunStretches(c.askers, c.stretches), c.granted) << c.name;
    }
}

// The long reads wait in one line, a place for each reader and station, in the order
// they were first turned away, whatever the order the readers ask in; the probes of a
// station known to be silent come first. Only the head goes once the rest is over;
// the other places of its station then go behind the other stations', so the slow
// stations take turns. A head whose reader does not come for it within kHeadGrace of
// the first long read asked after the rest goes to the back.
TEST(TickBudget, TheLongReadsWaitInOneLine)
{
    const std::vector<Asker> three = {{'X', 3, 800}, {'A', 1, 800}, {'B', 2, 800}};
    // A read over a quarter of the budget: long, with a rest short enough that the
    // places of the stretch are kept over the head's grace.
    const std::vector<Asker> shortRest = {{'X', 3, 300}, {'A', 1, 800}, {'B', 2, 800}};
    const std::vector<LineCase> cases = {
        {"in the order they were first turned away",
         three,
         {{0, "XAB"}, {kRestOver, "BA"}, {kRestOver, "BA"}},
         "X|A|B|"},
        {"a probe of a silent station goes first",
         {{'X', 3, 800}, {'A', 1, 800}, {'P', 2, kBudget, TickBudget::Urgency::Normal, true}},
         {{0, "XAP"}, {kRestOver, "AP"}, {kRestOver, "AP"}},
         "X|P|A|"},
        {"a read of a station not known to be silent waits its turn",
         {{'X', 3, 800}, {'A', 1, 800}, {'P', 2, kBudget}},
         {{0, "XAP"}, {kRestOver, "AP"}, {kRestOver, "AP"}},
         "X|A|P|"},
        {"the slow stations take turns",
         {{'X', 3, 800}, {'A', 1, 800}, {'B', 1, 800}, {'C', 2, 800}},
         {{0, "XABC"}, {kRestOver, "ABC"}, {kRestOver, "BC"}, {kRestOver, "B"}},
         "X|A|C|B|"},
        {"a head whose reader comes for it within its grace goes",
         shortRest,
         {{0, "XAB"}, {kRestOver, "B"}, {TickBudget::kHeadGrace - 1, "BA"}},
         "X|-|A|"},
        {"a head whose reader does not come for it goes to the back",
         shortRest,
         {{0, "XAB"}, {kRestOver, "B"}, {TickBudget::kHeadGrace - 1, "B"}, {1, "B"}, {0, "B"}, {kRestOver, "A"}},
         "X|-|-|-|B|A|"},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(RunStretches(c.askers, c.stretches), c.granted) << c.name;
    }
}

// An urgent read rests a fifth of what the last stretch that waited long held, a
// measurement as long as it held, and neither waits in line: each goes before the
// places ahead of it once its own rest is over, unless the head of the line is due
// and its reader already came for it after the rest. A stretch that waited long on
// such reads alone leaves the other long reads' rest as it was.
TEST(TickBudget, UrgentAndMeasuringReadsDoNotWaitInLine)
{
    const std::vector<Asker> askers = {{'X', 3, 800},
                                       {'A', 1, 800},
                                       {'U', 2, 800, TickBudget::Urgency::Urgent},
                                       {'M', 2, 800, TickBudget::Urgency::Measure}};
    const std::vector<LineCase> cases = {
        {"an urgent read after a fifth of what the stretch held, before the line",
         askers,
         {{0, "XAU"}, {800 / TickBudget::kUrgentRestPart - 1, "UA"}, {1, "UA"}},
         "X|-|U|"},
        {"a measurement after what the stretch held, before the line",
         askers,
         {{0, "XAM"}, {800 - 1, "MA"}, {1, "MA"}},
         "X|-|M|"},
        {"an urgent read gives way to the head whose reader came for it after the rest",
         askers,
         {{0, "XA"}, {kRestOver, "UA"}, {800 / TickBudget::kUrgentRestPart, "UA"}, {kRestOver, "U"}},
         "X|U|A|U|"},
        {"a measurement gives way to the head whose reader came for it after the rest",
         askers,
         {{0, "XA"}, {kRestOver, "MA"}, {800, "MA"}, {kRestOver, "M"}},
         "X|M|A|M|"},
        // X's stretch ends at 800 and its rest at 3200; U's ends at 1600 and its rest.
        {"a stretch that waited long on an urgent read leaves the long reads' rest",
         askers,
         {{0, "XAU"},
          {800 / TickBudget::kUrgentRestPart, "UA"},
          {3200 - 1600 - 800 / TickBudget::kUrgentRestPart - 1, "A"},
          {1, "A"}},
         "X|U|-|A|"},
        // M's stretch ends at 2400.
        {"a stretch that waited long on a measurement leaves the long reads' rest",
         askers,
         {{0, "XAM"}, {800, "MA"}, {3200 - 2400 - 1, "A"}, {1, "A"}},
         "X|M|-|A|"},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(RunStretches(c.askers, c.stretches), c.granted) << c.name;
    }
}

// Beside a slow station the readers short of the quick reads' time take turns: A asks
// first at every tick, yet B, turned away, reads first once there is time again, while
// A waits behind it; the reader whose turn came reads on for the rest of the stretch.
// With no slow station the quick reads take what they need.
TEST(TickBudget, BesideASlowStationTheReadersShortOfQuickTimeTakeTurns)
{
    const std::vector<Asker> askers = {{'X', 3, 800}, {'A', 1, 40}, {'B', 2, 40}};
    std::vector<Stretch> slow = {{0, "X"}};
    std::vector<Stretch> fast = {{0, "AAAABBBB"}};
    for (int tick = 0; tick < 6; ++tick) {
        slow.push_back({100, "AAAABBBB"});
        fast.push_back({100, "AAAABBBB"});
    }
    // Both read within the quick reads' burst; then, the time short, B's turn comes at
    // every other tick although A asks first.
    EXPECT_EQ(RunStretches(askers, slow), "X|AAAABBBB|AAAA|BBBB|AAAABB|BBBB|AAAAB|");
    EXPECT_EQ(RunStretches(askers, fast), "AAAABBBB|AAAABBBB|AAAABBBB|AAAABBBB|AAAABBBB|AAAABBBB|AAAABBBB|");
}

// What a stretch's reads took, and when after its last read the next read of each kind
// may go: an ordinary long read after the long reads' rest (three times what the
// stretch held, while the quick reads hold little of the time), an urgent one after a
// fifth of what it held, a measurement after what it held; a read of a station that
// answers at once goes at any time but after a station was newly found silent (these
// reads were all expected quick), then after what the stretch held.
TEST(TickBudget, AStretchThatWaitedLongIsFollowedByARestOfLongReads)
{
    struct RestCase {
        const char* name;
        std::vector<std::uint32_t> takes;
        // The first moment after the last read's end at which a read of each kind goes.
        std::uint32_t rest;
        std::uint32_t urgentRest;
        std::uint32_t measureRest;
        std::uint32_t quickRest;
        std::uint32_t budget = kBudget;
    };
    const std::vector<RestCase> cases = {
        {"quick reads up to half the budget", {100, 100, 100, 100, 100, 100}, 0, 0, 0, 0},
        {"a quarter of the budget is quick", {kBudget / 4}, 0, 0, 0, 0},
        {"a slow read", {800}, 2400, 160, 800, 0},
        {"quick reads, then a slow one", {10, 10, 800}, 2460, 164, 820, 0},
        {"a time-out", {kBudget}, 3000, 200, 1000, 1000},
        {"a short time-out: a quick read over its quarter", {TickBudget::kQuickRead}, 0, 0, 0, 0, 200},
        {"a short time-out: a slower read", {TickBudget::kQuickRead + 1}, 303, 20, 101, 0, 200},
        {"a short time-out: a time-out", {200}, 600, 40, 200, 200, 200},
    };
    const int reader = 0;
    struct Kind {
        const char* name;
        std::uint32_t expected;
        TickBudget::Urgency urgency;
        std::uint32_t RestCase::*rest;
    };
    for (const RestCase& c : cases) {
        const Kind kinds[] = {
            {"long", c.budget, TickBudget::Urgency::Normal, &RestCase::rest},
            {"urgent", c.budget, TickBudget::Urgency::Urgent, &RestCase::urgentRest},
            {"measure", c.budget, TickBudget::Urgency::Measure, &RestCase::measureRest},
            {"quick", 10, TickBudget::Urgency::Normal, &RestCase::quickRest},
        };
        for (const Kind& kind : kinds) {
            const std::uint32_t rest = c.*kind.rest;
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
// the slow reads' rest after it leaves them what the quick ones left of two fifths of
// the time, at least a fifth and at most a quarter.
TEST(TickBudget, TheSlowReadsTakeWhatTheQuickOnesLeaveOfTheReadsShare)
{
    struct ShareCase {
        std::uint32_t quickPercent;
        std::uint32_t rest;  // after a slow read of 800 ms
    };
    const ShareCase cases[] = {
        {0, 2400}, {15, 2400}, {17, 800 * 77 / 23}, {19, 800 * 79 / 21}, {20, 3200}, {60, 3200},
    };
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
    TickBudget::Standing standing = TickBudget::Standing::Answers;
};

constexpr std::uint32_t kTick = 100;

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
            const Load& load = loads[r];
            if (budget.Grant(&readers[r], static_cast<int>(r), load.takes, kBudget, now, {}, load.urgency,
                             load.standing)) {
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
        }
        budget.Close();
        ++out.ticks;
        out.longest = std::max(out.longest, now - start);
        now = start + std::max(kTick, now - start);
    }
    return out;
}

// Slow and silent stations hold the program at most a quarter of the time (and a
// stretch), or what reading each within kAnswersWithin takes where several are
// read as stations that answer; no stretch is longer than the budget, every reader reads, and beside slow
// stations the readers of stations that answer at once read at three ticks in four at
// least; beside stations known to be silent they read at a third of the ticks at least
// and never wait as long as a value takes to be overdue (3 s), however much of the
// time they hold the program.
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
        const auto slow = static_cast<std::uint32_t>(std::count_if(
            c.loads.begin(), c.loads.end(), [](const Load& load) { return TickBudget::Long(load.takes, kBudget); }));
        const std::uint32_t inTime =
            slow * kBudget * (kRun / (TickBudget::kAnswersWithin - slow * TickBudget::kAnswersTurn) + 1);
        EXPECT_LE(out.longHeld, std::max(kRun / 4 + kBudget, inTime)) << c.name;
        EXPECT_LE(out.longest, kBudget) << c.name;
        for (std::size_t r = 0; r < c.loads.size(); ++r) {
            EXPECT_GT(out.reads[r], 0) << c.name << ", reader " << r;
            const bool silent =
                std::any_of(c.loads.begin(), c.loads.end(), [](const Load& load) { return load.takes >= kBudget; });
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
// too, as long as the stretch held, even where the slow reads rest far longer beside
// quick reads that hold the program 40 % of the time; a station already known to be
// silent (its probe) that still does not answer makes only the slow reads rest.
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
        ASSERT_TRUE(
            budget.Grant(&reader, 0, known ? kBudget : 10, kBudget, now, {}, TickBudget::Urgency::Normal,
                         known ? TickBudget::Standing::Silent : TickBudget::Standing::Answers));
        now += kBudget;
        budget.Spend(kBudget, now);
        budget.Close();
        const std::uint32_t quickRest = known ? 0 : kBudget;
        // The quick reads held over a fifth of the time: the slow reads take the least share.
        EXPECT_EQ(budget.RestLeft(now), kBudget * (100 - TickBudget::kLeastLongShare) / TickBudget::kLeastLongShare);
        if (quickRest > 0) {
            EXPECT_FALSE(budget.Grant(&reader, 1, 10, kBudget, now + quickRest - 1, {}));
            budget.Close();
        }
        EXPECT_TRUE(budget.Grant(&reader, 1, 10, kBudget, now + quickRest, {}));
    }
}

// Beside a slow station the quick reads take what they need, up to kMostQuickShare of
// the time, and the slow station's reads what they leave of kHeldShare (between
// kLeastLongShare and kMostLongShare). Quick reads that need less than what is left are
// made at every tick the slow read did not take; a window whose quick reads would hold
// the program all the time still reads at least half as often as with no slow station.
TEST(TickBudget, BesideASlowStationTheQuickReadsTakeWhatTheyNeedUpToTwoThirdsOfTheTime)
{
    struct ShareCase {
        const char* name;
        std::uint32_t quick;  // ms of each tick of 100 ms
        std::uint32_t longShare;
        bool everyTick;
    };
    const ShareCase cases[] = {
        {"quick reads holding a tenth of the time", 10, TickBudget::kMostLongShare, true},
        {"quick reads holding two fifths of the time", 40, TickBudget::kLeastLongShare, true},
        {"quick reads holding all of the time", kTick, TickBudget::kLeastLongShare, false},
    };
    constexpr std::uint32_t kRun = 300000;
    for (const ShareCase& c : cases) {
        const LoadRun out = RunLoad({{800}, {c.quick}}, kRun);
        // Within a percent: the ticks round each rest up.
        EXPECT_LE(out.longHeld, kRun * (c.longShare + 1) / 100) << c.name;
        EXPECT_GE(out.longHeld, kRun * (c.longShare - 1) / 100) << c.name;
        EXPECT_LE(out.held - out.longHeld, kRun * TickBudget::kMostQuickShare / 100) << c.name;
        EXPECT_GE(static_cast<std::uint32_t>(out.reads[1]) * kTick * 2, kRun) << c.name;
        if (c.everyTick) {
            EXPECT_EQ(out.reads[0] + out.reads[1], out.ticks) << c.name;
        }
    }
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
    const std::uint32_t share = TickBudget::kMostQuickShare;
    EXPECT_GE(held * 100, kRun * (share - 1));
    EXPECT_LE(held * 100, kRun * (share + 2));
}

// A station that answers, however late, is read by its reader within kAnswersWithin
// (and the tick it waits for) whatever the other stations do: beside the probes of
// silent stations, garbling stations and other slow ones, where the long reads' rest
// alone would leave it out for longer. A silent station's probe still goes every few
// seconds, so its box comes in time.
TEST(TickBudget, AStationThatAnswersIsReadWithinItsTimeBesideSilentAndGarblingOnes)
{
    using Standing = TickBudget::Standing;
    struct DueCase {
        const char* name;
        std::vector<Load> loads;
    };
    const Load slow{900};
    const Load silent{kBudget, TickBudget::Urgency::Normal, Standing::Silent};
    const Load garbling{kBudget, TickBudget::Urgency::Normal, Standing::Garbled};
    const DueCase cases[] = {
        {"beside a silent and a garbling station", {slow, silent, garbling, {20}}},
        {"beside two silent stations", {slow, silent, silent}},
        {"two slow stations beside a silent one", {slow, slow, silent, {20}}},
        {"three slow stations", {slow, slow, slow}},
    };
    for (const DueCase& c : cases) {
        const LoadRun out = RunLoad(c.loads, 120000);
        for (std::size_t r = 0; r < c.loads.size(); ++r) {
            if (c.loads[r].standing == Standing::Answers && TickBudget::Long(c.loads[r].takes, kBudget)) {
                EXPECT_LE(out.longestGap[r], TickBudget::kAnswersWithin + kTick) << c.name << ", reader " << r;
            } else if (c.loads[r].standing == Standing::Silent) {
                EXPECT_LE(out.longestGap[r], 3 * TickBudget::kProbeWithin) << c.name << ", reader " << r;
            }
        }
        EXPECT_LE(out.longest, kBudget) << c.name;
    }
}

// The motor the program drives, or the oscilloscope's sampling, on a station that
// answers 0.9 s late, beside another window's ordinary reads of a slow station and a
// quick station's: between two of its reads there is at most its own rest, one slow
// read whose reader came for it after the long reads' rest, and its rest after that,
// each begun at a tick (an urgent read rests a fifth of what it held, a measurement
// as long). The ordinary reads go on, and the quick station is read at every tick that
// no slow read took.
TEST(TickBudget, UrgentAndMeasuringReadsOfASlowStationComeAfterTheirOwnRest)
{
    struct UrgentCase {
        const char* name;
        TickBudget::Urgency urgency;
        std::uint32_t rest;
    };
    constexpr std::uint32_t kSlow = 900;
    const UrgentCase cases[] = {
        {"urgent", TickBudget::Urgency::Urgent, kSlow / TickBudget::kUrgentRestPart},
        {"a measurement", TickBudget::Urgency::Measure, kSlow},
    };
    for (const UrgentCase& c : cases) {
        const LoadRun out = RunLoad({{kSlow}, {kSlow, c.urgency}, {20}}, 60000);
        EXPECT_LE(out.longestGap[1], 2 * (kSlow + c.rest + kTick)) << c.name;
        EXPECT_GT(out.reads[0], 0) << c.name;
        EXPECT_EQ(out.reads[0] + out.reads[1] + out.reads[2], out.ticks) << c.name;
        EXPECT_LE(out.longest, kBudget) << c.name;
    }
}

// A long read turned away keeps its place in the line, ahead of the places after it,
// until its reader's timer stopped, its read was served without waiting for the budget
// (its station waits after a missed attempt), or nobody asked for it for kLineHold.
TEST(TickBudget, APlaceLeavesTheLineWhenItsTimerStopsItsReadIsServedOrAfterItsHold)
{
    struct LineCase {
        const char* name;
        bool timerRuns;
        // The station whose read of the waiting reader was served, or -1.
        int served;
        std::uint32_t later;  // ms after it was turned away
        bool waits;
    };
    const std::vector<LineCase> cases = {
        {"its timer runs", true, -1, TickBudget::kLineHold - 1, true},
        {"its timer stopped", false, -1, kBudget * TickBudget::kRestPerHeld, false},
        {"it waited its hold", true, -1, TickBudget::kLineHold, false},
        {"its read was served", true, 2, kBudget * TickBudget::kRestPerHeld, false},
        {"a read of another station was served", true, 1, TickBudget::kLineHold - 1, true},
    };
    for (const LineCase& c : cases) {
        TickBudget budget;
        const int waiting = 0;
        const int other = 0;
        bool timerRuns = true;
        std::uint32_t now = 0xFFFFFF00u;  // the tick count wraps meanwhile
        ASSERT_TRUE(budget.Grant(&other, 1, kBudget, kBudget, now, {}));
        budget.Spend(kBudget, now);
        EXPECT_FALSE(budget.Grant(&waiting, 2, kBudget, kBudget, now, [&timerRuns] { return timerRuns; })) << c.name;
        EXPECT_TRUE(budget.Waits(&waiting)) << c.name;
        budget.Close();
        timerRuns = c.timerRuns;
        if (c.served >= 0) {
            budget.Served(&waiting, c.served);
        }
        now += c.later;
        // Another reader's long read is turned away while the place is the head.
        EXPECT_EQ(budget.Grant(&other, 1, kBudget, kBudget, now, {}), !c.waits) << c.name;
        EXPECT_EQ(budget.Waits(&waiting), c.waits) << c.name;
    }
}

}  // namespace
