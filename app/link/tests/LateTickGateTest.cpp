// A late tick of a periodic read lets the waiting input go first, once; one that
// waited for the input runs.
#include "app/link/LateTickGate.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LateTickGate, ALateTickGoesByOnceAndTheNextRuns)
{
    std::uint32_t now = 0xFFFFFF00u;  // the tick count wraps meanwhile
    LateTickGate gate([&now] { return now; });
    struct Step {
        std::uint32_t after;  // ms since the last step
        bool go;
    };
    // A 100 ms timer: the first tick runs; one in time runs; one that comes after the
    // program was busy for a second goes by, and the one after it runs, however late
    // (other windows' reads held the program before it again).
    const Step steps[] = {
        {0, true},     {100, true},  {100 + LateTickGate::kLateBy, true},
        {1000, false}, {100, true},  {100, true},
        {1000, false}, {1000, true}, {1000, false},
        {1000, true},
    };
    std::vector<bool> went;
    for (const Step& step : steps) {
        now += step.after;
        const bool go = gate.Go(100);
        went.push_back(go);
        if (go) {
            gate.Ended();
        }
    }
    std::vector<bool> expected;
    for (const Step& step : steps) {
        expected.push_back(step.go);
    }
    EXPECT_EQ(went, expected);
}

TEST(LateTickGate, ATicksOwnLengthDoesNotMakeTheNextLate)
{
    std::uint32_t now = 0;
    LateTickGate gate([&now] { return now; });
    ASSERT_TRUE(gate.Go(100));
    now += 2400;  // the tick's own reads
    gate.Ended();
    now += 10;  // the overdue timer fires at once
    EXPECT_TRUE(gate.Go(100));
}

// A late tick that waited until the input that came meanwhile was taken runs.
TEST(LateTickGate, ALateTickThatWaitedForTheInputRuns)
{
    std::uint32_t now = 0;
    LateTickGate gate([&now] { return now; });
    ASSERT_TRUE(gate.Go(100));
    gate.Ended();
    now += 1000;
    EXPECT_TRUE(gate.Go(100, true));
    gate.Ended();
    now += 1000;
    EXPECT_FALSE(gate.Go(100));
}

// A tick that closes and deletes its window: the gate, the window's, is left alone.
TEST(LateTickGate, ATickThatDeletesItsOwnerLeavesItsGateAlone)
{
    int argc = 1;
    char name[] = "late_tick";
    char* argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    struct Owner : QObject {
        LateTickGate gate;
        QTimer timer{this};
    };
    auto* owner = new Owner;
    const QPointer<Owner> alive(owner);
    int ticks = 0;
    ConnectGatedTick(owner->timer, *owner, owner->gate, [&ticks, owner] {
        ++ticks;
        delete owner;
    });
    owner->timer.start(0);
    for (int i = 0; i < 1000 && alive; ++i) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    EXPECT_FALSE(alive);
    EXPECT_EQ(ticks, 1);
}

}  // namespace
