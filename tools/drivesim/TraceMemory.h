// The trace memory of a simulated drive: a recorded run (ring buffer of samples,
// pointers, the trace settings and a header) laid out at the drive's addresses.
#pragma once

#include <array>
#include <cstdint>
#include <map>

namespace drivesim {

class TraceMemory {
public:
    // Records a run with the settings Pr.520..Pr.536 (index 0..16) and the
    // header words (model code, capacity x 100, rated current x 100, voltage).
    void Record(const std::array<std::uint16_t, 17>& settings, const std::array<std::uint16_t, 4>& header);
    [[nodiscard]] std::uint16_t Word(std::uint16_t address) const;

private:
    std::map<std::uint16_t, std::uint16_t> words_;
};

}  // namespace drivesim
