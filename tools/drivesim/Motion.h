// The motor behind a simulated drive: output frequency ramping toward the set
// frequency with the acceleration time, and the running values derived from it.
#pragma once

#include <chrono>
#include <cstdint>

namespace drivesim {

using Clock = std::chrono::steady_clock;

struct MonitorValue {
    std::uint32_t raw = 0;
    int decimals = 0;
    int unit = 0;
};

class Motion {
public:
    enum class Direction { Stopped, Forward, Reverse };

    Motion(std::uint32_t ratedCurrent, int voltageClass, Clock::time_point now);

    // Brings the output frequency up to `now`. rampSeconds is the time to go
    // from 0 to referenceHz (both in the drive's units: 0.1 s and 0.01 Hz).
    void Advance(Clock::time_point now, std::uint32_t rampTenths, std::uint32_t referenceHundredths);

    void Run(Direction direction) { command_ = direction; }
    void CoastToStop();
    void SetFrequency(std::uint32_t hundredths) { setFrequency_ = hundredths; }

    [[nodiscard]] std::uint32_t SetFrequency() const { return setFrequency_; }
    [[nodiscard]] std::uint32_t OutputFrequency() const { return static_cast<std::uint32_t>(output_); }
    [[nodiscard]] Direction Command() const { return command_; }
    // The direction the motor turns in (the last command while it slows down).
    [[nodiscard]] Direction Turning() const;
    [[nodiscard]] bool AtSpeed() const;

    // Monitor number n as most series report it (1 output frequency, 2 current,
    // 3 voltage, 5 set frequency, 6 speed, 7 torque, 8 DC bus voltage, ... 57 speed
    // command), each in its unit; a number without a value reads 0 without a unit.
    [[nodiscard]] MonitorValue Monitor(int item, Clock::time_point now) const;

private:
    std::uint32_t ratedCurrent_;
    int voltageClass_;
    Clock::time_point start_;
    Clock::time_point last_;
    Direction command_ = Direction::Stopped;
    Direction lastRunning_ = Direction::Forward;
    std::uint32_t setFrequency_ = 6000;
    double output_ = 0.0;
    double acceleration_ = 0.0;  // 0.01 Hz per second, signed
};

}  // namespace drivesim
