// Transfer functions as coefficient lists for the machine analysis: reading
// and writing them as records, their roots and responses, and the balancing
// and gain matching that the band models and merges share.
#pragma once

#include "Elements.h"

#include <cstdint>
#include <vector>

namespace plantfit {

using Coeffs = std::vector<double>;

struct Tf {
    Coeffs num;
    Coeffs den;
};

struct Bode {
    std::vector<double> gain;   // dB
    std::vector<double> phase;  // degrees
    std::vector<double> omega;  // rad/s
};

// A real vector record as coefficients; a bad header or an error record gives
// its status, a complex or empty record 1.
[[nodiscard]] std::int32_t readCoeffs(const double* rec, Coeffs& c);
[[nodiscard]] std::int32_t readTf(const double* num, const double* den, Tf& tf);
// The values as a 1 x n record.
[[nodiscard]] std::vector<double> toRecord(const Coeffs& c);
void writeCoeffs(double* rec, const Coeffs& c);
void writeTf(double* num, double* den, const Tf& tf);
// Writes the error record of `status` into both records and returns it.
std::int32_t failTf(double* num, double* den, std::int32_t status);

// Sorted roots with natural frequencies and damping ratios (as many roots as
// frequencies); a constant polynomial has none. Other failures of the root
// finding give their status.
[[nodiscard]] std::int32_t continuousRoots(const Coeffs& p, RootElements& e);
[[nodiscard]] std::int32_t sampledRoots(const Coeffs& p, double T, RootElements& e);
// The polynomial with the given roots (the constant 1 for none).
[[nodiscard]] Coeffs polyOfRoots(const std::vector<double>& re, const std::vector<double>& im);

// Responses on 10^a ... 10^b (n points) or at given frequencies.
[[nodiscard]] std::int32_t bodeOf(const Tf& tf, double a, double b, std::int32_t n, Bode& out);
[[nodiscard]] std::int32_t bodeAt(const Tf& tf, const std::vector<double>& w, Bode& out);
[[nodiscard]] std::int32_t dbodeOf(const Tf& tf, double a, double b, std::int32_t n, double T, Bode& out);
[[nodiscard]] std::int32_t dbodeAt(const Tf& tf, const std::vector<double>& w, double T, Bode& out);
// Gain in dB at w, the first point of a ten-point sweep starting there.
[[nodiscard]] std::int32_t gainDbAt(const Tf& tf, double w, double& gain);
// Sum of the squared differences of two gain rows.
[[nodiscard]] double squaredError(const std::vector<double>& a, const std::vector<double>& b);

// Numerator times K (or -K when its constant term is negative), denominator
// negated when its constant term is negative.
void scaleSigned(Tf& tf, double K);
// Scales tf so that its gain at w equals that of ref, by scaleSigned.
[[nodiscard]] std::int32_t matchGain(Tf& tf, const Tf& ref, double w);
// One balancing step: d > 0 multiplies the numerator by (s + w)^d and the
// denominator by w^d, d < 0 the other way round.
void balance(Tf& tf, double w, std::int64_t d);

}  // namespace plantfit
