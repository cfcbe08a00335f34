// The split frequency of the low and middle bands and the two band merges:
// GetHz, adjust_LM, adjust_LMH.
#include "Analysis.h"

#include "Polynomial.h"
#include "Record.h"
#include "plantfit.h"

#include <algorithm>
#include <cmath>

namespace plantfit {

namespace {

constexpr double kMidPeriod = 0.00355555555;
// 2 pi times 5, since the band edges and response grids are in rad/s.
constexpr double kFiveHz = 31.41592653589793;
constexpr std::int32_t kSplitPoints = 100;
constexpr std::int32_t kReferencePoints = 20;
// Starting value of the best error in both searches. If it is still there at the end, no candidate
// succeeded. A NaN error compares false against it and is rejected as well.
constexpr double kNoError = 1e300;

// Band edges in rad/s; both must be positive because gainsOver takes their logarithm.
struct Band {
    double from;
    double to;
};
constexpr Band kLowMidReference{kFiveHz, kFiftyHz};
constexpr Band kMidReference{55.2233084501695, 220.893233800678};
constexpr Band kHighReference{110.4466172109701, 441.7864688438804};

// Samples the gain in dB at kReferencePoints frequencies spaced evenly in the logarithm. Calls
// with the same band use the same grid, which lets squaredError compare a candidate with its
// reference point by point.
std::int32_t gainsOver(const Tf& tf, Band band, std::vector<double>& gain)
{
    Bode r;
    const std::int32_t status = bodeOf(tf, std::log10(band.from), std::log10(band.to), kReferencePoints, r);
    gain = std::move(r.gain);
    return status;
}

// The candidate's error against reference gains over one band.
std::int32_t bandError(const Tf& tf, Band band, const std::vector<double>& reference, double& error)
{
    std::vector<double> gain;
    if (const std::int32_t status = gainsOver(tf, band, gain); status != 0)
        return status;
    // Added to error rather than assigned, so that mergeHigh can sum two bands; the caller must
    // start from zero.
    error += squaredError(reference, gain);
    return 0;
}

// Two models in series: numerators and denominators are multiplied separately, without cancelling
// common factors.
Tf product(const Tf& a, const Tf& b)
{
    return Tf{convolve(a.num, b.num), convolve(a.den, b.den)};
}

}  // namespace

// fs is in Hz; the merges multiply it by kTwoPi before matching the gain at that frequency. At
// exactly 5.0 the low model is used.
const Tf& gainReference(const Tf& low, const Tf& mid, double fs)
{
    return fs <= 5.0 ? low : mid;
}

// Returns a frequency in Hz. The value 0 stands both for a failed calculation and for a phase that
// does not go below zero on the grid.
double splitFrequency(const Tf& low, const Tf& mid)
{
    Figures fig;
    if (characteristic(mid, kMidPeriod, 0.4, 0.05, 10.0, false, fig) != 0)
        return 0.0;
    const double v = fig[3];
    // With v = 20 rad/s the low model is swept from 4 to 20; with v = 100 the middle model is
    // swept from 20 to 100. A v of zero has to take the fixed wide range, because log10 of 0.2 * v
    // would be minus infinity.
    const bool wide = v == 0.0 || v >= kFiftyHz;
    const Tf& model = !wide && v < kFiveHz ? low : mid;
    const double from = wide ? kFiveHz : 0.2 * v;
    const double to = wide ? kFiftyHz : v;
    Bode r;
    if (bodeOf(model, std::log10(from), std::log10(to), kSplitPoints, r) != 0)
        return 0.0;
    double lowest = 0.0;
    double at = 0.0;
    for (std::size_t k = 0; k < r.phase.size(); ++k) {
        // The first grid point below -90 degrees ends the scan, even if the phase falls further
        // later. Otherwise the lowest negative phase decides: -60, -85, -70 gives the frequency of
        // the second point.
        if (r.phase[k] < -90.0)
            return r.omega[k] / kTwoPi;
        if (r.phase[k] < lowest) {
            lowest = r.phase[k];
            at = r.omega[k];
        }
    }
    return at / kTwoPi;
}

// Tries nine split frequencies from 3 to 7 Hz and keeps the pair of band models whose product
// comes closest to the middle model's gain over kLowMidReference. The step 0.5 is exact in binary,
// so 7.0 is reached. A candidate that fails is dropped and the search goes on.
std::int32_t mergeLowMid(const Tf& low, const Tf& mid, double tolZetaL, double tolOmegaL, double tolZetaM,
                         double tolOmegaM, double fs, LowMidMerge& out)
{
    std::vector<double> reference;
    if (const std::int32_t status = gainsOver(mid, kLowMidReference, reference); status != 0)
        return status;
    const Tf& gainRef = gainReference(low, mid, fs);
    double best = kNoError;
    for (double f = 3.0; f <= 7.0; f += 0.5) {
        LowMidMerge candidate;
        std::int32_t status = bandLow(low, f, tolZetaL, tolOmegaL, candidate.low);
        if (status == 0)
            status = bandMid(mid, f, 50.0, tolZetaM, tolOmegaM, candidate.mid);
        candidate.merged = product(candidate.low, candidate.mid);
        // The gain is matched before the error is taken, so a mere difference in level at fs is
        // removed first. Scaling applies to merged alone; candidate.low and candidate.mid keep
        // their own gains, and their product can differ from merged by a constant factor.
        if (status == 0)
            status = matchGain(candidate.merged, gainRef, kTwoPi * fs);
        double error = 0.0;
        if (status == 0)
            status = bandError(candidate.merged, kLowMidReference, reference, error);
        // The strict comparison keeps the lower split frequency on a tie. The candidate is moved
        // from only here, after its last use, and is built anew on the next pass.
        if (status == 0 && error < best) {
            best = error;
            out = std::move(candidate);
        }
    }
    return best < kNoError ? 0 : PLANTFIT_NO_CANDIDATE;
}

// Searches nine split frequencies from 30 to 70 Hz for the high band, multiplying each high part
// by the already reduced model. The middle and high models supply the reference gains; low is
// needed only as a possible gain reference. If no candidate succeeds, out is left unchanged.
std::int32_t mergeHigh(const Tf& low, const Tf& mid, const Tf& high, const Tf& reduced, double fs, HighMerge& out)
{
    std::vector<double> midReference;
    std::vector<double> highReference;
    std::int32_t status = gainsOver(mid, kMidReference, midReference);
    if (status == 0)
        status = gainsOver(high, kHighReference, highReference);
    if (status != 0)
        return status;
    const Tf& gainRef = gainReference(low, mid, fs);
    double best = kNoError;
    for (double f = 30.0; f <= 70.0; f += 5.0) {
        HighMerge candidate;
        status = bandHigh(high, f, candidate.high);
        candidate.merged = product(reduced, candidate.high);
        if (status == 0)
            status = matchGain(candidate.merged, gainRef, kTwoPi * fs);
        double error = 0.0;
        if (status == 0)
            status = bandError(candidate.merged, kMidReference, midReference, error);
        // The two reference bands overlap between about 110 and 221 rad/s, so deviations there
        // count in both sums.
        if (status == 0)
            status = bandError(candidate.merged, kHighReference, highReference, error);
        if (status == 0 && error < best) {
            best = error;
            out = std::move(candidate);
        }
    }
    return best < kNoError ? 0 : PLANTFIT_NO_CANDIDATE;
}

}  // namespace plantfit

namespace {

// The longer of the two lists plus the two header values, because clearPairs uses one size for
// both records of a pair.
std::size_t roomOf(const plantfit::Tf& tf)
{
    return std::max(tf.num.size(), tf.den.size()) + 2;
}

// The room of a product of two models.
std::size_t productRoom(const plantfit::Tf& a, const plantfit::Tf& b)
{
    // Lists of m and n coefficients multiply to m + n - 1, plus two header values. With 3 and 4
    // coefficients this is 5 + 6 - 3 = 8, which is 6 coefficients and the header.
    return roomOf(a) + roomOf(b) - 3;
}

// Reads the models given as (numerator, denominator) pairs.
std::int32_t readModels(std::initializer_list<std::pair<const double*, const double*>> records,
                        std::initializer_list<plantfit::Tf*> models)
{
    // The two lists are walked in step, so models must have at least as many entries as records.
    // Reading stops at the first failure and leaves the later models empty.
    auto model = models.begin();
    for (const auto& [num, den] : records)
        if (const std::int32_t status = plantfit::readTf(num, den, **model++); status != 0)
            return status;
    return 0;
}

void clearPairs(std::initializer_list<std::pair<double*, double*>> records, std::size_t room)
{
    for (const auto& [num, den] : records) {
        plantfit::clearArray(num, room);
        plantfit::clearArray(den, room);
    }
}

}  // namespace

extern "C" {

// The return value carries the frequency, so failures and exceptions are reported as 0.0; the
// catch keeps exceptions from crossing the C interface.
double GetHz(double* numL, double* denL, double* numM, double* denM)
{
    try {
        plantfit::Tf low;
        plantfit::Tf mid;
        if (readModels({{numL, denL}, {numM, denM}}, {&low, &mid}) != 0)
            return 0.0;
        return plantfit::splitFrequency(low, mid);
    } catch (...) {
        return 0.0;
    }
}

int32_t adjust_LM(double* numL, double* denL, double* numM, double* denM, double tolZetaL, double tolOmegaL,
                  double tolZetaM, double tolOmegaM, double fs, double* numOut, double* denOut, double* numLOut,
                  double* denLOut, double* numMOut, double* denMOut)
{
    return plantfit::guarded(numOut, [&] {
        plantfit::Tf low;
        plantfit::Tf mid;
        // The models are copied out of the records before the outputs are cleared, because the
        // room to clear depends on their sizes. A read failure is therefore held back and reported
        // afterwards.
        const std::int32_t read = readModels({{numL, denL}, {numM, denM}}, {&low, &mid});
        clearPairs({{numOut, denOut}}, productRoom(low, mid));
        clearPairs({{numLOut, denLOut}}, roomOf(low));
        clearPairs({{numMOut, denMOut}}, roomOf(mid));
        plantfit::LowMidMerge merge;
        const std::int32_t status =
            read != 0 ? read : plantfit::mergeLowMid(low, mid, tolZetaL, tolOmegaL, tolZetaM, tolOmegaM, fs, merge);
        // On failure the error record goes into the merged pair only; the two part pairs stay as
        // clearPairs left them.
        if (status != 0)
            return plantfit::failTf(numOut, denOut, status);
        plantfit::writeTf(numOut, denOut, merge.merged);
        plantfit::writeTf(numLOut, denLOut, merge.low);
        plantfit::writeTf(numMOut, denMOut, merge.mid);
        return 0;
    });
}

int32_t adjust_LMH(double* numL, double* denL, double* numM, double* denM, double* numH, double* denH, double* numR,
                   double* denR, double, double, double fs, double* numOut, double* denOut, double* numHOut,
                   double* denHOut)
{
    return plantfit::guarded(numOut, [&] {
        plantfit::Tf low;
        plantfit::Tf mid;
        plantfit::Tf high;
        plantfit::Tf reduced;
        const std::int32_t read =
            readModels({{numL, denL}, {numM, denM}, {numH, denH}, {numR, denR}}, {&low, &mid, &high, &reduced});
        // The merged model is the reduced model times the high part, so the room follows from
        // reduced and high, not from low and mid.
        clearPairs({{numOut, denOut}}, productRoom(reduced, high));
        clearPairs({{numHOut, denHOut}}, roomOf(high));
        plantfit::HighMerge merge;
        const std::int32_t status = read != 0 ? read : plantfit::mergeHigh(low, mid, high, reduced, fs, merge);
        if (status != 0)
            return plantfit::failTf(numOut, denOut, status);
        plantfit::writeTf(numOut, denOut, merge.merged);
        plantfit::writeTf(numHOut, denHOut, merge.high);
        return 0;
    });
}

}  // extern "C"
