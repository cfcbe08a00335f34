// Band models: the poles and zeros of one band, balanced to equal degrees and
// matched in gain to the whole model at a reference frequency (make_L,
// make_M, make_H).
#include "Analysis.h"

#include "Record.h"
#include "plantfit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plantfit {

namespace {

// The balancing factors are held in records of 7 doubles: (s + w)^4 at most.
constexpr std::int64_t kMaxBalance = 4;
// This is 4 pi, so 2 Hz in rad/s, the unit of the band edges after they are multiplied by kTwoPi.
// The two references below are 70 pi and 140 pi, so 35 Hz and 70 Hz.
constexpr double kLowReference = 12.566370614359172;
constexpr double kMidReference = 219.9114857512855;
constexpr double kHighReference = 439.822971502571;

// Three parallel vectors: index k names the same root in each, so they must grow together.
// select() also needs omega in ascending order, because it stops at the first value past the upper
// limit.
struct RootList {
    std::vector<double> re;
    std::vector<double> im;
    std::vector<double> omega;

    // Roots with lo <= natural frequency < hi (ascending list: one run).
    [[nodiscard]] RootList select(double lo, double hi) const
    {
        RootList run;
        std::size_t k = 0;
        while (k < omega.size() && omega[k] < lo)
            ++k;
        // Only omega is tested, so the two roots of a conjugate pair, which share one natural
        // frequency, enter or miss the band together and the polynomial stays real.
        for (; k < omega.size() && omega[k] < hi; ++k) {
            run.re.push_back(re[k]);
            run.im.push_back(im[k]);
            run.omega.push_back(omega[k]);
        }
        return run;
    }
    // Counts over the whole list with the same strict comparison as select(): a root exactly at w
    // is not below it, so it belongs to the band that starts there.
    [[nodiscard]] std::int64_t below(double w) const
    {
        std::int64_t count = 0;
        for (const double v : omega)
            count += v < w ? 1 : 0;
        return count;
    }
    [[nodiscard]] Coeffs polynomial() const { return polyOfRoots(re, im); }
};

RootList fromElements(const RootElements& e)
{
    RootList list;
    for (std::size_t k = 0; k < e.omega.size(); ++k) {
        list.re.push_back(e.roots.re[k]);
        // imag() yields 0 when the roots are stored as a real array, whose im vector is empty and
        // must not be indexed.
        list.im.push_back(e.roots.imag(k));
    }
    list.omega = e.omega;
    return list;
}

RootList fromRecords(const std::vector<double>& omega, const std::vector<double>& roots)
{
    RootList list;
    // The count is read from the frequency record because the root record carries it negated, as
    // the mark of complex data. With two roots the records are {2, 1, w1, w2} and {-2, -1, re1,
    // re2, im1, im2}, so the imaginary parts start at 2 + k. A count of 0 gives an empty list.
    const auto k = static_cast<std::size_t>(omega[0]);
    list.omega.assign(omega.begin() + 2, omega.begin() + 2 + static_cast<std::ptrdiff_t>(k));
    list.re.assign(roots.begin() + 2, roots.begin() + 2 + static_cast<std::ptrdiff_t>(k));
    list.im.assign(roots.begin() + 2 + static_cast<std::ptrdiff_t>(k),
                   roots.begin() + 2 + static_cast<std::ptrdiff_t>(2 * k));
    return list;
}

// The zeros and poles left after eig_cancel.
std::int32_t cancelled(const Tf& tf, double tolZeta, double tolOmega, RootList& zeros, RootList& poles)
{
    std::vector<double> num = toRecord(tf.num);
    std::vector<double> den = toRecord(tf.den);
    // A polynomial of n coefficients has at most n - 1 roots, and a complex column of them takes
    // 2(n - 1) + 2 doubles. The larger polynomial sets one size for the four buffers, which is
    // more than the frequency columns need.
    const std::size_t room = 2 * std::max(tf.num.size(), tf.den.size()) + 2;
    std::vector<double> wz(room, 0.0), wp(room, 0.0), z(room, 0.0), p(room, 0.0);
    if (const std::int32_t status =
            eig_cancel(num.data(), den.data(), tolZeta, tolOmega, wz.data(), wp.data(), z.data(), p.data());
        status != 0)
        return status;
    zeros = fromRecords(wz, z);
    poles = fromRecords(wp, p);
    return 0;
}

// The counterpart of cancelled() without any cancellation, used by the high band. The lists are
// filled even when a root search fails, so a caller must look at the status before using them.
std::int32_t allRoots(const Tf& tf, RootList& zeros, RootList& poles)
{
    RootElements z;
    RootElements p;
    std::int32_t status = continuousRoots(tf.num, z);
    if (status == 0)
        status = continuousRoots(tf.den, p);
    zeros = fromElements(z);
    poles = fromElements(p);
    return status;
}

bool usableEdge(double f)
{
    // A NaN, an infinity, zero and negative values are turned away here, before the edge becomes a
    // selection limit and the corner of a balancing factor.
    return std::isfinite(f) && f > 0.0;
}

std::int32_t balanceStep(Tf& tf, double w, std::int64_t d)
{
    // The sign of d tells which side lacks roots, so the limit applies to its magnitude: 4 and -4
    // pass, 5 and -5 are refused before the band is touched.
    if (std::llabs(d) > kMaxBalance)
        return PLANTFIT_BALANCE_TOO_HIGH;
    balance(tf, w, d);
    return 0;
}

// Balancing steps, then the gain match against the whole model.
std::int32_t finishBand(const Tf& whole, Tf band, std::initializer_list<std::pair<double, std::int64_t>> steps,
                        double reference, Tf& out)
{
    // The band is a private copy, so a step that fails halfway leaves out as the caller had it.
    // The gain match has to follow the steps, because each added factor changes the gain at the
    // reference frequency.
    for (const auto& [w, d] : steps)
        if (const std::int32_t status = balanceStep(band, w, d); status != 0)
            return status;
    if (const std::int32_t status = matchGain(band, whole, reference); status != 0)
        return status;
    out = std::move(band);
    return 0;
}

}  // namespace

std::int32_t bandLow(const Tf& tf, double f, double tolZeta, double tolOmega, Tf& out)
{
    if (!usableEdge(f))
        return PLANTFIT_UNUSABLE;
    RootList zeros;
    RootList poles;
    if (const std::int32_t status = cancelled(tf, tolZeta, tolOmega, zeros, poles); status != 0)
        return status;
    // The root frequencies are in rad/s and f is in Hz.
    const double edge = kTwoPi * f;
    // The lower limit 0 is inclusive, so roots at the origin, such as integrators, stay in the low
    // band. A root exactly at the edge is left out here, while bandHigh with the same f takes it
    // in.
    const RootList z = zeros.select(0.0, edge);
    const RootList p = poles.select(0.0, edge);
    // The excess of poles over zeros in the band. Three poles and one zero give d = 2, which asks
    // for two balancing factors at the edge. The sizes are cast to signed first, since d is
    // negative when zeros prevail.
    const auto d = static_cast<std::int64_t>(p.omega.size()) - static_cast<std::int64_t>(z.omega.size());
    return finishBand(tf, Tf{z.polynomial(), p.polynomial()}, {{edge, d}}, kLowReference, out);
}

std::int32_t bandMid(const Tf& tf, double fLo, double fHi, double tolZeta, double tolOmega, Tf& out)
{
    if (!usableEdge(fLo) || !usableEdge(fHi))
        return PLANTFIT_UNUSABLE;
    RootList zeros;
    RootList poles;
    if (const std::int32_t status = cancelled(tf, tolZeta, tolOmega, zeros, poles); status != 0)
        return status;
    const double lower = kTwoPi * fLo;
    // The selection ends at kFiftyHz; fHi only sets the corner of the second balancing step.
    const RootList z = zeros.select(lower, kFiftyHz);
    const RootList p = poles.select(lower, kFiftyHz);
    // The two counts split the balancing between the band ends, and with lower under kFiftyHz
    // their sum is the pole excess inside the band. Take one pole and no zero below the lower
    // edge, and three poles and two zeros in the band: d1 = 0 - 1 = -1 and d2 = 4 - 2 = 2, whose
    // sum 1 equals 3 - 2.
    const std::int64_t d1 = zeros.below(lower) - poles.below(lower);
    const std::int64_t d2 = poles.below(kFiftyHz) - zeros.below(kFiftyHz);
    return finishBand(tf, Tf{z.polynomial(), p.polynomial()}, {{lower, d1}, {kTwoPi * fHi, d2}}, kMidReference, out);
}

std::int32_t bandHigh(const Tf& tf, double f, Tf& out)
{
    if (!usableEdge(f))
        return PLANTFIT_UNUSABLE;
    RootList zeros;
    RootList poles;
    if (const std::int32_t status = allRoots(tf, zeros, poles); status != 0)
        return status;
    const double edge = kTwoPi * f;
    // With INFINITY as the limit the run goes on to the end of the list for finite frequencies.
    const RootList z = zeros.select(edge, INFINITY);
    const RootList p = poles.select(edge, INFINITY);
    const auto d = static_cast<std::int64_t>(p.omega.size()) - static_cast<std::int64_t>(z.omega.size());
    return finishBand(tf, Tf{z.polynomial(), p.polynomial()}, {{edge, d}}, kHighReference, out);
}

}  // namespace plantfit

namespace {

// The shared frame: outputs cleared, inputs read, the band built and written.
template <typename Build>
std::int32_t bandCall(double* num, double* den, double* numOut, double* denOut, Build build)
{
    return plantfit::guarded(numOut, [&] {
        plantfit::Tf tf;
        // The inputs are copied into tf before the outputs are cleared. The order matters for the
        // size as well, since the room to clear follows from the lengths just read: with 5
        // coefficients in the longer polynomial it is 8 doubles, which both outputs must be able
        // to hold.
        std::int32_t status = plantfit::readTf(num, den, tf);
        const std::size_t room = std::max(tf.num.size(), tf.den.size()) + 3;
        plantfit::clearArray(numOut, room);
        plantfit::clearArray(denOut, room);
        plantfit::Tf band;
        if (status == 0)
            status = build(tf, band);
        // A failed read skips the build and ends here too, so both outputs get their error form
        // from one place.
        if (status != 0)
            return plantfit::failTf(numOut, denOut, status);
        plantfit::writeTf(numOut, denOut, band);
        return 0;
    });
}

}  // namespace

extern "C" {

int32_t make_L(double* num, double* den, double f, double tolZeta, double tolOmega, double* numOut, double* denOut)
{
    return bandCall(num, den, numOut, denOut, [&](const plantfit::Tf& tf, plantfit::Tf& band) {
        return plantfit::bandLow(tf, f, tolZeta, tolOmega, band);
    });
}

int32_t make_M(double* num, double* den, double fLo, double fHi, double tolZeta, double tolOmega, double* numOut,
               double* denOut)
{
    return bandCall(num, den, numOut, denOut, [&](const plantfit::Tf& tf, plantfit::Tf& band) {
        return plantfit::bandMid(tf, fLo, fHi, tolZeta, tolOmega, band);
    });
}

// The two unnamed arguments are ignored: the high band is built from the uncancelled roots, so it
// has no use for tolerances.
int32_t make_H(double* num, double* den, double f, double, double, double* numOut, double* denOut)
{
    return bandCall(num, den, numOut, denOut,
                    [&](const plantfit::Tf& tf, plantfit::Tf& band) { return plantfit::bandHigh(tf, f, band); });
}

}  // extern "C"
