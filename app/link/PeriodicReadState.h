// What the periodic reads know of each station (see PeriodicReadRule), whether its
// last request of any reader went unanswered, and the time the timers' ticks have for
// them (see TickBudget): kept in the drive-link session, so a new session starts with
// every station taken to answer.
#pragma once

#include "app/core/StationRecords.h"
#include "app/link/ResultCodes.h"
#include "app/link/TickBudget.h"

#include <array>
#include <cstddef>
#include <cstdint>

struct PeriodicReadStation {
    // Attempts in a row that missed since the station last answered.
    int Missed = 0;
    // When the last of them missed (the registry of drive runs' clock), and how long
    // from then it waits before it is asked again.
    std::uint32_t MissedAt = 0;
    std::uint32_t Wait = 0;
    // How long its last periodic read took, in ms: what the next is expected to take.
    std::uint32_t Took = 0;
    // Its last request, whoever made it, got no answer to any of its attempts.
    bool Unanswered = false;
    // The failure of its last periodic read, when the link could not read the reply
    // after the whole time-out; it then waits from MissedAt as after a missed attempt.
    std::uint32_t Garbled = 0;
};

struct PeriodicReadState {
    std::array<PeriodicReadStation, kStationCount> Stations{};
    TickBudget Budget;
    // The timer tick whose reads run now (see PeriodicTick); none outside the ticks,
    // whose reads the budget does not count.
    TickBudget::Reader Reader = nullptr;
    TickBudget::Ticking ReaderTicks;
};

// The station answered a request (a read or command the user started among them):
// what the periodic reads knew of its silence no longer holds.
inline void NoteAnswered(PeriodicReadState& state, int station)
{
    if (station >= 0 && station < kStationCount) {
        PeriodicReadStation& s = state.Stations[static_cast<std::size_t>(station)];
        s.Missed = 0;
        s.MissedAt = 0;
        s.Wait = 0;
        s.Unanswered = false;
        s.Garbled = 0;
    }
}

// A request to the station (a periodic read or one the user started) got no answer to
// any of its attempts.
inline void NoteUnanswered(PeriodicReadState& state, int station)
{
    if (station >= 0 && station < kStationCount) {
        state.Stations[static_cast<std::size_t>(station)].Unanswered = true;
    }
}

// A pass of reads gave the station up after its one attempt missed (`result` the
// time-out) or its reply could not be read once the whole time-out of `took` ms had
// passed, at `now`: the timers' reads wait as after a missed attempt of their own, so
// the station costs the program no second time-out straight after the pass's.
inline void NotePassMiss(PeriodicReadState& state, int station, std::uint32_t result, std::uint32_t took,
                         std::uint32_t now, std::uint32_t wait)
{
    if (station < 0 || station >= kStationCount) {
        return;
    }
    PeriodicReadStation& s = state.Stations[static_cast<std::size_t>(station)];
    if (result == kResultTimeout) {
        ++s.Missed;
        s.Unanswered = true;
    } else {
        s.Garbled = result;
    }
    s.Took = took;
    s.MissedAt = now;
    s.Wait = wait;
}

// The link knows the station to be silent: its last attempt, by any reader, went
// unanswered and it has not answered since.
[[nodiscard]] inline bool KnownSilent(const PeriodicReadState& state, int station)
{
    if (station < 0 || station >= kStationCount) {
        return false;
    }
    const PeriodicReadStation& s = state.Stations[static_cast<std::size_t>(station)];
    return s.Missed > 0 || s.Unanswered;
}
