// The gate that tells a fresh press from a held key: the quiet time it asks of a
// release after a stop, and scripted press, release and stop sequences at the
// keyboard's repeat timing, with and without the repeat mark.
#include "app/diagnosis/testrun/HeldKeyGate.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The quiet time in milliseconds is 2000 divided by the repeat rate, raised to 100 where it is
// less: 25 a second gives 80 and so 100, 10 a second gives 200. A rate of 0 or below gives 100 as
// well.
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

enum class Event { Press, Release, Stop };

// One event at a time on the script's clock.
struct Step {
    std::int64_t at;  // milliseconds
    Event event;
    bool autoRepeat = false;
    // Read for presses alone; a release or a stop ignores it.
    bool fresh = false;  // what a press is expected to be
};

TEST(HeldKeyGate, ScriptedSequences)
{
    using E = Event;
    // The limit itself is not enough: after the release at 566 the press at 666 comes exactly 100
    // ms later and is refused, while 700 to 801 is 101 ms and fresh. A release shortly before a
    // stop leaves the key counted as held: let go at 500 and stopped at 510, its press at 900
    // starts nothing. Let go at 100 and stopped at 1000, it had been quiet for 900 ms, so the
    // press at 1001 is fresh.
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // A repeat every 33 ms, as at 30 repeats a second; the quiet time is 100 ms.
    const std::vector<Case> cases = {
        {"the first press is fresh", {{0, E::Press, false, true}}},
        {"presses alone, not marked: only the first",
         {{0, E::Press, false, true}, {500, E::Press}, {533, E::Press}, {5000, E::Press}}},
        {"pairs marked as repeats: only the first press",
         {{0, E::Press, false, true}, {500, E::Release, true}, {500, E::Press, true}, {533, E::Release, true},
          {533, E::Press, true}}},
        {"a press marked as a repeat is never fresh", {{0, E::Press, true}, {1000, E::Release}, {2000, E::Press, true}}},
        {"no stop: the press of a pair not marked goes on with the hold",
         {{0, E::Press, false, true}, {500, E::Release}, {500, E::Press, false, true}}},
        {"a stop, then pairs not marked: nothing until released longer than the quiet time",
         {{0, E::Press, false, true}, {300, E::Stop}, {500, E::Release}, {500, E::Press}, {533, E::Release},
          {533, E::Press}, {566, E::Release}, {666, E::Press}, {700, E::Release}, {801, E::Press, false, true}}},
        {"a stop, then presses alone: nothing until a release",
         {{0, E::Press, false, true}, {300, E::Stop}, {500, E::Press}, {533, E::Press}, {5000, E::Press},
          {5100, E::Release}, {5201, E::Press, false, true}}},
        {"a stop between the release and the press of a pair: that press starts nothing",
         {{0, E::Press, false, true}, {500, E::Release}, {510, E::Stop}, {900, E::Press}, {933, E::Release},
          {933, E::Press}}},
        {"a stop long after the key was let go: the next press is fresh",
         {{0, E::Press, false, true}, {100, E::Release}, {1000, E::Stop}, {1001, E::Press, false, true}}},
        {"fresh again after the stop, the next pair goes on with the hold",
         {{0, E::Press, false, true}, {100, E::Stop}, {200, E::Release}, {400, E::Press, false, true},
          {900, E::Release}, {900, E::Press, false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::int64_t now = 0;
        // The gate reads the time through a reference to now, so the script moves its clock by
        // assigning the variable, and now must outlive the gate. Each case gets a new gate, so no
        // key state carries over.
        HeldKeyGate gate(30, [&now] { return now; });
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            SCOPED_TRACE(i);
            // The clock is set before the event is handed over, since the gate takes the time
            // during the call.
            now = step.at;
            switch (step.event) {
            case E::Press:
                EXPECT_EQ(gate.Pressed(16, step.autoRepeat), step.fresh);
                break;
            case E::Release:
                gate.Released(16);
                break;
            case E::Stop:
                gate.Stopped();
                break;
            }
        }
    }
}

// The stop at 10 ms marks the keys held at that moment. Key 2 goes down after it and is fresh at
// once; key 1 has had no release, so its next press is taken as part of the old hold.
TEST(HeldKeyGate, EachKeyHasItsOwnState)
{
    std::int64_t now = 0;
    HeldKeyGate gate(30, [&now] { return now; });
    EXPECT_TRUE(gate.Pressed(1, false));
    now = 10;
    gate.Stopped();
    EXPECT_TRUE(gate.Pressed(2, false)) << "another key, not held through the stop";
    EXPECT_FALSE(gate.Pressed(1, false)) << "the first key, held through it";
}

}  // namespace
