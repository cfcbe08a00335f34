// A window's timer ticks as the program runs them, for tests on the real clock: the
// tick's reads within the periodic reads' budget, the program back at its event loop
// after each, and the reads' rest waited out before the next on the clock of the
// program's registry of drive runs, which follows the tick count and skips the rests.
#pragma once

#include "app/link/DriveRuns.h"
#include "app/link/LinkSession.h"
#include "app/link/PeriodicReads.h"
#include "platform/TickCount.h"

#include <cstdint>
#include <functional>

class TimerTicks {
public:
    TimerTicks()
    {
        DriveRuns().SetClock([this] { return platform::GetTickCount() + skipped_; });
    }
    ~TimerTicks() { DriveRuns().SetClock({}); }
    TimerTicks(const TimerTicks&) = delete;
    TimerTicks& operator=(const TimerTicks&) = delete;

    // One tick of `reader` doing `tick`.
    void Run(const void* reader, const std::function<void()>& tick)
    {
        {
            const PeriodicTick scope(LinkSession().PeriodicReads, reader, {});
            tick();
        }
        TickBudget& budget = LinkSession().PeriodicReads.Budget;
        budget.Close();
        skipped_ += budget.RestLeft(DriveRuns().Now());
    }

private:
    std::uint32_t skipped_ = 0;
};
