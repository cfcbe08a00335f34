// Simulation of the two-inertia machine.
#include "TwoInertia.h"

#include <array>
#include <cmath>
#include <random>

namespace plantfit_test {

namespace {

constexpr std::size_t kSamples = 256;
// Each sample period is integrated in 40 steps of T / 40.
constexpr int kSubSteps = 40;
// Speed resolution of the drive's sample words: 2 pi / 600 rad/s per count.
constexpr double kSpeedStep = 2.0 * 3.14159265358979 / 10.0 / 60.0;

using State = std::array<double, 3>;  // motor speed, load speed, spring twist

}  // namespace

// With the default values this is sqrt(266.47 * 0.04 / 0.0003), about 188.5 rad/s; the
// anti-resonance, which uses the load inertia alone, lies at about 94.2 rad/s.
double TwoInertia::resonance() const
{
    return std::sqrt(stiffness * inertia() / (motorInertia * loadInertia));
}

double TwoInertia::antiResonance() const
{
    return std::sqrt(stiffness / loadInertia);
}

// This is the closed form of the equations that measure integrates, so the two must change
// together. At w = 0 it reduces to 1 / friction, which needs a friction other than zero.
std::complex<double> TwoInertia::response(double w) const
{
    const std::complex<double> s(0.0, w);
    const std::complex<double> spring = coupling * s + stiffness;
    const std::complex<double> num = loadInertia * s * s + spring;
    const std::complex<double> den = (motorInertia * s + friction) * num + spring * loadInertia * s;
    return num / den;
}

TwoInertia::Measurement TwoInertia::measure(double T, std::uint32_t seed, double amplitude) const
{
    const auto derivative = [this](const State& x, double torque) {
        // The shaft torque brakes the motor and drives the load.
        const double shaft = stiffness * x[2] + coupling * (x[0] - x[1]);
        return State{(torque - friction * x[0] - shaft) / motorInertia, shaft / loadInertia, x[0] - x[1]};
    };
    std::mt19937 random(seed);
    // The standard does not fix the algorithm of this distribution, so a seed repeats its sequence
    // only with the same standard library.
    std::uniform_int_distribution<int> hold(1, 4);
    Measurement m;
    State x{};
    double torque = amplitude;
    int left = hold(random);
    const double h = T / kSubSteps;
    for (std::size_t k = 0; k < kSamples; ++k) {
        // Both values are stored before the integration, so sample k is the state at the start of
        // its period and the first speed is 0.
        m.torque.push_back(torque);
        // Only the stored speed is rounded; x keeps full precision, so the rounding does not build
        // up. A speed of 0.026 is 2.48 counts and is stored as 2 counts, 0.0209.
        m.speed.push_back(std::round(x[0] / kSpeedStep) * kSpeedStep);
        for (int i = 0; i < kSubSteps; ++i) {
            const State k1 = derivative(x, torque);
            State probe;
            for (std::size_t j = 0; j < 3; ++j)
                probe[j] = x[j] + h / 2 * k1[j];
            const State k2 = derivative(probe, torque);
            for (std::size_t j = 0; j < 3; ++j)
                probe[j] = x[j] + h / 2 * k2[j];
            const State k3 = derivative(probe, torque);
            for (std::size_t j = 0; j < 3; ++j)
                probe[j] = x[j] + h * k3[j];
            const State k4 = derivative(probe, torque);
            for (std::size_t j = 0; j < 3; ++j)
                x[j] += h / 6 * (k1[j] + 2 * k2[j] + 2 * k3[j] + k4[j]);
        }
        if (--left == 0) {
            torque = -torque;
            left = hold(random);
        }
    }
    return m;
}

AnalyzerRun analyzerRun(const TwoInertia& machine, const double (&periods)[3], std::uint32_t seed)
{
    const double steps[3] = {5.0, 3.0, 2.0};
    AnalyzerRun run;
    for (std::size_t k = 0; k < 3; ++k) {
        // Consecutive seeds give each measurement its own sequence. The default inertia is 0.04,
        // which leaves the amplitudes at 5, 3 and 2.
        const auto m =
            machine.measure(periods[k], seed + static_cast<std::uint32_t>(k), steps[k] * machine.inertia() / 0.04);
        run.torque[k] = {1.0, 256.0};
        run.torque[k].insert(run.torque[k].end(), m.torque.begin(), m.torque.end());
        run.speed[k] = {1.0, 256.0};
        run.speed[k].insert(run.speed[k].end(), m.speed.begin(), m.speed.end());
    }
    return run;
}

}  // namespace plantfit_test
