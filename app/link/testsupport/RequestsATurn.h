// Counts a slow station's requests per turn of the event loop, the same on a busy
// machine as on an idle one: the turns are marked on the steady clock (a probe's
// ticks, or the calls a sequence makes to its window between requests), and drivesim
// gives when the station's faulted requests arrived on the same clock.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

// Now, in microseconds of the steady clock (the machine's monotonic clock, which
// drivesim reads alike).
inline std::int64_t SteadyMicroseconds()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The most of `times` that fell between two neighbouring `marks` (in order); times
// before the first mark or after the last are not counted.
inline int MostBetweenMarks(const std::vector<std::int64_t>& marks, const std::vector<std::int64_t>& times)
{
    std::vector<int> between(marks.size(), 0);
    for (const std::int64_t at : times) {
        const auto after = std::upper_bound(marks.begin(), marks.end(), at);
        if (after != marks.begin() && after != marks.end()) {
            ++between[static_cast<std::size_t>(after - marks.begin())];
        }
    }
    return between.empty() ? 0 : *std::max_element(between.begin(), between.end());
}
