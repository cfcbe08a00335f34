// The analyzer steps the machine analyzer calls (mch_anlz1, mch_anlz2,
// mch_anlz3) and the single-call chain mch_anlz. Every failure answers 1.
#include "Chain.h"

#include "Record.h"
#include "plantfit.h"

#include <algorithm>

namespace plantfit {

namespace {

constexpr std::int32_t kFailed = 1;
constexpr double kLowestFigure = 0.6283185307179586;
constexpr double kHighestFigure = 1256.6370614359173;

// Rooms the caller gives the final model and its sampled, corrected form.
std::int64_t finalRoom(const Orders& o)
{
    return std::int64_t{o.high} + o.mid + o.low + 4;
}

bool fitsRoom(const Tf& tf, std::int64_t room)
{
    return static_cast<std::int64_t>(std::max(tf.num.size(), tf.den.size())) + 2 <= room;
}

double withinFigureBand(double w)
{
    return w >= kLowestFigure && w <= kHighestFigure ? w : 0.0;
}

struct Inputs {
    Orders orders{};
    Tolerances zeta{};
    Tolerances omega{};
};

bool readInputs(const std::int32_t* orders, const double* zeta, const double* omega, Inputs& in)
{
    return readOrders(orders, in.orders) && readTolerances(zeta, in.zeta) && readTolerances(omega, in.omega);
}

struct FinalOutputs {
    double* num;
    double* den;
    double* period;
    double* gain;
    double* phase;
    double* omega;
};

void writeFinal(const FinalFigures& f, double T, const FinalOutputs& out)
{
    writeTf(out.num, out.den, f.sampled);
    *out.period = T;
    writeCoeffs(out.gain, f.bode.gain);
    writeCoeffs(out.phase, f.bode.phase);
    writeCoeffs(out.omega, f.bode.omega);
}

// The loop-gain limit 10000 / G / K when both are non-zero.
std::int32_t loopGain(double G, double K, double* out)
{
    if (G == 0.0 || K == 0.0)
        return kFailed;
    *out = 10000.0 / G / K;
    return 0;
}

}  // namespace

}  // namespace plantfit

using plantfit::kFailed;

extern "C" {

int32_t mch_anlz1(const double* t1, const double* s1, const double* t2, const double* s2, const double* t3,
                  const double* s3, const double* tolZeta, const double* tolOmega, double x, const int32_t* orders,
                  int32_t n, double* gmax, double* numL, double* denL, double* numM, double* denM, double* numH,
                  double* denH, double* numLM, double* denLM)
{
    return plantfit::guarded(nullptr, [&] {
        plantfit::Inputs in;
        if (!plantfit::readInputs(orders, tolZeta, tolOmega, in))
            return kFailed;
        const plantfit::Measurements m{{t1, t2, t3}, {s1, s2, s3}};
        plantfit::Identified sampled;
        plantfit::Identified bands;
        if (plantfit::identify(m, in.orders, n, sampled) != 0 ||
            plantfit::continuousBands(sampled, plantfit::kStepPeriods, bands) != 0)
            return kFailed;
        plantfit::writeTf(numL, denL, bands.low);
        plantfit::writeTf(numM, denM, bands.mid);
        plantfit::writeTf(numH, denH, bands.high);
        plantfit::LowMidMerge join;
        double peak = 0.0;
        if (plantfit::joinLowMid(bands, in.zeta, in.omega, join) != 0 ||
            plantfit::highPeak(sampled.high, plantfit::kStepPeriods.high, in.zeta, in.omega, x, peak) != 0)
            return kFailed;
        plantfit::writeTf(numLM, denLM, join.merged);
        *gmax = peak;
        return 0;
    });
}

int32_t mch_anlz2(const double* numL, const double* denL, const double* numM, const double* denM, const double* numH,
                  const double* denH, const double* numLM, const double* denLM, const double* tolZeta,
                  const double* tolOmega, const int32_t* orders, double* numF, double* denF)
{
    return plantfit::guarded(nullptr, [&] {
        plantfit::Inputs in;
        plantfit::Identified bands;
        plantfit::Tf lowMid;
        if (!plantfit::readInputs(orders, tolZeta, tolOmega, in) || plantfit::readTf(numL, denL, bands.low) != 0 ||
            plantfit::readTf(numM, denM, bands.mid) != 0 || plantfit::readTf(numH, denH, bands.high) != 0 ||
            plantfit::readTf(numLM, denLM, lowMid) != 0)
            return kFailed;
        plantfit::Tf final;
        if (plantfit::finalModel(bands, lowMid, final) != 0 ||
            !plantfit::fitsRoom(final, plantfit::finalRoom(in.orders)))
            return kFailed;
        plantfit::writeTf(numF, denF, final);
        return 0;
    });
}

int32_t mch_anlz3(const double* numF, const double* denF, const double* tolZeta, const double* tolOmega, double x,
                  const int32_t* orders, int32_t n, double gmax, double* numD, double* denD, double* T, double* gain,
                  double* phase, double* omega, double* resonance, double* antiResonance, double* inertia,
                  double* loopGain)
{
    return plantfit::guarded(nullptr, [&] {
        plantfit::Inputs in;
        plantfit::Tf final;
        if (!plantfit::readInputs(orders, tolZeta, tolOmega, in) || plantfit::readTf(numF, denF, final) != 0)
            return kFailed;
        plantfit::FinalFigures f;
        if (plantfit::finalFigures(final, in.zeta, in.omega, x, n, plantfit::kStepPeriods, f) != 0 ||
            !plantfit::fitsRoom(f.sampled, plantfit::finalRoom(in.orders) + 1))
            return kFailed;
        plantfit::writeFinal(f, plantfit::kStepPeriods.high, {numD, denD, T, gain, phase, omega});
        *resonance = plantfit::withinFigureBand(f.d[2]);
        *antiResonance = plantfit::withinFigureBand(f.d[3]);
        *inertia = f.d[1];
        return plantfit::loopGain(std::max(gmax, f.d[4]), f.d[1], loopGain);
    });
}

int32_t mch_anlz(const double* t1, const double* s1, const double* t2, const double* s2, const double* t3,
                 const double* s3, const double* tolZeta, const double* tolOmega, double x, const int32_t* orders,
                 int32_t n, double* numD, double* denD, double* T, double* gain, double* phase, double* omega,
                 double* resonance, double* antiResonance, double* inertia, double* loopGain)
{
    return plantfit::guarded(nullptr, [&] {
        const plantfit::Periods& periods = plantfit::kSinglePeriods;
        plantfit::Inputs in;
        if (!plantfit::readInputs(orders, tolZeta, tolOmega, in))
            return kFailed;
        const plantfit::Measurements m{{t1, t2, t3}, {s1, s2, s3}};
        plantfit::Identified sampled;
        plantfit::Identified bands;
        plantfit::LowMidMerge join;
        plantfit::Tf final;
        plantfit::FinalFigures f;
        double peak = 0.0;
        if (plantfit::identify(m, in.orders, n, sampled) != 0 ||
            plantfit::continuousBands(sampled, periods, bands) != 0 ||
            plantfit::joinLowMid(bands, in.zeta, in.omega, join) != 0 ||
            plantfit::highPeak(sampled.high, periods.high, in.zeta, in.omega, x, peak) != 0 ||
            plantfit::finalModel(bands, join.merged, final) != 0 ||
            plantfit::finalFigures(final, in.zeta, in.omega, x, n, periods, f) != 0 ||
            !plantfit::fitsRoom(f.sampled, plantfit::finalRoom(in.orders) + 1))
            return kFailed;
        plantfit::writeFinal(f, periods.high, {numD, denD, T, gain, phase, omega});
        *resonance = f.d[2];
        *antiResonance = f.d[3];
        *inertia = f.d[1];
        return plantfit::loopGain(std::max(peak, f.d[4]), f.d[1], loopGain);
    });
}

}  // extern "C"
