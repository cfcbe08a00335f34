// The machine analyzer of a simulated drive: a measurement that excites a
// two-inertia machine (motor and load on an elastic shaft) with a pseudo-random
// torque and records 256 samples of torque and motor speed.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>

namespace drivesim {

class Analyzer {
public:
    using Clock = std::chrono::steady_clock;

    void SetTorque(std::uint16_t percent) { torque_ = percent; }
    void SetStrokeLimit(std::uint16_t revolutions) { stroke_ = revolutions; }
    void SetAxisDirection(std::uint16_t direction) { axis_ = direction; }
    void SetFilterTimeConst(std::uint16_t value) { filter_ = value; }
    // cycle 0, 1 or 2 selects the sampling period of the measurement.
    void Start(int cycle, Clock::time_point now);
    void Stop();

    // Status 0 idle, 1 measuring, 2 finished, 3 stopped with an error.
    [[nodiscard]] int Status(Clock::time_point now) const;
    [[nodiscard]] int Error() const { return error_; }
    // Rated torque in N m x 10000.
    [[nodiscard]] std::uint32_t RatingTorque(int capacityCode) const;
    [[nodiscard]] std::uint16_t Torque(int index) const { return samples_[static_cast<std::size_t>(index)].torque; }
    [[nodiscard]] std::uint16_t Speed(int index) const { return samples_[static_cast<std::size_t>(index)].speed; }

private:
    struct Sample {
        std::uint16_t torque = 0;  // 2000 = rated torque
        std::uint16_t speed = 0;   // 0.1 r/min, signed
    };
    void Measure(int cycle);

    std::uint16_t torque_ = 0;
    std::uint16_t stroke_ = 0;
    std::uint16_t axis_ = 0;
    std::uint16_t filter_ = 0;
    bool running_ = false;
    bool done_ = false;
    int error_ = 0;
    Clock::time_point finish_{};
    std::array<Sample, 256> samples_{};
};

}  // namespace drivesim
