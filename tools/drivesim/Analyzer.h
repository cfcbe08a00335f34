// The machine analyzer of a simulated drive: a measurement that excites a
// two-inertia machine (motor and load on an elastic shaft, scaled with the
// motor's rated torque) with a binary torque sequence and records 256 samples
// of torque and motor speed.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

namespace drivesim {

class Analyzer {
public:
    using Clock = std::chrono::steady_clock;
    // How a measurement ends: as the machine answers, held measuring until it is
    // stopped, or with an error code.
    enum class Ending { Normal, Hold, Error };

    void SetTorque(std::uint16_t percent) { torque_ = percent; }
    void SetStrokeLimit(std::uint16_t revolutions) { stroke_ = revolutions; }
    void SetAxisDirection(std::uint16_t direction) { axis_ = direction; }
    void SetFilterTimeConst(std::uint16_t value) { filter_ = value; }
    // cycle 0, 1 or 2 selects the sampling period; ratedTorque is the motor's
    // rated torque in N m, which a torque setting of 100 % applies.
    void Start(int cycle, double ratedTorque, Clock::time_point now);
    void Stop();
    // Finishes a measurement whose time is up.
    void Advance(Clock::time_point now);
    // The ending of the running measurement, else of the next one started; the
    // measurement after that ends normally again.
    void EndWith(Ending ending, int errorCode);

    // Status 0 idle, 1 measuring, 2 finished, 3 stopped with an error.
    [[nodiscard]] int Status() const;
    [[nodiscard]] int Error() const { return error_; }
    // State, error, settings, the stop commands received and how the last
    // measurement ended, for the status line.
    [[nodiscard]] std::string Describe() const;
    [[nodiscard]] std::uint16_t Torque(int index) const { return samples_[static_cast<std::size_t>(index)].torque; }
    [[nodiscard]] std::uint16_t Speed(int index) const { return samples_[static_cast<std::size_t>(index)].speed; }
    // The torque in N m that drove the machine during sample `index`.
    [[nodiscard]] double AppliedTorque(int index) const { return samples_[static_cast<std::size_t>(index)].applied; }

    // Rated torque of a four-pole motor of that capacity (kW x 100) in N m x 10000.
    [[nodiscard]] static std::uint32_t RatingTorque(int capacityCode);
    // Sampling period in seconds of cycle 0, 1 or 2.
    [[nodiscard]] static double SamplePeriod(int cycle);
    // Resonance and anti-resonance of the machine in rad/s (the same at every scale).
    [[nodiscard]] static double Resonance();
    [[nodiscard]] static double AntiResonance();

private:
    struct Sample {
        std::uint16_t torque = 0;  // 2000 = rated torque
        std::uint16_t speed = 0;   // 0.1 r/min, signed
        double applied = 0.0;      // N m
    };
    void Measure(int cycle, double ratedTorque);

    std::uint16_t torque_ = 0;
    std::uint16_t stroke_ = 0;
    std::uint16_t axis_ = 0;
    std::uint16_t filter_ = 0;
    bool running_ = false;
    bool done_ = false;
    int error_ = 0;
    int stops_ = 0;
    const char* last_ = "none";
    Ending ending_ = Ending::Normal;  // of the running measurement
    int endingError_ = 0;
    Ending nextEnding_ = Ending::Normal;
    int nextEndingError_ = 0;
    Clock::time_point finish_{};
    std::array<Sample, 256> samples_{};
};

}  // namespace drivesim
