// The trace memory of a simulated drive: a recorded run (ring buffer of samples,
// its flags and pointers, the trace settings and a header) laid out at the
// drive's addresses.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace drivesim {

class TraceMemory {
public:
    // The state words of the ring buffer at 6002, 6006, 6008 and 6012.
    struct Ring {
        std::uint16_t triggerFlag = 0;
        std::uint16_t writePointer = 0;
        std::uint16_t wrapFlag = 0;
        std::uint16_t triggerPointer = 0;
    };

    // Records a run with the settings Pr.520..Pr.536 (index 0..16) and the
    // header words (model code, capacity x 100, rated current x 100, voltage).
    // Each sample's time word is the interval since the previous sample in
    // thousandths of the sampling interval Pr.530; a few samples carry the
    // marker 32767 or -32768 in its place.
    void Record(const std::array<std::uint16_t, 17>& settings, const std::array<std::uint16_t, 4>& header);
    void SetRing(const Ring& ring);
    [[nodiscard]] std::uint16_t Word(std::uint16_t address) const;
    // The sample words from the oldest to the newest as the flags and pointers
    // place them: up to the write pointer while the ring has not wrapped (cut to
    // the sample area), else from the write pointer round (a pointer outside the
    // area starts at the area's first word).
    [[nodiscard]] std::vector<std::uint16_t> InTimeOrder() const;

private:
    std::map<std::uint16_t, std::uint16_t> words_;
};

}  // namespace drivesim
