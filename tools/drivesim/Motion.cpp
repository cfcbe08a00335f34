/*
 * Models a motor as one output frequency that moves in a straight ramp toward the set frequency,
 * and computes the monitor values from it with simple formulas. Run and SetFrequency just record
 * what is wanted; Advance moves the frequency and derives the acceleration, which Monitor turns
 * into extra load or braking. Monitor changes nothing and uses its time for ripple, waveform and
 * hours, so Advance has to be called first for the readings to be current. Frequencies are kept in
 * 0.01 Hz: 6000 is 60 Hz.
 */
#include "tools/drivesim/Motion.h"
#include "tools/drivesim/UnitCodes.h"

#include <algorithm>
#include <cmath>

namespace drivesim {

namespace {

using namespace unit;

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

}  // namespace

Motion::Motion(std::uint32_t ratedCurrent, int voltageClass, Clock::time_point now)
    : ratedCurrent_(ratedCurrent), voltageClass_(voltageClass), start_(now), last_(now)
{
}

void Motion::CoastToStop()
{
    command_ = Direction::Stopped;
    // The output drops to zero at once, without the ramp that a stop command gets in Advance.
    output_ = 0.0;
    acceleration_ = 0.0;
}

void Motion::Advance(Clock::time_point now, std::uint32_t rampTenths, std::uint32_t referenceHundredths)
{
    const double dt = Seconds(now - last_);
    last_ = now;
    // Kept so that Turning can still name a direction while the motor ramps down after a stop.
    if (command_ != Direction::Stopped)
        lastRunning_ = command_;
    const double target = command_ == Direction::Stopped ? 0.0 : static_cast<double>(setFrequency_);
    // The lower bound of 1 keeps a zero ramp time from dividing by zero. With a ramp of 50 (5 s)
    // and a reference of 6000, the rate is 1200 per second, so 0.1 s moves the output by 120, or
    // 1.2 Hz.
    const double rampSeconds = std::max(rampTenths, 1u) / 10.0;
    const double rate = std::max(referenceHundredths, 1u) / rampSeconds;
    const double step = rate * dt;
    const double before = output_;
    // Both branches stop at the target, so a long gap between calls cannot overshoot it.
    if (output_ < target)
        output_ = std::min(target, output_ + step);
    if (output_ > target)
        output_ = std::max(target, output_ - step);
    // Taken from the change that really happened, so it falls to zero once the target is held. Two
    // calls at the same instant would otherwise divide by zero.
    acceleration_ = dt > 0 ? (output_ - before) / dt : 0.0;
}

Motion::Direction Motion::Turning() const
{
    if (output_ <= 0.0)
        return Direction::Stopped;
    return command_ == Direction::Stopped ? lastRunning_ : command_;
}

bool Motion::AtSpeed() const
{
    // The tolerance is one unit, 0.01 Hz, as the output is a fraction while it ramps.
    return command_ != Direction::Stopped && std::abs(output_ - static_cast<double>(setFrequency_)) < 1.0;
}

MonitorValue Motion::Monitor(int item, Clock::time_point now) const
{
    const double hz = output_ / 100.0;
    const double t = Seconds(now - start_);
    const double ripple = std::sin(t * 7.0) * 0.01 + std::sin(t * 2.3) * 0.005;
    const bool turning = output_ > 0.0;
    // At a steady 60 Hz the load is 0.35 + 0.25 = 0.6 of rated; accelerating at 1200 units per
    // second adds 0.2. The speed share stops growing at 90 Hz.
    const double load = turning ? 0.35 + 0.25 * std::min(hz / 60.0, 1.5) + std::abs(acceleration_) / 6000.0 : 0.0;
    const double rated = ratedCurrent_ / 100.0;
    const double current = rated * (load + (turning ? ripple : 0.0));
    const double ratedVolts = voltageClass_ == 4 ? 400.0 : voltageClass_ == 1 ? 100.0 : 200.0;
    // Voltage rises in proportion to frequency up to 60 Hz and then stays at rated: 30 Hz on a 400
    // V class gives 200 V.
    const double volts = turning ? std::min(ratedVolts, ratedVolts * hz / 60.0) : 0.0;
    const double bus = ratedVolts * std::sqrt(2.0) * (1.0 + ripple);
    const double power = volts * current * 1.732 / 1000.0 * 0.85;
    const double torque = load * 100.0;
    const double braking = acceleration_ < 0.0 ? std::min(100.0, -acceleration_ / 100.0) : 0.0;
    auto value = [](double v, int decimals, int unit) {
        // Negative values become 0 before the conversion to unsigned. 12.34 with two decimals is
        // stored as 1234.
        const double scaled = std::max(0.0, v * std::pow(10.0, decimals));
        return MonitorValue{static_cast<std::uint32_t>(std::lround(scaled)), decimals, unit};
    };
    switch (item) {
    case 1:
        return value(hz, 2, kHz);
    case 2:
        return value(current, 2, kAmp);
    case 3:
        return value(volts, 1, kVolt);
    case 4:
        return value(turning ? 1.0 : 0.0, 0, kNone);
    case 5:
        return value(setFrequency_ / 100.0, 2, kHz);
    case 6:
        // 30 r/min per Hz is the synchronous speed of a four-pole motor: 60 Hz gives 1800.
        return value(hz * 30.0, 0, kRpm);
    case 7:
    case 32:
        return value(torque, 1, kPercent);
    case 8:
        return value(bus, 1, kVolt);
    case 9:
        return value(braking, 1, kPercent);
    case 10:
        return value(load * 80.0, 1, kPercent);
    case 11:
        return value(current * 1.2, 2, kAmp);
    case 12:
        return value(bus * 1.05, 1, kVolt);
    case 13:
        return value(power * 1.05, 2, kKw);
    case 14:
    case 34:
        return value(power, 2, kKw);
    case 17:
    case 24:
        return value(load * 100.0, 1, kPercent);
    case 18:
    case 51:
        return value(turning ? rated * 0.3 : 0.0, 2, kAmp);
    case 20:
    case 23:
        return value(1200.0 + t / 3600.0, 0, kHour);
    case 21:
        // In percent of 120 Hz: a set frequency of 6000 reads 50.0.
        return value(setFrequency_ / 120.0, 1, kPercent);
    case 33:
        return value(torque * 0.9, 1, kPercent);
    case 36:
        return value(0.0, 1, kPercent);
    case 50:
        return value(current * 0.9, 2, kAmp);
    case 52:
    case 53:
        return value(current * std::abs(std::sin(t * hz * 6.283)), 2, kAmp);
    case 54:
    case 55:
    case 56:
        return value(volts * (item == 56 ? 1.0 : 0.7), 1, kVolt);
    case 57:
        return value(setFrequency_ / 100.0 * 30.0, 0, kRpm);
    default:
        return value(0.0, 0, kNone);
    }
}

}  // namespace drivesim
