// The periodic reads of a window whose tick asks several stations (the monitoring
// windows' rows and meters): each read is a periodic read of its station (see
// DriveRunRegistry::PeriodicRead); a station's first time-out ends its reads for the
// tick, and a station whose last read timed out is asked once a read until it
// answers, so a silent station holds the program for one time-out a tick.
#pragma once

#include "app/core/StationRecords.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class StationTickReads {
public:
    // A new tick: no station has timed out in it yet.
    void BeginTick() { endedThisTick_.fill(false); }
    // Reads `station` through `read`, which returns the drive's result. A station that
    // timed out earlier in this tick is not asked again: its read stands for that
    // time-out. Nothing is read (nullopt) while the station's silent drive run waits.
    [[nodiscard]] std::optional<std::uint32_t> Read(int station, const std::function<std::uint32_t()>& read);

private:
    // The station's last read timed out.
    std::array<bool, kStationCount> timedOut_{};
    std::array<bool, kStationCount> endedThisTick_{};
};
