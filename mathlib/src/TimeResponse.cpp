// Stability margins from the sampled frequency response, and the step and
// impulse responses of a difference equation.
#include "Record.h"
#include "Response.h"
#include "plantfit.h"

#include <cmath>
#include <cstdlib>

namespace plantfit {

namespace {

// Output magnitude above which simulate gives up with status 2.
constexpr double kOutputBound = 10.47197551;
// Length of the caller's y buffer, which simulate clears in full before it checks its arguments.
constexpr std::size_t kStoredSamples = 202;

// Coefficients of one side of the difference equation: a real record whose
// first column-count values are read.
bool coefficients(const double* rec, std::vector<double>& values)
{
    Array a;
    if (loadReal(rec, a, 100) != 0)
        return false;
    values.assign(a.re.begin(), a.re.begin() + a.cols);
    return true;
}

// Runs num/den on the unit step (or the unit impulse), storing every K-th
// output and integrating the error.
std::int32_t simulate(double* y, double* e1, double* e2, const double* num, const double* den, double T, double tEnd,
                      bool impulse)
{
    std::vector<double> b;
    std::vector<double> a;
    *e1 = 0.0;
    *e2 = 0.0;
    // Cleared ahead of the checks, so a refused call still leaves zeros in y and in both error
    // integrals.
    std::fill(y, y + kStoredSamples, 0.0);
    // a[0] is the divisor of each output, so it can't be 0. Writing !(T > 0.0) also refuses a NaN
    // period.
    if (!coefficients(num, b) || !coefficients(den, a) || a[0] == 0.0 || !(T > 0.0) || !std::isfinite(T) ||
        !std::isfinite(tEnd))
        return 100;
    const double steps = std::trunc(tEnd / T);
    // Also catches an infinite quotient from a tiny T, before the conversion to an integer.
    if (steps > 2147483647.0)
        return 100;
    // An end time shorter than one period, or a negative one, is a success with all outputs zero.
    if (!(steps >= 1.0))
        return 0;
    const auto N = static_cast<std::int64_t>(steps);
    // Thins the output to at most 200 stored samples. For tEnd / T = 1000, K is 6 and steps 0, 6,
    // ..., 996 give 167 samples; for 100 steps K is 1 and each one is stored.
    const auto K = static_cast<std::int64_t>(std::trunc(tEnd / (200.0 * T) + 1.0));
    std::vector<double> x(b.size(), 0.0);
    std::vector<double> v(a.size(), 0.0);
    std::size_t stored = 0;
    for (std::int64_t i = 0; i < N; ++i) {
        // Index 0 holds the newest input: 1 at each step for the unit step, but only at i = 0 for
        // the impulse.
        x[0] = impulse && i > 0 ? 0.0 : 1.0;
        v[0] = 0.0;
        double forward = 0.0;
        for (std::size_t k = 0; k < b.size(); ++k)
            forward += b[k] * x[k];
        double feedback = 0.0;
        for (std::size_t k = 1; k < a.size(); ++k)
            feedback += a[k] * v[k];
        // Solves the difference equation for the newest output. With num {1} and den {1, -0.5},
        // the unit step gives 1, 1.5, 1.75 and so on.
        v[0] = (forward - feedback) / a[0];
        // Shifts from the oldest end, because going upward would spread one value over the whole
        // history. Index 0 keeps its value, so the lines below still read the current input and
        // output.
        for (std::size_t k = x.size() - 1; k >= 1; --k)
            x[k] = x[k - 1];
        for (std::size_t k = v.size() - 1; k >= 1; --k)
            v[k] = v[k - 1];
        if (i % K == 0 && stored < kStoredSamples)
            y[stored++] = v[0];
        *e1 += T * std::fabs(x[0] - v[0]);
        *e2 += T * *e1;
        // Tested after the sample has been stored and integrated, so y and the error integrals
        // keep the results up to the stop.
        if (std::fabs(v[0]) > kOutputBound)
            return 2;
    }
    return 0;
}

}  // namespace

}  // namespace plantfit

extern "C" {

int32_t margin(double PM[2], double GM[2], double* num, double* den, double T, double a, double b, int32_t n)
{
    // Starting values that a found crossing undercuts. They remain, with frequency 0, when there
    // is no crossing or the response fails.
    PM[0] = 0.0;
    PM[1] = 1800000.0;
    GM[0] = 0.0;
    GM[1] = 1000000.0;
    return plantfit::guarded(nullptr, [&] {
        plantfit::Array R;
        if (const std::int32_t status = plantfit::discreteResponse(num, den, a, b, n, T, R); status != 0)
            return status;
        const std::size_t m = static_cast<std::size_t>(R.cols);
        const double* gain = R.re.data();
        const double* phase = gain + m;
        const double* omega = phase + m;
        for (std::size_t k = 0; k + 1 < m; ++k) {
            // Gain falls through 0 dB between k and k + 1. The sample before the crossing is used
            // without interpolation, and the smallest margin wins: gains 0.5 and -0.3 with phase
            // -140 at k give 40 degrees.
            if (gain[k] >= 0.0 && gain[k + 1] < 0.0 && phase[k] + 180.0 < PM[1]) {
                PM[0] = omega[k];
                PM[1] = phase[k] + 180.0;
            }
            // Phase falls through -180 degrees. Phases -178 and -183 with a gain of -12 dB at k
            // give a gain margin of 12 dB.
            if (phase[k] >= -180.0 && phase[k + 1] < -180.0 && -gain[k] < GM[1]) {
                GM[0] = omega[k];
                GM[1] = -gain[k];
            }
        }
        return 0;
    });
}

int32_t step(double* y, double* e1, double* e2, const double* num, const double* den, double T, double tEnd)
{
    return plantfit::guarded(nullptr, [&] { return plantfit::simulate(y, e1, e2, num, den, T, tEnd, false); });
}

int32_t impulse(double* y, double* e1, double* e2, const double* num, const double* den, double T, double tEnd)
{
    return plantfit::guarded(nullptr, [&] { return plantfit::simulate(y, e1, e2, num, den, T, tEnd, true); });
}

}  // extern "C"
