// The items a tick reads in turn (the meters, the data rows, the oscilloscope's
// channels, the test run's monitors): every item tried once a tick, the one read
// longest ago first, so an item whose read was deferred (its slow station rests, or
// the ticks' share of the program was spent) goes before the items read since, the
// items that share what is left take turns at it, none is left unread however slow
// its station, and the items of the stations that answer at once are read at every
// tick they fit in.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <numeric>
#include <vector>

// What the turns know of their items: when each was last read, as a count of reads.
class ReadTurns {
public:
    // Tries items 0 to count - 1 through `read`, which returns false when the item's
    // read was deferred (kResultDeferred), the one read longest ago first (items never
    // read first, the lower item first among them). True when every item was read.
    bool Read(int count, const std::function<bool(int)>& read)
    {
        const auto n = static_cast<std::size_t>(count < 0 ? 0 : count);
        lastRead_.resize(n, 0);
        std::vector<std::size_t> order(n);
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [this](std::size_t a, std::size_t b) { return lastRead_[a] < lastRead_[b]; });
        bool whole = true;
        for (const std::size_t item : order) {
            if (read(static_cast<int>(item))) {
                lastRead_[item] = ++reads_;
            } else {
                whole = false;
            }
        }
        return whole;
    }

private:
    // The reads so far, and the count at each item's last read (0: never read).
    std::uint64_t reads_ = 0;
    std::vector<std::uint64_t> lastRead_;
};
