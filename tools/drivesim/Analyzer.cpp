#include "tools/drivesim/Analyzer.h"

#include <cmath>

namespace drivesim {

namespace {

constexpr double kPi = 3.14159265358979;
// Motor and load inertia (kg m2), shaft stiffness (N m/rad), damping and friction.
constexpr double kMotorInertia = 0.002;
constexpr double kLoadInertia = 0.004;
constexpr double kStiffness = 35.0;
constexpr double kDamping = 0.02;
constexpr double kFriction = 0.01;
constexpr double kSamplePeriods[] = {0.001, 0.004, 0.016};
constexpr auto kMeasurementTime = std::chrono::milliseconds(600);

std::uint16_t Word(double value)
{
    const long rounded = std::lround(std::fmax(-32768.0, std::fmin(32767.0, value)));
    return static_cast<std::uint16_t>(static_cast<std::int16_t>(rounded));
}

}  // namespace

void Analyzer::Start(int cycle, Clock::time_point now)
{
    done_ = false;
    error_ = 0;
    if (torque_ == 0 || torque_ > 400)
        error_ = 2;
    if (stroke_ == 0)
        error_ = 3;
    if (error_ != 0) {
        running_ = false;
        return;
    }
    Measure(cycle);
    running_ = true;
    finish_ = now + kMeasurementTime;
}

void Analyzer::Stop()
{
    running_ = false;
    done_ = false;
}

int Analyzer::Status(Clock::time_point now) const
{
    if (error_ != 0)
        return 3;
    if (running_)
        return now < finish_ ? 1 : 2;
    return done_ ? 2 : 0;
}

std::uint32_t Analyzer::RatingTorque(int capacityCode) const
{
    // Four-pole motor at 1800 r/min: T = P / w.
    const double watts = capacityCode * 10.0;
    return static_cast<std::uint32_t>(std::lround(watts / (2.0 * kPi * 1800.0 / 60.0) * 10000.0));
}

void Analyzer::Measure(int cycle)
{
    const double period = kSamplePeriods[cycle];
    const int substeps = 50;
    const double h = period / substeps;
    const double torqueScale = torque_ / 100.0;  // share of the rated torque
    const double ratedTorque = 10.0;             // N m used for the excitation
    double wm = 0.0, wl = 0.0, twist = 0.0;
    unsigned lfsr = 0x5A;
    for (Sample& sample : samples_) {
        // A 7-bit maximum-length sequence gives the excitation sign.
        const unsigned bit = ((lfsr >> 6) ^ (lfsr >> 5)) & 1u;
        lfsr = ((lfsr << 1) | bit) & 0x7Fu;
        const double share = bit != 0 ? torqueScale : -torqueScale;
        const double torque = share * ratedTorque;
        for (int i = 0; i < substeps; ++i) {
            const double shaft = kStiffness * twist + kDamping * (wm - wl);
            wm += h * (torque - shaft) / kMotorInertia;
            wl += h * (shaft - kFriction * wl) / kLoadInertia;
            twist += h * (wm - wl);
        }
        sample.torque = Word(share * 2000.0);
        sample.speed = Word(wm * 60.0 / (2.0 * kPi) * 10.0);
    }
}

}  // namespace drivesim
