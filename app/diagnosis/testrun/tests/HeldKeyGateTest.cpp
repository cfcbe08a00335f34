// The gate that tells a fresh press from a held key: the quiet time it asks of a
// release, and scripted press and release sequences at the keyboard's repeat timing
// with and without the repeat mark.
#include "app/diagnosis/testrun/HeldKeyGate.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(HeldKeyGate, TheQuietTimeIsTwiceTheRepeatIntervalAndNeverUnder100ms)
{
    const struct {
        int rate;
        std::int64_t quiet;
    } cases[] = {{30, 100}, {25, 100}, {10, 200}, {5, 400}, {1, 2000}, {0, 100}, {-1, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        EXPECT_EQ(HeldKeyGate::QuietTimeFor(c.rate), c.quiet);
        EXPECT_EQ(HeldKeyGate(c.rate).QuietTime(), c.quiet);
    }
}

// One key event at a time on the script's clock.
struct Step {
    std::int64_t at;  // milliseconds
    bool pressed;
    bool autoRepeat = false;
    bool fresh = false;  // what a press is expected to be
};

TEST(HeldKeyGate, ScriptedSequences)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // A repeat every 33 ms, as at 30 repeats a second.
    const std::vector<Case> cases = {
        {"the first press is fresh", {{0, true, false, true}}},
        {"pairs not marked as repeats: only the first press",
         {{0, true, false, true}, {500, false}, {500, true}, {533, false}, {533, true}, {566, false}, {567, true}}},
        {"pairs marked as repeats: only the first press",
         {{0, true, false, true}, {500, false, true}, {500, true, true}, {533, false, true}, {533, true, true}}},
        {"presses alone, not marked: only the first",
         {{0, true, false, true}, {500, true}, {533, true}, {566, true}, {5000, true}}},
        {"a press marked as a repeat is never fresh", {{0, true, true}, {1000, false}, {2000, true, true}}},
        {"released longer than the quiet time: fresh again",
         {{0, true, false, true}, {100, false}, {201, true, false, true}}},
        {"released for the quiet time exactly: still held",
         {{0, true, false, true}, {100, false}, {200, true}, {300, false}, {401, true, false, true}}},
        {"a pair 40 ms apart while the key is held: still held", {{0, true, false, true}, {500, false}, {540, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::int64_t now = 0;
        HeldKeyGate gate(30, [&now] { return now; });
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            SCOPED_TRACE(i);
            now = step.at;
            if (step.pressed) {
                EXPECT_EQ(gate.Pressed(16, step.autoRepeat), step.fresh);
            } else {
                gate.Released(16);
            }
        }
    }
}

TEST(HeldKeyGate, EachKeyHasItsOwnState)
{
    std::int64_t now = 0;
    HeldKeyGate gate(30, [&now] { return now; });
    EXPECT_TRUE(gate.Pressed(1, false));
    now = 10;
    gate.Released(1);
    EXPECT_TRUE(gate.Pressed(2, false)) << "another key, never pressed";
    EXPECT_FALSE(gate.Pressed(1, false)) << "the first key let go 0 ms ago";
}

}  // namespace
