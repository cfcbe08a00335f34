// The analyzer chain pieces shared by the analyzer functions.
#include "Chain.h"

#include "Polynomial.h"
#include "Record.h"
#include "plantfit.h"

#include <algorithm>
#include <cmath>

namespace plantfit {

namespace {

// One status stands for a rejected order and for a failure inside arx, whose own code is not
// passed on.
constexpr std::int32_t kArxFailed = 1;

// Pads the shorter polynomial with leading zeros so both have one length.
std::pair<std::vector<double>, std::vector<double>> equalLength(const Tf& tf)
{
    Coeffs num = tf.num;
    Coeffs den = tf.den;
    const std::size_t n = std::max(num.size(), den.size());
    // Coefficients run from the highest power down, so zeros in front leave the value unchanged:
    // {2} beside {1, 3, 5} becomes {0, 0, 2}. Zeros at the end would multiply the polynomial by s.
    num.insert(num.begin(), n - num.size(), 0.0);
    den.insert(den.begin(), n - den.size(), 0.0);
    return {toRecord(num), toRecord(den)};
}

using Conversion = int32_t (*)(const double*, const double*, double, double*, double*);

// Runs one of the exported record functions on a Tf. The output records are as long as the padded
// inputs, and out is read back only after the conversion succeeds.
std::int32_t convert(Conversion conversion, const Tf& tf, double T, Tf& out)
{
    auto [num, den] = equalLength(tf);
    std::vector<double> numOut(num.size(), 0.0);
    std::vector<double> denOut(den.size(), 0.0);
    std::int32_t status = conversion(num.data(), den.data(), T, numOut.data(), denOut.data());
    if (status == 0)
        status = readTf(numOut.data(), denOut.data(), out);
    return status;
}

std::int32_t identifyOne(const double* torque, const double* speed, std::int32_t order, std::int32_t n, Tf& out)
{
    // The model record of 2 * order + 4 doubles may not exceed the 3n + 3 doubles of a work
    // record. For n = 10 the limit is 33, so order 14 (32 doubles) passes and 15 (34) fails. The
    // 64-bit arithmetic keeps a huge order or n from overflowing the test.
    if (order < 1 || 2 * std::int64_t{order} + 4 > 3 * std::int64_t{n} + 3)
        return kArxFailed;
    std::vector<double> model(2 * static_cast<std::size_t>(order) + 4, 0.0);
    // arx takes the speed record before the torque record, the reverse of this function's own
    // parameters.
    if (arx(model.data(), speed, torque, order, order) != 0)
        return kArxFailed;
    // The model is a two-row record with the numerator in the first row and the denominator in the
    // second. For order 2 and a width of 3 the numerator sits at 2 to 4 and the denominator at 5
    // to 7, which fills the 8 doubles exactly.
    const auto width = static_cast<std::ptrdiff_t>(model[1]);
    out.num.assign(model.begin() + 2, model.begin() + 2 + width);
    out.den.assign(model.begin() + 2 + width, model.begin() + 2 + 2 * width);
    return 0;
}

}  // namespace

bool readOrders(const std::int32_t* record, Orders& out)
{
    if (record == nullptr)
        return false;
    // The values land by member order, so Orders must keep high, mid, low in that sequence. Their
    // range is not checked here; identifyOne rejects orders that are too small or too large.
    out = Orders{record[2], record[3], record[4]};
    return true;
}

bool readTolerances(const double* record, Tolerances& out)
{
    Coeffs values;
    // Fewer than four values is a failure, more are accepted and the surplus ignored. On failure
    // out keeps its former content.
    if (record == nullptr || readCoeffs(record, values) != 0 || values.size() < out.size())
        return false;
    std::copy_n(values.begin(), out.size(), out.begin());
    return true;
}

std::int32_t identify(const Measurements& m, const Orders& orders, std::int32_t n, Identified& out)
{
    // Measurement 3 has index 2 and feeds the low band, measurement 1 has index 0 and feeds the
    // high band. The first failure ends the sequence, so the remaining models are then not set.
    std::int32_t status = identifyOne(m.torque[2], m.speed[2], orders.low, n, out.low);
    if (status == 0)
        status = identifyOne(m.torque[1], m.speed[1], orders.mid, n, out.mid);
    if (status == 0)
        status = identifyOne(m.torque[0], m.speed[0], orders.high, n, out.high);
    return status;
}

std::int32_t toContinuous(const Tf& sampled, double T, Tf& out)
{
    return convert(d2c, sampled, T, out);
}

std::int32_t toSampled(const Tf& continuous, double T, Tf& out)
{
    return convert(c2d, continuous, T, out);
}

std::int32_t continuousBands(const Identified& sampled, const Periods& periods, Identified& out)
{
    std::int32_t status = toContinuous(sampled.low, periods.low, out.low);
    if (status == 0)
        status = toContinuous(sampled.mid, periods.mid, out.mid);
    if (status == 0)
        status = toContinuous(sampled.high, periods.high, out.high);
    return status;
}

std::int32_t joinLowMid(const Identified& bands, const Tolerances& zeta, const Tolerances& omega, LowMidMerge& out)
{
    // A split frequency of 0 means that no split was found, and it is reported as status 1.
    const double fs = splitFrequency(bands.low, bands.mid);
    if (fs == 0.0)
        return 1;
    return mergeLowMid(bands.low, bands.mid, zeta[3], omega[3], zeta[2], omega[2], fs, out);
}

std::int32_t highPeak(const Tf& sampledHigh, double T, const Tolerances& zeta, const Tolerances& omega, double x,
                      double& gmax)
{
    Figures fig;
    if (const std::int32_t status = characteristic(sampledHigh, T, zeta[0], omega[0], x, true, fig); status != 0)
        return status;
    // Figure 4 is where characteristic() stores the peak gain, so this index has to follow any
    // change of that layout.
    gmax = fig[4];
    return 0;
}

std::int32_t finalModel(const Identified& bands, const Tf& lowMid, Tf& out)
{
    Tf reduced;
    if (const std::int32_t status = reduceLowMid(lowMid, bands.low, bands.mid, bands.high, reduced); status != 0)
        return status;
    // The split is computed again from the low and middle bands instead of being handed over, so
    // the caller must pass the same bands that went into joinLowMid.
    const double fs = splitFrequency(bands.low, bands.mid);
    if (fs == 0.0)
        return 1;
    HighMerge merge;
    if (const std::int32_t status = mergeHigh(bands.low, bands.mid, bands.high, reduced, fs, merge); status != 0)
        return status;
    out = std::move(merge.merged);
    return 0;
}

std::int32_t finalFigures(const Tf& final, const Tolerances& zeta, const Tolerances& omega, double x, std::int32_t n,
                          const Periods& periods, FinalFigures& out)
{
    const double T = periods.high;
    Tf sampled;
    Figures c;
    std::int32_t status = toSampled(final, T, sampled);
    // Figures of the continuous model are needed only for c[0], the corner frequency used in the
    // correction below. T is passed all the same, because it bounds the frequency sweep there too.
    if (status == 0)
        status = characteristic(final, T, zeta[0], omega[0], x, false, c);
    if (status == 0)
        status = characteristic(sampled, T, zeta[0], omega[0], x, true, out.d);
    // Multiplies the model by (s + c[0]) / s, which trades a real pole at -c[0] for an integrator.
    // With c[0] = 2, the model 1 / (s + 2) becomes (s + 2) / (s(s + 2)) and responds like 1 / s.
    const Tf corrected{convolve({1.0, c[0]}, final.num), convolve({1.0, 0.0}, final.den)};
    if (status == 0)
        status = toSampled(corrected, T, out.sampled);
    // The sweep limits are decimal exponents, so -1 starts it at 0.1 rad/s.
    if (status == 0)
        status = dbodeOf(out.sampled, -1.0, std::log10(periods.bodeTop), n, T, out.bode);
    return status;
}

}  // namespace plantfit
