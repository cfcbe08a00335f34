// The blended frequency response of the three measurements: each sampled
// model up to its own Nyquist frequency, cross-faded into one curve from
// 0.1 Hz to 200 Hz (dbode_cmp).
#include "Chain.h"

#include "Record.h"
#include "Response.h"
#include "plantfit.h"

#include <cmath>

namespace plantfit {

namespace {

constexpr double kGridFrom = 0.6283185307179586;
constexpr double kGridTo = 1256.6370614359173;
// Pi divided by the step period of the low measurement (0.01422222222 s), and the next constant is
// the same for the middle one. They must change together with kStepPeriods. The high measurement
// needs no limit, as its Nyquist frequency of about 1767 rad/s lies above kGridTo.
constexpr double kLowNyquist = 220.8932334900469;
constexpr double kMidNyquist = 883.572935202712;
constexpr double k10Hz = 62.83185307179586;
constexpr double k20Hz = 125.66370614359172;
constexpr double k30Hz = 188.49555921538757;
constexpr double k60Hz = 376.99111843077515;
// The reciprocals of 10 Hz and 30 Hz in rad/s, the slopes of the two cross-fades.
constexpr double kPer10Hz = 0.015915494309189534;
constexpr double kPer30Hz = 0.005305164769729845;

// For any positive frequency the three weights add up to 1, so a change to one ramp needs the
// opposite change in its neighbour. At 15 Hz low and middle have 0.5 each; at 45 Hz middle and
// high have 0.5 each. A frequency of 0 marks a point padded by cutGrid and gets no weight here.
double lowWeight(double v)
{
    if (v == 0.0 || v >= k20Hz)
        return 0.0;
    return v < k10Hz ? 1.0 : (k20Hz - v) * kPer10Hz;
}

double midWeight(double v)
{
    if (v == 0.0 || v < k10Hz || v >= k60Hz)
        return 0.0;
    if (v < k20Hz)
        return (v - k10Hz) * kPer10Hz;
    return v < k30Hz ? 1.0 : (k60Hz - v) * kPer30Hz;
}

double highWeight(double v)
{
    if (v == 0.0 || v >= k60Hz)
        return 1.0;
    return v < k30Hz ? 0.0 : (v - k30Hz) * kPer30Hz;
}

// The leading grid values below the limit, then zeros.
std::vector<double> cutGrid(const std::vector<double>& grid, double limit)
{
    // The full length is kept so that index i means the same frequency in each band. The loop
    // stops at the first value at or over the limit, which relies on an ascending grid.
    std::vector<double> cut(grid.size(), 0.0);
    for (std::size_t k = 0; k < grid.size() && grid[k] < limit; ++k)
        cut[k] = grid[k];
    return cut;
}

// The weighted sum over the bands, leaving out bands of weight 0 (their
// values at zero-padded points may be infinite).
double blend(std::initializer_list<std::pair<double, double>> terms)
{
    double sum = 0.0;
    // Multiplying an infinite value by weight 0 would give NaN and spoil the sum, so such a term
    // has to be skipped rather than multiplied.
    for (const auto& [value, weight] : terms)
        if (weight != 0.0)
            sum += value * weight;
    return sum;
}

}  // namespace

}  // namespace plantfit

extern "C" int32_t dbode_cmp(const double* t1, const double* s1, const double* t2, const double* s2, const double* t3,
                             const double* s3, const int32_t* orders, int32_t n, double* gain, double* phase,
                             double* omega)
{
    return plantfit::guarded(nullptr, [&] {
        using namespace plantfit;
        Orders o;
        Identified models;
        const Measurements m{{t1, t2, t3}, {s1, s2, s3}};
        // A failure of either step is reported as 1, whatever status identify() gave. Success also
        // proves n >= 1: an order of at least 1 needs 2 * 1 + 4 <= 3n + 3. The later cast of n to
        // an unsigned size depends on that.
        if (!readOrders(orders, o) || identify(m, o, n, models) != 0)
            return 1;
        Array grid;
        if (const std::int32_t status = logspaceArray(std::log10(kGridFrom), std::log10(kGridTo), n, grid); status != 0)
            return status;
        const std::vector<double> lowGrid = cutGrid(grid.re, kLowNyquist);
        const std::vector<double> midGrid = cutGrid(grid.re, kMidNyquist);
        // This is (1 + s / w)^2 with w = kMidNyquist, highest power first. Only its phase is used,
        // a lead of 2 atan(v / w) at frequency v, about 46 degrees at 60 Hz where the middle band
        // fades out.
        const Tf correction{{1.0, 2.0 * kMidNyquist, kMidNyquist * kMidNyquist}, {kMidNyquist * kMidNyquist}};
        Bode low;
        Bode mid;
        Bode high;
        Bode phaseLead;
        std::int32_t status = dbodeAt(models.low, lowGrid, kStepPeriods.low, low);
        if (status == 0)
            status = dbodeAt(models.mid, midGrid, kStepPeriods.mid, mid);
        if (status == 0)
            status = dbodeAt(models.high, grid.re, kStepPeriods.high, high);
        if (status == 0)
            status = bodeAt(correction, midGrid, phaseLead);
        if (status != 0)
            return status;
        const auto count = static_cast<std::size_t>(n);
        std::vector<double> g(count);
        std::vector<double> p(count);
        for (std::size_t i = 0; i < count; ++i) {
            const double wl = lowWeight(low.omega[i]);
            const double wm = midWeight(mid.omega[i]);
            const double wh = highWeight(high.omega[i]);
            g[i] = blend({{low.gain[i], wl}, {high.gain[i], wh}, {mid.gain[i], wm}});
            // The lead is added to the middle phase alone; the middle gain above is blended as
            // computed.
            p[i] = blend({{low.phase[i], wl}, {high.phase[i], wh}, {mid.phase[i] + phaseLead.phase[i], wm}});
        }
        writeCoeffs(gain, g);
        writeCoeffs(phase, p);
        // The high response is the one computed on the uncut grid, so its frequencies contain no
        // padding zeros.
        writeCoeffs(omega, high.omega);
        return 0;
    });
}
