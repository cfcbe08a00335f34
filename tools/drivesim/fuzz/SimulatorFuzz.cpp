// Arbitrary bytes from the PC side into four simulated stations: whatever
// arrives, the stations answer with whole frames and never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/drivesim/Simulator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    drivesim::OutputLine line(drivesim::Clock::duration::zero());
    drivesim::Simulator simulator(line);
    const auto now = drivesim::Clock::now();
    for (int station = 0; station < 4; ++station) {
        static_cast<void>(
            simulator.AddStation(station, drivesim::BuiltinModels()[static_cast<std::size_t>(station)], now));
    }
    simulator.OnBytes(std::string(reinterpret_cast<const char*>(data), size), now);
    static_cast<void>(line.TakeDue(now + std::chrono::hours(1)));
    return 0;
}
