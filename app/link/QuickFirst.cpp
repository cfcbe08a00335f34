/*
 * Picks the next item of a pass by how long its station's last read took, as noted by Timed and
 * judged by Slow.
 */
#include "app/link/QuickFirst.h"

#include "app/link/LinkSession.h"
#include "app/link/TickBudget.h"
#include "platform/TickCount.h"

#include <algorithm>
#include <cstddef>

namespace {

bool IsStation(int station)
{
    return station >= 0 && station < kStationCount;
}

}  // namespace

int QuickFirst::Next(int count, const std::function<bool(int)>& left, const std::function<int(int)>& station) const
{
    int first = -1;
    for (int item = 0; item < count; ++item) {
        if (!left(item)) {
            continue;
        }
        if (!Slow(station(item))) {
            return item;
        }
        // Kept only as the fallback: with items 0 and 1 on a slow station and 2 on a quick one, 2
        // is returned, and 0 once 2 has been read.
        if (first < 0) {
            first = item;
        }
    }
    return first;
}

bool QuickFirst::Timed(int station, const std::function<bool()>& read)
{
    const std::uint32_t start = platform::GetTickCount();
    const bool made = read();
    if (made && IsStation(station)) {
        // Held in 32 bits, the difference stays right when the tick count wraps.
        took_[static_cast<std::size_t>(station)] = platform::GetTickCount() - start;
    }
    return made;
}

bool QuickFirst::Slow(int station) const
{
    const auto timeout = static_cast<std::uint32_t>(std::max<int>(GetCommSettings().TimeOut, 0));
    return IsStation(station) && TickBudget::Long(took_[static_cast<std::size_t>(station)], timeout);
}
