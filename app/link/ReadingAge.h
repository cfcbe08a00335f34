// The age of a value a timer reads from a drive, on the clock of the periodic reads
// (the registry of drive runs' clock): the time of its last good read, and whether a
// window that refreshes it every `refresh` ms is to show it as waiting for a fresh
// read. A value is overdue once it is older than kOverdueRefreshes refreshes, and
// never sooner than kLeastOverdue ms after its read, so a value whose reads are only
// spread out (a slow station, the reads' rest) looks live while they keep coming.
// A window shows what is not a reading (a time-out's text, an empty panel) as such,
// never as waiting: its age is cleared.
#pragma once

#include <cstdint>

class ReadingAge {
public:
    static constexpr int kOverdueRefreshes = 3;
    static constexpr std::uint32_t kLeastOverdue = 3000;

    // How old a value refreshed every `refresh` ms may get before it is overdue.
    [[nodiscard]] static std::uint32_t OverdueAfter(int refresh);

    // The value was read at `now`; a window that shows a value it has not read yet
    // (the zero of a reset) counts from when it began to wait for it.
    void Stamp(std::uint32_t now);
    // The value shown is no reading: it does not age until stamped again.
    void Clear() { stamped_ = false; }
    [[nodiscard]] bool Stamped() const { return stamped_; }
    // Milliseconds since the stamp (the clock wraps); 0 when not stamped.
    [[nodiscard]] std::uint32_t Age(std::uint32_t now) const;
    // Stamped, and older at `now` than OverdueAfter(refresh).
    [[nodiscard]] bool Overdue(std::uint32_t now, int refresh) const;

    // The same on the periodic reads' clock (DriveRuns().Now()).
    void Stamp();
    [[nodiscard]] bool Overdue(int refresh) const;

private:
    std::uint32_t at_ = 0;
    bool stamped_ = false;
};
