// The order of a pass's reads over several stations (a window's lamp names, its items'
// units): the reads of a station whose last read in the pass took long (see
// TickBudget::Long) wait while a station that answered at once has reads left, so one
// slow station keeps no other waiting behind its replies.
#pragma once

#include "app/core/StationRecords.h"

#include <array>
#include <cstdint>
#include <functional>

class QuickFirst {
public:
    // Of the items 0 to count - 1 whose read is `left`, the first of a station that
    // answers at once, else the first; -1 when none is left. `station` names an
    // item's station.
    [[nodiscard]] int Next(int count, const std::function<bool(int)>& left,
                           const std::function<int(int)>& station) const;
    // Runs `read`, one read of `station`; when it returns true (it made a request) how
    // long it took is noted. Returns what it returned.
    bool Timed(int station, const std::function<bool()>& read);

private:
    [[nodiscard]] bool Slow(int station) const;

    // How long each station's last read took, in ms.
    std::array<std::uint32_t, kStationCount> took_{};
};
