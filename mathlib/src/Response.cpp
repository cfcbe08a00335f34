// Frequency grid and frequency responses: logspace, bode, bode2, dbode, dbode2.
#include "Response.h"

#include "Matrix.h"
#include "Polynomial.h"
#include "Record.h"
#include "Scalar.h"
#include "plantfit.h"

#include <cmath>
#include <numbers>

namespace plantfit {

namespace {

constexpr double kPi = std::numbers::pi;

// Principal angles unwrapped along the row: each value is corrected by at most
// one turn against the previous (already unwrapped) value.
std::vector<double> unwrappedPhase(const Array& H)
{
    std::vector<double> phase(H.count());
    for (std::size_t k = 0; k < phase.size(); ++k) {
        phase[k] = cangleVal(H.re[k], H.imag(k));
        if (k == 0)
            continue;
        const double step = phase[k] - phase[k - 1];
        if (step > kPi)
            phase[k] -= 2.0 * kPi;
        else if (step < -kPi)
            phase[k] += 2.0 * kPi;
    }
    return phase;
}

// Gain in dB, phase in degrees and the frequencies as a 3 x n response.
std::int32_t response(const Array& H, const std::vector<double>& omega, Array& out)
{
    if (H.isError())
        return 1536;
    const std::vector<double> phase = unwrappedPhase(H);
    const std::size_t n = omega.size();
    Array result = Array::filled(3, static_cast<std::int32_t>(n), false);
    for (std::size_t k = 0; k < n; ++k) {
        result.re[k] = cdbVal(H.re[k], H.imag(k));
        result.re[n + k] = phase[k] * kDegreesPerRadian;
        result.re[2 * n + k] = omega[k];
    }
    out = std::move(result);
    return 0;
}

// H at s = j w (continuous) for the frequencies w.
std::int32_t continuousResponse(double* num, double* den, const Array& w, Array& out)
{
    Array j = Array::filled(1, 1, true);
    j.im[0] = 1.0;
    Array s;
    Array H;
    std::int32_t status = multArrays(j, w, s);
    if (status == 0)
        status = rationalvalOf(num, den, s, H);
    return status == 0 ? response(H, w.re, out) : status;
}

// H at z = e^(j w T) (sampled) for the frequencies w; a failed evaluation
// shows as the magnitude failure.
std::int32_t sampledResponse(double* num, double* den, const std::vector<double>& w, double T, Array& out)
{
    Array z = Array::filled(1, static_cast<std::int32_t>(w.size()), true);
    for (std::size_t k = 0; k < w.size(); ++k) {
        z.re[k] = std::cos(w[k] * T);
        z.im[k] = std::sin(w[k] * T);
    }
    Array H;
    if (const std::int32_t status = rationalvalOf(num, den, z, H); status != 0)
        H = Array::error(status);
    return response(H, w, out);
}

// The frequencies given to bode2 and dbode2: n values, as many as w holds.
std::int32_t givenFrequencies(const double* w, std::int32_t n, Array& out)
{
    if (const std::int32_t status = load(w, out); status != 0)
        return status;
    return out.count() == static_cast<std::size_t>(n) ? 0 : 8;
}

// What a call may clear in out: the response it can build for n points, or
// only the error record when no response of n points can be built.
std::size_t responseRoom(std::int32_t n)
{
    const bool possible = n >= 1 && 2 * (std::int64_t{n} + 1) <= kCapacity;
    return possible ? 2 + 3 * static_cast<std::size_t>(n) : 2;
}

}  // namespace

std::int32_t logspaceArray(double a, double b, std::int64_t n, Array& out)
{
    if (n < 2)
        return 64;
    Array grid;
    if (const std::int32_t status = makeZeros(1, n, false, grid); status != 0)
        return status;
    for (std::int64_t k = 0; k < n; ++k)
        grid.re[static_cast<std::size_t>(k)] =
            std::pow(10.0, a + static_cast<double>(k) * (b - a) / static_cast<double>(n - 1));
    out = std::move(grid);
    return 0;
}

std::int32_t discreteResponse(double* num, double* den, double a, double b, std::int32_t n, double T, Array& out)
{
    if (a > b)
        std::swap(a, b);
    const double nyquist = std::log10(kPi / T);
    if (b > nyquist) {
        if (a > nyquist)
            return 2048;
        b = nyquist;
    }
    if (std::int64_t{n} + 2 > kCapacity)
        return 512;
    Array omega;
    if (const std::int32_t status = logspaceArray(a, b, n, omega); status != 0)
        return status;
    if (2 * (std::int64_t{n} + 1) > kCapacity)
        return 512;
    return sampledResponse(num, den, omega.re, T, out);
}

}  // namespace plantfit

using plantfit::Array;

extern "C" {

int32_t logspace(double* out, double a, double b, int32_t n)
{
    return plantfit::guarded(out, [&] {
        Array grid;
        return plantfit::finish(out, plantfit::logspaceArray(a, b, n, grid), grid);
    });
}

int32_t bode(double* out, double* num, double* den, double a, double b, int32_t n)
{
    return plantfit::guarded(out, [&] {
        plantfit::clearArray(out, plantfit::responseRoom(n));
        if (std::int64_t{n} + 2 > plantfit::kCapacity)
            return plantfit::errorArray(out, 500);
        Array omega;
        if (plantfit::logspaceArray(a, b, n, omega) != 0)
            return plantfit::errorArray(out, 499);
        if (2 * (std::int64_t{n} + 1) > plantfit::kCapacity)
            return plantfit::errorArray(out, 498);
        Array result;
        return plantfit::finish(out, plantfit::continuousResponse(num, den, omega, result), result);
    });
}

int32_t bode2(double* out, double* num, double* den, const double* w, int32_t n)
{
    return plantfit::guarded(out, [&] {
        plantfit::clearArray(out, plantfit::responseRoom(n));
        if (std::int64_t{n} + 2 > plantfit::kCapacity)
            return plantfit::errorArray(out, 500);
        if (2 * (std::int64_t{n} + 1) > plantfit::kCapacity)
            return plantfit::errorArray(out, 498);
        Array omega;
        Array result;
        std::int32_t status = plantfit::givenFrequencies(w, n, omega);
        if (status == 0)
            status = plantfit::continuousResponse(num, den, omega, result);
        return plantfit::finish(out, status, result);
    });
}

int32_t dbode(double* out, double* num, double* den, double a, double b, int32_t n, double T)
{
    return plantfit::guarded(out, [&] {
        plantfit::clearArray(out, plantfit::responseRoom(n));
        Array result;
        return plantfit::finish(out, plantfit::discreteResponse(num, den, a, b, n, T, result), result);
    });
}

int32_t dbode2(double* out, double* num, double* den, const double* w, int32_t n, double T)
{
    return plantfit::guarded(out, [&] {
        plantfit::clearArray(out, plantfit::responseRoom(n));
        if (2 * (std::int64_t{n} + 1) > plantfit::kCapacity)
            return plantfit::errorArray(out, 512);
        Array omega;
        Array result;
        std::int32_t status = plantfit::givenFrequencies(w, n, omega);
        if (status == 0)
            status = plantfit::sampledResponse(num, den, omega.re, T, result);
        return plantfit::finish(out, status, result);
    });
}

}  // extern "C"
