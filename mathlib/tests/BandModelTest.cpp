// Band models: root selection by band, balancing to equal degrees, gain
// match at the band's reference frequency, sign rule, exponent guard.
#include "Fixtures.h"
#include "plantfit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace plantfit_test;

namespace {

// Checks the low, middle and high band reductions of a transfer function on small models whose
// roots are known by hand. build turns coefficient lists into records, runs one of the makers and
// unpacks both results into a Band, so a test reads plain coefficients, highest power first. The
// makers bind band edges in Hz, while roots and gain checks are in rad/s, hence the constants.
constexpr double kFiveHz = 31.41592653589793;
constexpr double kTwoHz = 12.566370614359172;
constexpr double kFiftyHz = 314.1592653589793;

struct Band {
    int32_t status;
    std::vector<double> num;
    std::vector<double> den;
};

using Maker = std::function<int32_t(double*, double*, double*, double*)>;

Band build(const std::vector<double>& num, const std::vector<double>& den, const Maker& make)
{
    Record n = row(num), d = row(den);
    const std::size_t size = std::max(num.size(), den.size()) + 3;
    Record no = room(size), dout = room(size);
    Band b;
    b.status = make(n.data(), d.data(), no.data(), dout.data());
    // A failed call leaves a record of 0 and a status, for which realPart would return an empty
    // list. The status is kept as the sole element instead, so a test can check what was written
    // as well as what was returned.
    b.num = no[0] == 0 ? std::vector<double>{no[1]} : realPart(no);
    b.den = dout[0] == 0 ? std::vector<double>{dout[1]} : realPart(dout);
    return b;
}

Maker low(double f)
{
    return [f](double* n, double* d, double* no, double* dout) { return make_L(n, d, f, 0.045, 0.15, no, dout); };
}

Maker mid(double fLo, double fHi)
{
    return
        [=](double* n, double* d, double* no, double* dout) { return make_M(n, d, fLo, fHi, 0.045, 0.15, no, dout); };
}

Maker high(double f)
{
    return [f](double* n, double* d, double* no, double* dout) { return make_H(n, d, f, 0.0, 0.0, no, dout); };
}

}  // namespace

TEST(BandModels, AllRootsAboveTheLowBandLeaveTheMatchedConstant)
{
    const Band b = build({100.0}, {1.0, 100.0}, low(5.0));
    ASSERT_EQ(b.status, 0);
    ASSERT_EQ(b.num.size(), 1u);
    ASSERT_EQ(b.den, std::vector<double>{1.0});
    // The pole at 100 rad/s lies above 5 Hz (31.4 rad/s), so a constant remains. It equals the
    // gain at 2 Hz, 100/|100 + j12.57| = 0.992, not the static gain of 1.
    EXPECT_NEAR(20.0 * std::log10(b.num[0]), gainDb({100.0}, {1.0, 100.0}, kTwoHz), 1e-9);
}

TEST(BandModels, TwoMorePolesBalanceWithTheSquaredEdgeFactor)
{
    const std::vector<double> den = polyMul({{1.0, 1.0}, {1.0, 2.0}});
    const Band b = build({2.0}, den, low(5.0));
    ASSERT_EQ(b.status, 0);
    ASSERT_EQ(b.num.size(), 3u);
    ASSERT_EQ(b.den.size(), 3u);
    // Two poles and no zero call for a numerator (s + w)^2 with w = 31.4, which expands to the
    // ratios 2w and w^2. The denominator carries w^2 = 987, so the added factors have unit gain at
    // zero frequency.
    expectNear({b.num[1] / b.num[0], b.num[2] / b.num[0]}, {2 * kFiveHz, kFiveHz * kFiveHz}, 1e-12);
    expectNear({b.den[1] / b.den[0], b.den[2] / b.den[0], b.den[0]}, {3.0, 2.0, kFiveHz * kFiveHz}, 1e-9);
    EXPECT_NEAR(gainDb(b.num, b.den, kTwoHz), gainDb({2.0}, den, kTwoHz), 1e-9);
}

TEST(BandModels, NegativeConstantTermsFlipTheSigns)
{
    // Pole at +1: the band denominator s - 1 ends negative and is negated; the
    // numerator's constant term stays non-negative.
    const Band b = build({-3.0}, polyMul({{1.0, -1.0}, {1.0, 200.0}}), low(5.0));
    ASSERT_EQ(b.status, 0);
    EXPECT_GT(b.den.back(), 0.0);
    EXPECT_LT(b.den.front(), 0.0);
    EXPECT_GE(b.num.back(), 0.0);
}

TEST(BandModels, MiddleBandTakesItsLowerEdgeButNotFiftyHertz)
{
    const double lower = 6.283185307179586 * 10.0;
    const Band in = build({1.0}, {1.0, lower}, mid(10.0, 50.0));
    ASSERT_EQ(in.status, 0);
    ASSERT_EQ(in.den.size(), 2u);  // (s + lower) kept, balanced at 50 Hz
    EXPECT_NEAR(in.den[1] / in.den[0], lower, 1e-9);
    EXPECT_NEAR(in.num[1] / in.num[0], kFiftyHz, 1e-9);
    const Band out = build({1.0}, {1.0, kFiftyHz}, mid(10.0, 50.0));
    ASSERT_EQ(out.status, 0);
    EXPECT_EQ(out.den, std::vector<double>{1.0});
    EXPECT_EQ(out.num.size(), 1u);
}

TEST(BandModels, HighBandKeepsRootsFromItsEdgeUp)
{
    // Against an edge of 2 pi 30 = 188.5 rad/s the pole at 1000 stays and the one at 10 goes. The
    // gain is compared at 439.8 rad/s, which is 70 Hz.
    const std::vector<double> den = polyMul({{1.0, 10.0}, {1.0, 1000.0}});
    const Band b = build({1000.0}, den, high(30.0));
    ASSERT_EQ(b.status, 0);
    ASSERT_EQ(b.den.size(), 2u);
    EXPECT_NEAR(b.den[1] / b.den[0], 1000.0, 1e-9);
    EXPECT_NEAR(b.num[1] / b.num[0], 6.283185307179586 * 30.0, 1e-9);
    EXPECT_NEAR(gainDb(b.num, b.den, 439.822971502571), gainDb({1000.0}, den, 439.822971502571), 1e-9);
}

TEST(BandModels, BalancingBeyondTheFactorRecordIsRefused)
{
    // Without zeros, each pole kept needs one balancing factor: five are refused, four give a
    // numerator of degree 4 and so five coefficients.
    const std::vector<double> den = polyMul({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}});
    const Band five = build({1.0}, den, low(5.0));
    EXPECT_EQ(five.status, PLANTFIT_BALANCE_TOO_HIGH);
    EXPECT_EQ(five.num, std::vector<double>{PLANTFIT_BALANCE_TOO_HIGH});
    const Band four = build({1.0}, polyMul({{1, 1}, {1, 2}, {1, 3}, {1, 4}}), low(5.0));
    EXPECT_EQ(four.status, 0);
    EXPECT_EQ(four.num.size(), 5u);
}

TEST(BandModels, BandEdgesMustBePositiveNumbers)
{
    for (const Maker& make : {low(0.0), low(std::nan("")), mid(-1.0, 50.0), mid(10.0, INFINITY), high(-30.0)})
        EXPECT_EQ(build({1.0}, {1.0, 1.0}, make).status, PLANTFIT_UNUSABLE);
}

TEST(BandModels, BadRecordsGiveTheirStatus)
{
    // Dimensions of opposite sign fit neither the real nor the complex layout, and no values
    // follow, so the header alone must cause the refusal.
    Record bad{3, -4};
    Record den = row({1.0, 1.0});
    Record no = room(8), dout = room(8);
    EXPECT_EQ(make_H(bad.data(), den.data(), 30.0, 0, 0, no.data(), dout.data()), 1);
    EXPECT_EQ(no[0], 0.0);
    EXPECT_EQ(dout[1], 1.0);
}
