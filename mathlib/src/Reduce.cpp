// Reduction of the merged low/middle model: near-cancelling pole-zero pairs
// and well-damped roots removed, the well-damped poles replaced by one real
// pole, the damping threshold chosen by the fit to the high band (reduce_LM).
#include "Analysis.h"

#include "Record.h"
#include "plantfit.h"

#include <algorithm>
#include <cmath>

namespace plantfit {

namespace {

// A merged transfer function is simplified by trying a series of damping thresholds and keeping
// the candidate whose gain lies closest to that of the high model. reduce_LM reads the four models
// and hands them to reduceLowMid, which finds the roots of the merged one and computes the
// reference response once. For each threshold, reducedModel filters poles and zeros against each
// other and rebuilds both polynomials. The root lists stay unchanged throughout, so each candidate
// starts from the full model and not from the previous reduction.
constexpr double kHighFrom = 110.4466172109701;
constexpr double kHighTo = 441.7864688438804;
constexpr std::int32_t kReferencePoints = 20;
// Starting value for the best error. It doubles as the mark that no candidate was accepted, so a
// candidate needs an error below it to count.
constexpr double kNoError = 1e300;

struct Root {
    double re;
    double im;
    double omega;
    double zeta;
};

std::vector<Root> rootsOf(const RootElements& e)
{
    std::vector<Root> list;
    for (std::size_t k = 0; k < e.omega.size(); ++k)
        list.push_back(Root{e.roots.re[k], e.roots.imag(k), e.omega[k], e.zeta[k]});
    return list;
}

bool sameSign(const Root& a, const Root& b)
{
    // Zero damping counts as positive here.
    return (a.zeta < 0.0) == (b.zeta < 0.0);
}

bool nearPair(const Root& pole, const Root& zero)
{
    return sameSign(pole, zero) && std::fabs(pole.omega / zero.omega - 1.0) <= 0.1 &&
           std::fabs(std::log(pole.zeta / zero.zeta)) < std::log(3.0);
}

// A root goes when a root of the other kind with its damping sign forms a
// near pair with it, or exists at all while its own damping is at least c.
std::vector<bool> removed(const std::vector<Root>& own, const std::vector<Root>& other, double c, bool ownArePoles)
{
    std::vector<bool> marks(own.size(), false);
    for (std::size_t i = 0; i < own.size(); ++i) {
        for (const Root& o : other) {
            if (!sameSign(own[i], o))
                continue;
            // Whichever list is being filtered, the pole goes first into nearPair. A match does
            // not use up the other root, so one zero can remove several poles.
            const bool pair = ownArePoles ? nearPair(own[i], o) : nearPair(o, own[i]);
            if (pair || own[i].zeta >= c) {
                marks[i] = true;
                break;
            }
        }
    }
    return marks;
}

void keep(const std::vector<Root>& roots, const std::vector<bool>& marks, std::vector<double>& re,
          std::vector<double>& im)
{
    for (std::size_t k = 0; k < roots.size(); ++k) {
        // Roots on the imaginary axis or to the right of it are dropped here even when unmarked.
        if (!marks[k] && roots[k].re < 0.0) {
            re.push_back(roots[k].re);
            im.push_back(roots[k].im);
        }
    }
}

// The reduced model of one damping threshold, balanced at 50 Hz.
Tf reducedModel(const std::vector<Root>& zeros, const std::vector<Root>& poles, double c)
{
    std::vector<double> poleRe;
    std::vector<double> poleIm;
    // Only the first well-damped stable pole in list order gives the replacement, placed at minus
    // its omega: with c = 0.4, a pole with omega 5 and zeta 0.6 yields a real pole at -5. It is
    // added before keep appends the surviving poles, so the filter cannot remove it.
    for (const Root& p : poles) {
        if (std::fabs(p.zeta) >= c && p.re < 0.0) {
            poleRe.push_back(-p.omega);
            poleIm.push_back(0.0);
            break;
        }
    }
    keep(poles, removed(poles, zeros, c, true), poleRe, poleIm);
    std::vector<double> zeroRe;
    std::vector<double> zeroIm;
    keep(zeros, removed(zeros, poles, c, false), zeroRe, zeroIm);
    Tf model{polyOfRoots(zeroRe, zeroIm), polyOfRoots(poleRe, poleIm)};
    // The last argument is the excess of poles over zeros, 1 for three poles and two zeros. The
    // casts come before the subtraction so that more zeros than poles give a negative number
    // instead of wrapping around.
    balance(model, kFiftyHz, static_cast<std::int64_t>(poleRe.size()) - static_cast<std::int64_t>(zeroRe.size()));
    return model;
}

}  // namespace

std::int32_t reduceLowMid(const Tf& merged, const Tf& low, const Tf& mid, const Tf& high, Tf& out)
{
    RootElements z;
    RootElements p;
    std::int32_t status = continuousRoots(merged.num, z);
    if (status == 0)
        status = continuousRoots(merged.den, p);
    if (status != 0)
        return status;
    const double fs = splitFrequency(low, mid);
    if (fs == 0.0)
        return 1;
    // Both responses use the same band and point count, so the gains can be compared point by
    // point.
    Bode reference;
    if (status = bodeOf(high, std::log10(kHighFrom), std::log10(kHighTo), kReferencePoints, reference); status != 0)
        return status;
    const std::vector<Root> zeros = rootsOf(z);
    const std::vector<Root> poles = rootsOf(p);
    double best = kNoError;
    for (double c = 0.40; c >= 0.1; c -= 0.02) {
        Tf model = reducedModel(zeros, poles, c);
        Bode r;
        // A threshold whose model has no usable response is skipped and does not end the search.
        if (bodeOf(model, std::log10(kHighFrom), std::log10(kHighTo), kReferencePoints, r) != 0)
            continue;
        const double error = squaredError(reference.gain, r.gain);
        // The error is measured before matchGain runs, and matchGain is reached only by a
        // candidate that improves on the best. If it fails, the earlier best stays in place. On
        // equal errors the higher threshold wins, since it was tried first.
        if (error < best && matchGain(model, gainReference(low, mid, fs), kTwoPi * fs) == 0) {
            best = error;
            out = std::move(model);
        }
    }
    return best < kNoError ? 0 : PLANTFIT_NO_CANDIDATE;
}

}  // namespace plantfit

extern "C" int32_t reduce_LM(double* numLM, double* denLM, double* numL, double* denL, double* numM, double* denM,
                             double* numH, double* denH, double* numOut, double* denOut)
{
    return plantfit::guarded(numOut, [&] {
        plantfit::Tf merged;
        plantfit::Tf low;
        plantfit::Tf mid;
        plantfit::Tf high;
        std::int32_t status = plantfit::readTf(numLM, denLM, merged);
        // The merged model is read first because its sizes limit how much of the outputs is
        // cleared. The other inputs are read after the clearing, so an output sharing memory with
        // one of them would wipe it before it is read.
        const std::size_t room = std::max(merged.num.size(), merged.den.size()) + 3;
        plantfit::clearArray(numOut, room);
        plantfit::clearArray(denOut, room);
        if (status == 0)
            status = plantfit::readTf(numL, denL, low);
        if (status == 0)
            status = plantfit::readTf(numM, denM, mid);
        if (status == 0)
            status = plantfit::readTf(numH, denH, high);
        plantfit::Tf reduced;
        if (status == 0)
            status = plantfit::reduceLowMid(merged, low, mid, high, reduced);
        // Status 1 returns with the outputs as clearArray left them, whereas other failures go
        // through failTf.
        if (status == 1)
            return 1;
        if (status != 0)
            return plantfit::failTf(numOut, denOut, status);
        plantfit::writeTf(numOut, denOut, reduced);
        return 0;
    });
}
