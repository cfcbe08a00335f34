// A synthetic two-inertia machine (motor and load coupled by a damped
// spring, viscous friction at the motor) excited by a binary torque sequence
// and sampled like the machine analyzer's three measurements.
#pragma once

#include <complex>
#include <cstdint>
#include <vector>

namespace plantfit_test {

struct TwoInertia {
    double motorInertia = 0.01;
    double loadInertia = 0.03;
    double stiffness = 266.47;
    double coupling = 0.283;  // damping of the spring
    double friction = 0.12;   // viscous friction at the motor

    [[nodiscard]] double inertia() const { return motorInertia + loadInertia; }
    [[nodiscard]] double resonance() const;      // rad/s
    [[nodiscard]] double antiResonance() const;  // rad/s
    // Motor speed per torque at s = j w.
    [[nodiscard]] std::complex<double> response(double w) const;

    // One measurement: a 1 x 256 torque and speed record pair at period T.
    // The torque is a binary sequence of +-amplitude with hold times drawn
    // from the seed; the speed is quantised to the drive's resolution.
    struct Measurement {
        std::vector<double> torque;
        std::vector<double> speed;
    };
    [[nodiscard]] Measurement measure(double T, std::uint32_t seed, double amplitude) const;
};

// The three measurements of one analyzer run as 1 x 256 records, measurement
// 1 (the high band) first, at the given periods; the step torques fall as the
// analyzer's do (5 : 3 : 2), scaled with the machine's inertia.
struct AnalyzerRun {
    std::vector<double> torque[3];
    std::vector<double> speed[3];
};
[[nodiscard]] AnalyzerRun analyzerRun(const TwoInertia& machine, const double (&periods)[3], std::uint32_t seed);

}  // namespace plantfit_test
