/*
 * Keeps two flags per station across reads: one lasts for the tick, the other until a read returns
 * something other than a time-out.
 */
#include "app/link/StationTickReads.h"

#include "app/link/DriveRuns.h"
#include "app/link/ResultCodes.h"
#include "app/link/SingleAttempt.h"

std::optional<std::uint32_t> StationTickReads::Read(int station, const std::function<std::uint32_t()>& read)
{
    if (station < 0 || station >= kStationCount) {
        return read();
    }
    const auto s = static_cast<std::size_t>(station);
    if (endedThisTick_[s]) {
        return kResultTimeout;
    }
    // Declared outside the condition so that the scope still lives during the read below.
    std::optional<SingleAttempt> once;
    if (timedOut_[s]) {
        once.emplace();
    }
    const std::optional<std::uint32_t> result = DriveRuns().PeriodicRead(station, read);
    if (result) {
        timedOut_[s] = *result == kResultTimeout;
        endedThisTick_[s] = timedOut_[s];
    }
    return result;
}
