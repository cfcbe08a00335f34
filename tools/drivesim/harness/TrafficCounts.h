// drivesim's traffic counts ("traffic N": characters both ways, requests answered and
// their asked-for reply waits) and the time they take on a paced line.
#pragma once

#include <string>

namespace drivesim {

struct TrafficCounts {
    double chars = 0;     // received and sent
    double requests = 0;
    double waitMs = 0;

    // The wire time of the characters at `baud` with `bitsPerChar` bits each.
    [[nodiscard]] double WireMs(double baud, double bitsPerChar) const { return chars * bitsPerChar / baud * 1000.0; }
};

// The counts of a "traffic" answer line; zeros for what it does not hold.
[[nodiscard]] TrafficCounts ParseTraffic(const std::string& answer);

}  // namespace drivesim
