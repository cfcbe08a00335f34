// Characteristic figures of an identified mechanical model: m_chara.
// Works in static tables (one call at a time).
#include "Analysis.h"

#include "Record.h"
#include "plantfit.h"

#include <algorithm>
#include <cmath>

namespace plantfit {

namespace {

constexpr std::size_t kTableRoom = 500;
// Two of the 500 cells hold the row and column counts, which leaves 498 values.
constexpr std::size_t kTableValues = kTableRoom - 2;
constexpr std::int32_t kFitPoints = 500;
constexpr std::int32_t kSweepPoints = 1000;
constexpr double kPi = 3.141592653589793;

// The lightly damped poles and zeros (natural frequency, damping) and the
// accepted resonance pairs, as k x 1 records rewritten by every call.
enum Table : std::size_t { PoleW, PoleZeta, ZeroW, ZeroZeta, PairWz, PairZz, PairWp, PairZp, kTables };

// Fixed-size storage without bounds checks: characteristic() compares the root counts with
// kTableValues before anything is appended. The pair tables cannot outgrow that either, as they
// hold at most one entry for each position shared by the zero and pole tables.
class Tables {
public:
    void reset()
    {
        // Only the headers are rewritten. Old values remain in the cells but lie beyond the count,
        // and append() overwrites them.
        for (auto& t : tables_) {
            t[0] = 0.0;
            t[1] = 1.0;
        }
    }
    void append(Table t, double v)
    {
        auto& rec = tables_[t];
        const auto k = static_cast<std::size_t>(rec[0]);
        rec[2 + k] = v;
        rec[0] = static_cast<double>(k + 1);
    }
    [[nodiscard]] std::size_t count(Table t) const { return static_cast<std::size_t>(tables_[t][0]); }
    [[nodiscard]] double at(Table t, std::size_t i) const { return tables_[t][2 + i]; }

private:
    double tables_[kTables][kTableRoom] = {};
};

// The tables every call rewrites.
Tables& WorkTables()
{
    // One instance lives for the whole run, so the content of one call is still there at the next
    // until reset() is called.
    static Tables tables;
    return tables;
}

void collectLight(const RootElements& e, double tolZeta, Table w, Table zeta)
{
    for (std::size_t k = 0; k < e.omega.size(); ++k) {
        // The magnitude is compared, so slightly negative damping counts as light as well.
        // Frequency and damping are appended side by side, which keeps equal indices on the same
        // root in both tables.
        if (std::fabs(e.zeta[k]) < tolZeta) {
            WorkTables().append(w, e.omega[k]);
            WorkTables().append(zeta, e.zeta[k]);
        }
    }
}

void pairUp(double tolOmega)
{
    // Zeros and poles are matched by position in their lists, not by distance, and the surplus of
    // the longer list is ignored.
    const std::size_t n = std::min(WorkTables().count(ZeroW), WorkTables().count(PoleW));
    for (std::size_t i = 0; i < n; ++i) {
        const double wz = WorkTables().at(ZeroW, i);
        const double zz = WorkTables().at(ZeroZeta, i);
        const double wp = WorkTables().at(PoleW, i);
        const double zp = WorkTables().at(PoleZeta, i);
        // An undamped pole would put log(0) into the damping test below.
        if (zp == 0.0)
            continue;
        // A pair is a resonance when the pole lies above the zero by more than the tolerance, or
        // when the dampings differ by more than a factor of 3 either way. With a tolerance of
        // 0.05, a zero at 100 and a pole at 110 pass by frequency; dampings 0.01 and 0.04 pass by
        // ratio. The frequency test is signed, so a pole below its zero can pass only by damping.
        if (wp / wz - 1.0 > tolOmega || std::fabs(std::log(std::fabs(zp) / std::fabs(zz))) > std::log(3.0)) {
            WorkTables().append(PairWz, wz);
            WorkTables().append(PairZz, zz);
            WorkTables().append(PairWp, wp);
            WorkTables().append(PairZp, zp);
        }
    }
}

// The rigid-body model and its fit band; wp and wz0 into the figures.
Tf rigidModel(double wl, double T, double tolOmega, Figures& fig, double& top)
{
    const std::size_t pairs = WorkTables().count(PairWz);
    // Without a resonance the model is 1 / (s + wl), the fit band reaches a fifth of the Nyquist
    // frequency pi / T, and figures 2 and 3 stay 0.
    if (pairs == 0) {
        top = 0.2 * kPi / T;
        return Tf{{1.0}, {1.0, wl}};
    }
    const double wz0 = WorkTables().at(PairWz, 0);
    const double zz0 = WorkTables().at(PairZz, 0);
    // The zero always comes from the first pair, but the pole is that of the first pair followed
    // by a clear gap to the next zero; without such a gap the last pair serves. For zeros 100 and
    // 300 and poles 110 and 330 with tolerance 0.05, 300 / 110 - 1 is about 1.73, so pair 0 is
    // chosen and wp = 110.
    std::size_t chosen = pairs - 1;
    for (std::size_t i = 0; i + 1 < pairs; ++i) {
        if (WorkTables().at(PairWz, i + 1) / WorkTables().at(PairWp, i) - 1.0 > tolOmega &&
            wz0 < WorkTables().at(PairWp, i)) {
            chosen = i;
            break;
        }
    }
    const double wp = WorkTables().at(PairWp, chosen);
    const double zp = WorkTables().at(PairZp, chosen);
    fig[2] = wp;
    fig[3] = wz0;
    // The fit band stops short of the first zero, where the gain dips: wz0 = 200 gives 160. Higher
    // zeros are capped at kFiftyHz.
    top = wz0 >= kFiftyHz ? kFiftyHz : 0.8 * wz0;
    // The denominator is (s + wl)(s^2 / wp^2 + 2 zp s / wp + 1) multiplied out, highest power
    // first. Both quadratic factors equal 1 at s = 0, so the resonance leaves the static gain at 1
    // / wl.
    return Tf{{1.0 / (wz0 * wz0), 2.0 * zz0 / wz0, 1.0},
              {1.0 / (wp * wp), wl / (wp * wp) + 2.0 * zp / wp, 2.0 * zp * wl / wp + 1.0, wl}};
}

std::int32_t inputResponse(const Tf& tf, bool sampled, double a, double b, std::int32_t n, double T, Bode& out)
{
    return sampled ? dbodeOf(tf, a, b, n, T, out) : bodeOf(tf, a, b, n, out);
}

// K = sum(r^2) / sum(r) of the gain ratios model / input over the fit band.
std::int32_t inertiaScale(const Tf& model, const Tf& tf, bool sampled, double from, double to, double T, double& K)
{
    Bode m;
    Bode in;
    // Both responses use the same limits and point count, so index i compares the two gains at one
    // frequency.
    std::int32_t status = bodeOf(model, std::log10(from), std::log10(to), kFitPoints, m);
    if (status == 0)
        status = inputResponse(tf, sampled, std::log10(from), std::log10(to), kFitPoints, T, in);
    if (status != 0)
        return status;
    double squares = 0.0;
    double sum = 0.0;
    for (std::size_t i = 0; i < m.gain.size() && i < in.gain.size(); ++i) {
        // The gains are in decibels and have to be made linear before the division.
        const double r = std::pow(10.0, m.gain[i] / 20.0) / std::pow(10.0, in.gain[i] / 20.0);
        squares += r * r;
        sum += r;
    }
    // This mean is weighted by the ratios themselves, so large ones count more: ratios 1 and 3
    // give 10 / 4 = 2.5 instead of 2. A quotient that is not finite is caught by characteristic().
    K = squares / sum;
    return 0;
}

// The largest linear gain from the first 3-point window whose mean phase is
// below x - 180 degrees.
double peakBeyondPhaseLimit(const Bode& r, double x)
{
    const std::size_t n = r.phase.size();
    // If no window qualifies, the search for the peak covers just the last point. Otherwise it
    // starts at the middle point of the window found. Averaging three points keeps a single stray
    // phase value from triggering it.
    std::size_t from = n - 1;
    for (std::size_t k = 0; k + 2 < n; ++k) {
        if ((r.phase[k] + r.phase[k + 1] + r.phase[k + 2]) / 3.0 < x - 180.0) {
            from = k + 1;
            break;
        }
    }
    double peak = 0.0;
    for (std::size_t k = from; k < n; ++k)
        peak = std::max(peak, std::pow(10.0, r.gain[k] / 20.0));
    return peak;
}

}  // namespace

std::int32_t characteristic(const Tf& tf, double T, double tolZeta, double tolOmega, double x, bool sampled,
                            Figures& fig)
{
    fig = Figures{};
    // Written as a negation so that a NaN fails as well; T is a divisor further down.
    if (!(T > 0.0) || !std::isfinite(T))
        return PLANTFIT_UNUSABLE;
    RootElements zeros;
    RootElements poles;
    std::int32_t status = sampled ? sampledRoots(tf.num, T, zeros) : continuousRoots(tf.num, zeros);
    if (status == 0)
        status = sampled ? sampledRoots(tf.den, T, poles) : continuousRoots(tf.den, poles);
    if (status != 0)
        return status;
    if (zeros.omega.size() > kTableValues || poles.omega.size() > kTableValues)
        return PLANTFIT_TOO_LARGE;
    double wl = 0.0;
    // Takes the first pole with enough damping. The value 0 doubles as the mark for none found, so
    // a pole at the origin is passed over and the search goes on.
    for (std::size_t k = 0; k < poles.omega.size() && wl == 0.0; ++k)
        if (poles.zeta[k] >= tolZeta)
            wl = poles.omega[k];
    if (wl == 0.0)
        return PLANTFIT_NO_DAMPED_POLE;
    // Must come before the collecting calls, or the entries of the previous call would be paired
    // again. The pairing in turn has to precede rigidModel, which reads the pair tables.
    WorkTables().reset();
    collectLight(poles, tolZeta, PoleW, PoleZeta);
    collectLight(zeros, tolZeta, ZeroW, ZeroZeta);
    pairUp(tolOmega);
    double top = 0.0;
    const Tf model = rigidModel(wl, T, tolOmega, fig, top);
    double K = 0.0;
    if (status = inertiaScale(model, tf, sampled, 2.0 * wl, top, T, K); status != 0)
        return status;
    Bode sweep;
    // The start exponent 0 means 1 rad/s, and the sweep ends at the Nyquist frequency of T, for a
    // continuous model too.
    if (status = inputResponse(tf, sampled, 0.0, std::log10(kPi / T), kSweepPoints, T, sweep); status != 0)
        return status;
    const double gmax = peakBeyondPhaseLimit(sweep, x);
    if (!std::isfinite(K) || !std::isfinite(gmax))
        return PLANTFIT_MAGNITUDE;
    fig[0] = wl;
    fig[1] = 10000.0 * K;
    fig[4] = gmax;
    // The reciprocal of peak gain times K, using K without the factor applied to figure 1. A peak
    // of 4 and K = 0.5 give 0.5. If either is 0 the figure is 0 instead of a division by zero.
    fig[5] = gmax != 0.0 && K != 0.0 ? 1.0 / gmax / K : 0.0;
    return 0;
}

}  // namespace plantfit

extern "C" int32_t m_chara(double* num, double* den, double T, double tolZeta, double tolOmega, double x, int32_t kind,
                           double* out)
{
    return plantfit::guarded(out, [&] {
        // Two header cells and six figures make 8 doubles. The clearing comes before the inputs
        // are read, so out must not overlap num or den.
        plantfit::clearArray(out, 8);
        plantfit::Tf tf;
        plantfit::Figures fig;
        std::int32_t status = plantfit::readTf(num, den, tf);
        // Any nonzero kind treats the polynomials as a sampled model with period T; 0 treats them
        // as continuous.
        if (status == 0)
            status = plantfit::characteristic(tf, T, tolZeta, tolOmega, x, kind != 0, fig);
        if (status != 0)
            return plantfit::errorArray(out, status);
        out[0] = 1.0;
        out[1] = 6.0;
        std::copy(fig.begin(), fig.end(), out + 2);
        return 0;
    });
}
