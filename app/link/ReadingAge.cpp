/*
 * Compares the time since the last stamp with a limit derived from the refresh interval; without a
 * stamp nothing is overdue.
 */
#include "app/link/ReadingAge.h"

#include "app/link/DriveRuns.h"

#include <algorithm>
#include <cstdint>

std::uint32_t ReadingAge::OverdueAfter(int refresh)
{
    // A refresh of 500 gives 1500, raised to 3000; 2000 gives 6000. The 64-bit product cannot
    // overflow before the clamp.
    const std::uint64_t ticks = static_cast<std::uint64_t>(std::max(refresh, 0)) * kOverdueRefreshes;
    return static_cast<std::uint32_t>(std::clamp<std::uint64_t>(ticks, kLeastOverdue, UINT32_MAX));
}

void ReadingAge::Stamp(std::uint32_t now)
{
    at_ = now;
    stamped_ = true;
}

std::uint32_t ReadingAge::Age(std::uint32_t now) const
{
    return stamped_ ? now - at_ : 0;
}

bool ReadingAge::Overdue(std::uint32_t now, int refresh) const
{
    return stamped_ && Age(now) > OverdueAfter(refresh);
}

void ReadingAge::Stamp()
{
    Stamp(DriveRuns().Now());
}

bool ReadingAge::Overdue(int refresh) const
{
    return Overdue(DriveRuns().Now(), refresh);
}
