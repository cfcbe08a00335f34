#include "app/link/PeriodicReads.h"

#include "app/link/DriveRuns.h"
#include "app/link/LinkSession.h"
#include "app/link/ResultCodes.h"
#include "app/link/SingleAttempt.h"

#include <optional>

namespace {

bool IsStation(int station)
{
    return station >= 0 && station < kStationCount;
}

}  // namespace

std::uint32_t PeriodicReadRule::Read(int station, const std::function<std::uint32_t()>& read)
{
    if (!IsStation(station)) {
        return read ? read() : kResultOk;
    }
    PeriodicReadStation& s = state_[static_cast<std::size_t>(station)];
    if (Waits(s)) {
        return kResultTimeout;
    }
    std::optional<std::uint32_t> result;
    {
        const SingleAttempt once;
        result = runs_.PeriodicRead(station, read);
    }
    // While the stop of the station's silent run goes first, the read stands for the
    // time-out it would get.
    if (!result || *result == kResultTimeout) {
        ++s.Missed;
        s.MissedAt = runs_.Now();
        return kResultTimeout;
    }
    s.Missed = 0;
    return *result;
}

int PeriodicReadRule::FailedReads(int station) const
{
    if (!IsStation(station)) {
        return 0;
    }
    const int missed = state_[static_cast<std::size_t>(station)].Missed;
    const int attempts = ReadAttempts();
    return missed < attempts ? 0 : 1 + missed - attempts;
}

bool PeriodicReadRule::Silent(int station) const
{
    return IsStation(station) && state_[static_cast<std::size_t>(station)].Missed > 0;
}

bool PeriodicReadRule::Waits(const PeriodicReadStation& station) const
{
    return station.Missed > 0 && runs_.Now() - station.MissedAt < static_cast<std::uint32_t>(kSilentInterval);
}

int PeriodicReadRule::ReadAttempts()
{
    const int attempts = GetCommSettings().RetryCount;
    return attempts < 1 ? 1 : attempts;
}

PeriodicReadRule PeriodicReads()
{
    return {DriveRuns(), LinkSession().PeriodicReads};
}
