// What the periodic reads know of each station (see PeriodicReadRule): kept in the
// drive-link session, so a new session starts with every station taken to answer.
#pragma once

#include "app/core/StationRecords.h"

#include <array>
#include <cstddef>
#include <cstdint>

struct PeriodicReadStation {
    // Attempts in a row that missed since the station last answered.
    int Missed = 0;
    // When the last of them missed (the registry of drive runs' clock).
    std::uint32_t MissedAt = 0;
};

using PeriodicReadState = std::array<PeriodicReadStation, kStationCount>;

// The station answered a request (a read or command the user started among them):
// what the periodic reads knew of its silence no longer holds.
inline void NoteAnswered(PeriodicReadState& state, int station)
{
    if (station >= 0 && station < kStationCount) {
        state[static_cast<std::size_t>(station)] = {};
    }
}
