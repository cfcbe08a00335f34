// What the periodic reads know of each station (see PeriodicReadRule): kept in the
// drive-link session, so a new session starts with every station taken to answer.
#pragma once

#include "app/core/StationRecords.h"

#include <array>
#include <cstdint>

struct PeriodicReadStation {
    // Attempts in a row that missed since the station last answered.
    int Missed = 0;
    // When the last of them missed (the registry of drive runs' clock).
    std::uint32_t MissedAt = 0;
};

using PeriodicReadState = std::array<PeriodicReadStation, kStationCount>;
