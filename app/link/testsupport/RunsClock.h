// A clock the test moves, in place of the tick count, for the waits of the program's
// registry of drive runs while it lives.
#pragma once

#include "app/link/DriveRuns.h"

#include <cstdint>

class RunsClock {
public:
    RunsClock()
    {
        DriveRuns().SetClock([this] { return now; });
    }
    ~RunsClock() { DriveRuns().SetClock({}); }
    RunsClock(const RunsClock&) = delete;
    RunsClock& operator=(const RunsClock&) = delete;

    // Moves past the wait after a periodic read that timed out.
    void PastSilentWait() { now += DriveRunRegistry::kSilentRetryInterval; }

    std::uint32_t now = 1000;
};
