// The machine analyzer's measurement and result: the step settings and raw samples of
// the last run (or of the last file loaded), and the Bode table handed to the window.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int kAnalyzerSteps = 3;
inline constexpr int kAnalyzerSamples = 256;

// One sample as the drive gives it: two signed 16-bit words, stored unchanged.
struct AnalyzerSample {
    std::int16_t Torque = 0;
    std::int16_t Speed = 0;
    friend bool operator==(const AnalyzerSample&, const AnalyzerSample&) = default;
};

struct AnalyzerStep {
    int Filter = 0;             // filter time constant sent to the drive
    int Torque = 0;             // excitation torque, % of the rated torque
    int Cycle = 0;              // cycle code sent with the start
    double RatingTorque = 0.0;  // the drive's rated torque reading / 10000
};

// The raw samples of the three steps; first index the step (0 = step 1).
using AnalyzerRawTable = std::array<std::array<AnalyzerSample, kAnalyzerSamples>, kAnalyzerSteps>;

struct AnalyzerCondRecord {
    int Stroke = 0;
    int Mode = 0;  // 0 normal, 1 vertical axis
    std::array<AnalyzerStep, kAnalyzerSteps> Step{};
    AnalyzerRawTable Data{};
};

// One row of the result: row 0 holds {unused, resonance Hz, anti-resonance Hz}, the
// rows after it {frequency Hz, gain dB, phase degrees} in ascending frequency.
using AnalyzerResultRow = std::array<double, 3>;
using AnalyzerResultTable = std::vector<AnalyzerResultRow>;
