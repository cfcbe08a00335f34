// Characteristic figures of identified models: wl, inertia scale, the
// resonance pair, the peak gain beyond the phase limit, and the static
// tables staying right over repeated calls.
#include "Fixtures.h"
#include "plantfit.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace plantfit_test;

namespace {

constexpr double kPi = 3.141592653589793;

struct Figures {
    int32_t status;
    Record out;
};

Figures chara(const std::vector<double>& num, const std::vector<double>& den, double T, int32_t kind = 0)
{
    Record n = row(num);
    Record d = row(den);
    Figures f{0, room(8)};
    f.status = m_chara(n.data(), d.data(), T, 0.3, 0.05, 10.0, kind, f.out.data());
    return f;
}

// (s^2/w^2 + 2 zeta s/w + 1)
std::vector<double> mode(double w, double zeta)
{
    return {1.0 / (w * w), 2.0 * zeta / w, 1.0};
}

// The rigid-body model itself: anti-resonance 100, resonance 200, wl 5.
const std::vector<double> kNum = mode(100.0, 0.05);
const std::vector<double> kDen = polyMul({mode(200.0, 0.05), {1.0, 5.0}});

}  // namespace

TEST(Chara, FindsTheResonancePairAndUnitInertiaOfItsOwnModel)
{
    const Figures f = chara(kNum, kDen, 0.001);
    ASSERT_EQ(f.status, 0);
    EXPECT_EQ(f.out[0], 1.0);
    EXPECT_EQ(f.out[1], 6.0);
    EXPECT_NEAR(f.out[2], 5.0, 1e-9);
    EXPECT_NEAR(f.out[3], 10000.0, 1e-6);
    EXPECT_NEAR(f.out[4], 200.0, 1e-9);
    EXPECT_NEAR(f.out[5], 100.0, 1e-9);
    EXPECT_GT(f.out[6], 0.0);
    EXPECT_NEAR(f.out[7], 1.0 / f.out[6] / 1.0, 1e-9);
}

TEST(Chara, SampledModelGivesTheSameFigures)
{
    Record n = row(kNum), d = row(kDen), nd = room(6), dd = room(6);
    ASSERT_EQ(c2d(n.data(), row({0, 0, 0, 0}).data(), 0.001, nd.data(), dd.data()), 8);  // lengths differ
    Record padded = row({0.0, kNum[0], kNum[1], kNum[2]});
    ASSERT_EQ(c2d(padded.data(), d.data(), 0.0005, nd.data(), dd.data()), 0);
    Record out = room(8);
    ASSERT_EQ(m_chara(nd.data(), dd.data(), 0.0005, 0.3, 0.05, 10.0, 1, out.data()), 0);
    EXPECT_NEAR(out[2], 5.0, 0.05);
    EXPECT_NEAR(out[3] / 10000.0, 1.0, 0.05);
    EXPECT_NEAR(out[4], 200.0, 2.0);
    EXPECT_NEAR(out[5], 100.0, 1.0);
}

TEST(Chara, NoWellDampedPoleIsAFailure)
{
    const Figures f = chara({1.0}, mode(50.0, 0.1), 0.001);
    EXPECT_EQ(f.status, PLANTFIT_NO_DAMPED_POLE);
    EXPECT_EQ(f.out[0], 0.0);
    EXPECT_EQ(f.out[1], PLANTFIT_NO_DAMPED_POLE);
}

TEST(Chara, NearCancellingPairsGiveNoResonance)
{
    // The pole lies 2 % below the zero with the same damping: no pair; the
    // fit is 1/(s + 5) up to 0.2 pi / T, where the model is that.
    const Figures f = chara(mode(100.0, 0.05), polyMul({mode(98.0, 0.05), {1.0, 5.0}}), 0.01);
    ASSERT_EQ(f.status, 0);
    EXPECT_NEAR(f.out[2], 5.0, 1e-9);
    EXPECT_EQ(f.out[4], 0.0);
    EXPECT_EQ(f.out[5], 0.0);
    EXPECT_NEAR(f.out[3] / 10000.0, 1.0, 0.05);
}

TEST(Chara, PhaseAboveTheLimitTakesTheGainAtTheTopOfTheSweep)
{
    const double T = 0.01;
    const Figures f = chara({1.0}, {1.0, 5.0}, T);
    ASSERT_EQ(f.status, 0);
    EXPECT_NEAR(f.out[6], 1.0 / std::hypot(kPi / T, 5.0), 1e-9);
    EXPECT_NEAR(f.out[7], 1.0 / f.out[6] / (f.out[3] / 10000.0), 1e-6);
}

TEST(Chara, RepeatedCallsDoNotSeeEarlierTables)
{
    const Figures first = chara(kNum, kDen, 0.001);
    const Figures other = chara({1.0}, {1.0, 5.0}, 0.001);
    const Figures again = chara(kNum, kDen, 0.001);
    ASSERT_EQ(other.status, 0);
    EXPECT_EQ(other.out[4], 0.0);
    EXPECT_EQ(other.out[5], 0.0);
    EXPECT_EQ(again.out, first.out);
}

TEST(Chara, BadInputsGiveStatuses)
{
    EXPECT_EQ(chara({1.0}, {1.0, 5.0}, 0.0).status, PLANTFIT_UNUSABLE);
    EXPECT_EQ(chara({1.0}, {1.0, 5.0}, std::nan("")).status, PLANTFIT_UNUSABLE);
    // A zero model has no finite inertia scale.
    EXPECT_EQ(chara({0.0}, {1.0, 5.0}, 0.01).status, PLANTFIT_MAGNITUDE);
    Record error{0, 77};
    Record den = row({1.0, 5.0});
    Record out = room(8);
    EXPECT_EQ(m_chara(error.data(), den.data(), 0.01, 0.3, 0.05, 10.0, 0, out.data()), 77);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[1], 77.0);
}
