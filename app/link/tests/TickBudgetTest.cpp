// The time the timers' ticks have for periodic reads between two returns to the event
// loop: one reply time-out for all of them, and a reader turned away goes first.
#include "app/link/TickBudget.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::uint32_t kBudget = 1000;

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
        {"the first read always goes", {kBudget * 5}, {kBudget * 5}, 1},
    };
    int reader = 0;
    for (const StretchCase& c : cases) {
        TickBudget budget;
        std::size_t granted = 0;
        while (granted < c.expected.size() && budget.Grant(&reader, 0, c.expected[granted], kBudget, 0, {})) {
            budget.Spend(c.takes[granted]);
            ++granted;
        }
        EXPECT_EQ(granted, c.granted) << c.name;
        // Back at the event loop: a new stretch, and the one turned away goes on.
        budget.Close();
        if (granted < c.expected.size()) {
            EXPECT_TRUE(budget.Grant(&reader, 0, c.expected[granted], kBudget, 0, {})) << c.name;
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
    for (int stretch = 0; stretch < 6; ++stretch) {
        for (const void* reader : {static_cast<const void*>(&a), static_cast<const void*>(&b)}) {
            budget.TickStarted(reader);
            // Each tick would read two slow items.
            for (int item = 0; item < 2; ++item) {
                if (!budget.Grant(reader, reader == &a ? 0 : 1, 800, kBudget, 0, {})) {
                    break;
                }
                budget.Spend(800);
                order += reader == &a ? 'A' : 'B';
            }
            budget.TickEnded(reader);
        }
        budget.Close();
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
    for (int tick = 0; tick < 3; ++tick) {
        budget.TickStarted(&reader);
        for (const auto& [station, expected] : {std::pair{1, 5u}, std::pair{0, kBudget}, std::pair{0, kBudget}}) {
            if (budget.Grant(&reader, station, expected, kBudget, 0, {})) {
                budget.Spend(expected);
                reads += std::to_string(station);
            }
        }
        budget.TickEnded(&reader);
        budget.Close();
        reads += '|';
    }
    EXPECT_EQ(reads, "1|10|10|");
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
        {"its timer stopped", false, 0, false},
        {"it waited its hold", true, TickBudget::kLineHold, false},
    };
    for (const LineCase& c : cases) {
        TickBudget budget;
        const int waiting = 0;
        const int other = 0;
        bool timerRuns = true;
        std::uint32_t now = 0xFFFFFF00u;  // the tick count wraps meanwhile
        ASSERT_TRUE(budget.Grant(&other, 1, 0, kBudget, now, {}));
        budget.Spend(kBudget);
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
