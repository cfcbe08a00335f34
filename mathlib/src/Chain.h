// The analyzer chain shared by the stepwise analyzer functions, the
// single-call analyzer and the blended frequency response: identification
// of the three measurements, the band joins and the final figures.
#pragma once

#include "Analysis.h"

#include <array>
#include <cstdint>

namespace plantfit {

struct Periods {
    double low;
    double mid;
    double high;
    double bodeTop;  // upper end of the final model's Bode sweep, rad/s
};
inline constexpr Periods kStepPeriods{0.01422222222, 0.00355555555, 0.00177777777, 883.5729376877608};
inline constexpr Periods kSinglePeriods{0.00711111111, 0.00177777777, 0.00022222222222, 14137.16694115407};

// The six measurement records (torque 1, speed 1, ... speed 3).
struct Measurements {
    const double* torque[3];
    const double* speed[3];
};

// The order record: elements 2, 3 and 4 are the ARX orders of measurements
// 1, 2 and 3.
struct Orders {
    std::int32_t high;
    std::int32_t mid;
    std::int32_t low;
};
[[nodiscard]] bool readOrders(const std::int32_t* record, Orders& out);

// Data element 0 serves the figures, 1 the high, 2 the middle, 3 the low band.
using Tolerances = std::array<double, 4>;
[[nodiscard]] bool readTolerances(const double* record, Tolerances& out);

struct Identified {
    Tf low;  // sampled models of measurements 3, 2 and 1
    Tf mid;
    Tf high;
};
// ARX of measurement 3, 2, then 1; the work records hold 3n + 3 doubles.
[[nodiscard]] std::int32_t identify(const Measurements& m, const Orders& orders, std::int32_t n, Identified& out);

// Tustin conversions of a model (the shorter polynomial padded).
[[nodiscard]] std::int32_t toContinuous(const Tf& sampled, double T, Tf& out);
[[nodiscard]] std::int32_t toSampled(const Tf& continuous, double T, Tf& out);

// The continuous band models of the identified measurements.
[[nodiscard]] std::int32_t continuousBands(const Identified& sampled, const Periods& periods, Identified& out);
// Split frequency and low/middle merge (tolerance elements 3 and 2).
[[nodiscard]] std::int32_t joinLowMid(const Identified& bands, const Tolerances& zeta, const Tolerances& omega,
                                      LowMidMerge& out);
// Gmax of the sampled high-band model (tolerance element 0).
[[nodiscard]] std::int32_t highPeak(const Tf& sampledHigh, double T, const Tolerances& zeta, const Tolerances& omega,
                                    double x, double& gmax);
// Reduction of the low/middle join and the high merge.
[[nodiscard]] std::int32_t finalModel(const Identified& bands, const Tf& lowMid, Tf& out);

struct FinalFigures {
    Tf sampled;  // the rigid-body corrected final model, sampled
    Bode bode;
    Figures d;  // figures of the sampled final model
};
// Samples the final model, takes its figures and corrects the rigid body.
[[nodiscard]] std::int32_t finalFigures(const Tf& final, const Tolerances& zeta, const Tolerances& omega, double x,
                                        std::int32_t n, const Periods& periods, FinalFigures& out);

}  // namespace plantfit
