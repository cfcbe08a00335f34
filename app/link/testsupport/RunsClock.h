// A clock the test moves, in place of the tick count, for the waits of the program's
// registry of drive runs (which measures the waits of the periodic reads too) while it
// lives; the periodic reads start afresh.
#pragma once

#include "app/link/DriveRuns.h"
#include "app/link/LinkSession.h"
#include "app/link/PeriodicReads.h"

#include <cstdint>

class RunsClock {
public:
    RunsClock()
    {
        DriveRuns().SetClock([this] { return now; });
        PeriodicReads().Forget();
    }
    ~RunsClock() { DriveRuns().SetClock({}); }
    RunsClock(const RunsClock&) = delete;
    RunsClock& operator=(const RunsClock&) = delete;

    // Moves past the periodic reads' rest and the wait after a periodic read that timed out.
    void PastSilentWait()
    {
        now += LinkSession().PeriodicReads.Budget.RestLeft(now);
        now += DriveRunRegistry::kSilentRetryInterval;
    }

    std::uint32_t now = 1000;
};
