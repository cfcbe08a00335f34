// Results as an analyzer run leaves them, for the window's tests and pictures: the
// frequency response of a two-inertia machine (motor and load coupled by a spring)
// seen from the motor, and raw samples that fill every field.
#pragma once

#include "app/analyzer/AnalyzerData.h"

#include <cmath>
#include <complex>
#include <numbers>

// 300 points from `low` to 200 Hz; the marker row holds the machine's resonance and
// anti-resonance (sqrt(K (1/Jm + 1/Jl)) and sqrt(K/Jl) over 2 pi).
inline AnalyzerResultTable TwoInertiaResult(double low = 0.1)
{
    constexpr double jm = 1.0;
    constexpr double jl = 1.0;
    constexpr double damping = 4.0;
    const double k = std::pow(2.0 * std::numbers::pi * 20.0, 2.0) * jl;
    const double resonance = std::sqrt(k * (1.0 / jm + 1.0 / jl)) / (2.0 * std::numbers::pi);
    const double antiResonance = std::sqrt(k / jl) / (2.0 * std::numbers::pi);
    AnalyzerResultTable result{{0.0, resonance, antiResonance}};
    for (int i = 0; i < 300; ++i) {
        const double f = low * std::pow(200.0 / low, i / 299.0);
        const std::complex<double> s(0.0, 2.0 * std::numbers::pi * f);
        const std::complex<double> g =
            (jl * s * s + damping * s + k) / (s * (jm * jl * s * s + damping * (jm + jl) * s + k * (jm + jl)));
        result.push_back({f, 20.0 * std::log10(std::abs(g)) + 20.0, std::arg(g) * 180.0 / std::numbers::pi});
    }
    return result;
}

inline AnalyzerRawTable RampSamples()
{
    AnalyzerRawTable raw{};
    for (int s = 0; s < kAnalyzerSteps; ++s) {
        for (int j = 0; j < kAnalyzerSamples; ++j) {
            raw[s][j] = {static_cast<std::int16_t>((j * 37 + s) % 4001 - 2000),
                         static_cast<std::int16_t>(j * 100 - 12000 + s)};
        }
    }
    return raw;
}
