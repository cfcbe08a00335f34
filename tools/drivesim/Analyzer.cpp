/*
 * Runs a simulated machine measurement against times handed in by the caller; no clock is read
 * here. Start checks the settings, has Measure compute the whole recording at once and sets a
 * finish time, so the samples are complete while Status still says 1. Advance later turns the
 * running state into finished or error, and Stop drops it. The ending chosen through EndWith waits
 * in the next-measurement pair until Start moves it to the running pair.
 */
#include "tools/drivesim/Analyzer.h"

#include <cmath>

namespace drivesim {

namespace {

constexpr double kPi = 3.14159265358979;
// The machine behind a motor of kBaseTorque N m rated torque; another motor's
// machine is this one scaled with its rated torque, so that a torque setting in
// percent moves every machine alike. Motor and load inertia (kg m2), shaft
// stiffness (N m/rad) and damping (N m s/rad), viscous friction at the motor.
constexpr double kBaseTorque = 12.0;
constexpr double kMotorInertia = 0.01;
constexpr double kLoadInertia = 0.03;
constexpr double kStiffness = 266.47;
constexpr double kCoupling = 0.283;
constexpr double kFriction = 0.12;
constexpr double kSamplePeriods[] = {0.00177777777, 0.00355555555, 0.01422222222};
// Runge-Kutta steps within one sample. At cycle 2 a step is 0.01422 / 40 = 0.36 ms, about 0.07 rad
// at the 188.5 rad/s resonance; fewer steps cost accuracy.
constexpr int kSubSteps = 40;
constexpr auto kMeasurementTime = std::chrono::milliseconds(600);
constexpr int kTorqueError = 2;
constexpr int kStrokeError = 4;

using State = std::array<double, 3>;  // motor speed, load speed, shaft twist

// Rounds into the signed 16-bit range and returns the two's complement word, so -2000 becomes
// 0xF830. Clamping comes before the cast, since a larger value could wrap and change sign.
std::uint16_t Word(double value)
{
    const long rounded = std::lround(std::fmax(-32768.0, std::fmin(32767.0, value)));
    return static_cast<std::uint16_t>(static_cast<std::int16_t>(rounded));
}

const char* EndingName(Analyzer::Ending ending)
{
    switch (ending) {
    case Analyzer::Ending::Hold:
        return "hold";
    case Analyzer::Ending::Error:
        return "error";
    case Analyzer::Ending::Normal:
        break;
    }
    return "normal";
}

}  // namespace

// Takes the prepared ending before checking the settings, so a refused start uses it up too. cycle
// must be 0 to 2 because it indexes the period table.
void Analyzer::Start(int cycle, double ratedTorque, Clock::time_point now)
{
    done_ = false;
    error_ = 0;
    ending_ = nextEnding_;
    endingError_ = nextEndingError_;
    nextEnding_ = Ending::Normal;
    nextEndingError_ = 0;
    // Torque is tested first, so with both settings bad the error is 2, not 4.
    if (torque_ == 0 || torque_ > 400)
        error_ = kTorqueError;
    else if (stroke_ == 0)
        error_ = kStrokeError;
    if (error_ != 0) {
        running_ = false;
        last_ = "error";
        return;
    }
    Measure(cycle, ratedTorque);
    running_ = true;
    finish_ = now + kMeasurementTime;
}

// Keeps the samples, so they can still be read after a stop. The stop counter rises even when
// nothing runs, but the last outcome changes only for a running measurement.
void Analyzer::Stop()
{
    if (running_)
        last_ = "stopped";
    running_ = false;
    done_ = false;
    error_ = 0;
    ++stops_;
}

void Analyzer::Advance(Clock::time_point now)
{
    // A held measurement ignores its finish time; it lasts until Stop, a new Start or an EndWith
    // with another ending.
    if (!running_ || ending_ == Ending::Hold || now < finish_)
        return;
    running_ = false;
    if (ending_ == Ending::Error) {
        error_ = endingError_;
        last_ = "error";
    } else {
        done_ = true;
        last_ = "finished";
    }
}

// The conditional picks the variable that is assigned, so both lines must test the same flag to
// keep ending and code together.
void Analyzer::EndWith(Ending ending, int errorCode)
{
    (running_ ? ending_ : nextEnding_) = ending;
    (running_ ? endingError_ : nextEndingError_) = errorCode;
}

int Analyzer::Status() const
{
    if (error_ != 0)
        return 3;
    if (running_)
        return 1;
    return done_ ? 2 : 0;
}

std::string Analyzer::Describe() const
{
    const Ending ending = running_ ? ending_ : nextEnding_;
    const int endingError = running_ ? endingError_ : nextEndingError_;
    std::string text = "analyzer state " + std::to_string(Status()) + " error " + std::to_string(error_) + " torque " +
                       std::to_string(torque_) + " stroke " + std::to_string(stroke_) + " axis " +
                       std::to_string(axis_) + " filter " + std::to_string(filter_) + " stops " +
                       std::to_string(stops_) + " last " + last_ + " ending " + EndingName(ending);
    if (ending == Ending::Error) {
        text += ' ';
        text += std::to_string(endingError);
    }
    return text;
}

// A code of 75 is 750 W; divided by 188.5 rad/s that is 3.979 N m, returned as 39789.
std::uint32_t Analyzer::RatingTorque(int capacityCode)
{
    // Four-pole motor at 1800 r/min: T = P / w.
    const double watts = capacityCode * 10.0;
    return static_cast<std::uint32_t>(std::lround(watts / (2.0 * kPi * 1800.0 / 60.0) * 10000.0));
}

double Analyzer::SamplePeriod(int cycle)
{
    return kSamplePeriods[cycle];
}

// The scale multiplies stiffness and both inertias alike and cancels out, so the base values
// suffice: sqrt(266.47 * 0.04 / 0.0003) is about 188.5 rad/s.
double Analyzer::Resonance()
{
    return std::sqrt(kStiffness * (kMotorInertia + kLoadInertia) / (kMotorInertia * kLoadInertia));
}

double Analyzer::AntiResonance()
{
    return std::sqrt(kStiffness / kLoadInertia);
}

void Analyzer::Measure(int cycle, double ratedTorque)
{
    const double scale = ratedTorque / kBaseTorque;
    const double motor = kMotorInertia * scale;
    const double load = kLoadInertia * scale;
    const double stiffness = kStiffness * scale;
    const double coupling = kCoupling * scale;
    const double friction = kFriction * scale;
    // The shaft's spring and damper torque brakes the motor and drives the load; friction acts on
    // the motor side alone.
    const auto derivative = [&](const State& x, double torque) {
        const double shaft = stiffness * x[2] + coupling * (x[0] - x[1]);
        return State{(torque - friction * x[0] - shaft) / motor, shaft / load, x[0] - x[1]};
    };
    const double h = kSamplePeriods[cycle] / kSubSteps;
    const double share = torque_ / 100.0;
    State x{};
    // The register must not start at zero, where it would stay. Its period of 127 fits twice into
    // the 256 samples, with two left over.
    unsigned lfsr = 0x5A;
    for (Sample& sample : samples_) {
        // A 7-bit maximum-length sequence gives the excitation's sign.
        const unsigned bit = ((lfsr >> 6) ^ (lfsr >> 5)) & 1u;
        lfsr = ((lfsr << 1) | bit) & 0x7Fu;
        const double signedShare = bit != 0 ? share : -share;
        sample.torque = Word(signedShare * 2000.0);
        // Stored before the integration below, so a sample holds the speed at its start and the
        // first one is 0.
        sample.speed = Word(x[0] * 60.0 / (2.0 * kPi) * 10.0);
        const double torque = signedShare * ratedTorque;
        sample.applied = torque;
        for (int i = 0; i < kSubSteps; ++i) {
            const State k1 = derivative(x, torque);
            const auto probe = [&](const State& k, double f) {
                return State{x[0] + f * k[0], x[1] + f * k[1], x[2] + f * k[2]};
            };
            const State k2 = derivative(probe(k1, h / 2), torque);
            const State k3 = derivative(probe(k2, h / 2), torque);
            const State k4 = derivative(probe(k3, h), torque);
            for (std::size_t j = 0; j < x.size(); ++j)
                x[j] += h / 6 * (k1[j] + 2 * k2[j] + 2 * k3[j] + k4[j]);
        }
    }
}

}  // namespace drivesim
