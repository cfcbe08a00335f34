// Split frequency, the two band merges and the model reduction.
#include "Fixtures.h"
#include "plantfit.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace plantfit_test;

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Coefficients of s^2/w^2 + 2 zeta s/w + 1, highest power first, with w in rad/s. The constant
// term 1 makes the gain 1 at s = 0. As a numerator it puts an anti-resonance at w, as a
// denominator a resonance.
std::vector<double> mode(double w, double zeta)
{
    return {1.0 / (w * w), 2.0 * zeta / w, 1.0};
}

// Builds fresh records for each call, so nothing GetHz may do to its inputs can reach another
// test.
double splitHz(const std::vector<double>& numL, const std::vector<double>& denL, const std::vector<double>& numM,
               const std::vector<double>& denM)
{
    Record a = row(numL), b = row(denL), c = row(numM), d = row(denM);
    return GetHz(a.data(), b.data(), c.data(), d.data());
}

// (s + 10)(s + 20) = s^2 + 30s + 200, which is why a numerator of 200 gives unit gain at s = 0.
const std::vector<double> kLag = polyMul({{1.0, 10.0}, {1.0, 20.0}});

struct Pair {
    Record num;
    Record den;
};

}  // namespace

// At 5 Hz, w is 31.4 rad/s, and the two poles of kLag contribute about -72 and -58 degrees, -130
// in total. The condition holds at the first point of the sweep, so the result is 5 itself.
TEST(SplitFrequency, WithoutAntiResonanceSweepsTheMiddleBandFromFiveHertz)
{
    // The phase at 5 Hz is already below -90 degrees.
    EXPECT_NEAR(splitHz({1.0}, {1.0, 1.0}, {200.0}, kLag), 5.0, 1e-12);
}

TEST(SplitFrequency, LowAntiResonanceSweepsTheLowBand)
{
    // The anti-resonance sits at 3 Hz and the resonance at 6 Hz, both lightly damped. The expected
    // 0.6 Hz is a fifth of the anti-resonance frequency; there the low band model has a phase of
    // about -150 degrees.
    const double wz = kTwoPi * 3.0;
    const std::vector<double> numM = mode(wz, 0.02);
    const std::vector<double> denM = polyMul({mode(2 * wz, 0.02), {1.0, 1.0}});
    // 1/(s + 1)^2 is below -90 degrees from 0.2 Hz on: the sweep's first point.
    const double hz = splitHz({1.0}, polyMul({{1, 1}, {1, 1}}), numM, denM);
    EXPECT_NEAR(hz, 0.6, 1e-6);
}

TEST(SplitFrequency, PhaseThatStaysPositiveGivesNone)
{
    // (s + 1)/(s + 100) leads at every positive frequency, since its zero lies below its pole. The
    // return value 0.0 means that no split frequency was found, so callers must test for it before
    // using the result.
    EXPECT_EQ(splitHz({1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.0, 100.0}), 0.0);
}

// At 50 Hz, w is 314 rad/s and the phase is -atan(31.4), about -88 degrees.
TEST(SplitFrequency, PhaseAboveMinusNinetyTakesItsLowestPoint)
{
    // 1/(s + 10): falls towards -90 degrees, never below: the last point.
    EXPECT_NEAR(splitHz({1.0}, {1.0, 1.0}, {10.0}, {1.0, 10.0}), 50.0, 1e-9);
}

TEST(LowMidMerge, GainFollowsTheLowBandUpToFiveHertz)
{
    // Same pole, but the low band has gain 2 and the mid band gain 1 at s = 0. The two candidates
    // are therefore about 6 dB apart, and the check at the split frequency tells clearly which
    // band set the gain. 5.0 still belongs to the low band, 5.5 does not.
    Record numL = row({2000.0}), denL = row({1.0, 1000.0}), numM = row({1000.0}), denM = row({1.0, 1000.0});
    for (const double fs : {5.0, 5.5}) {
        Record num = room(6), den = room(6), wl = room(5), wd = room(5), ml = room(5), md = room(5);
        ASSERT_EQ(adjust_LM(numL.data(), denL.data(), numM.data(), denM.data(), 0.045, 0.15, 0.045, 0.15, fs,
                            num.data(), den.data(), wl.data(), wd.data(), ml.data(), md.data()),
                  0);
        const double ws = kTwoPi * fs;
        const double expected =
            gainDb(fs <= 5.0 ? std::vector<double>{2000.0} : std::vector<double>{1000.0}, {1.0, 1000.0}, ws);
        EXPECT_NEAR(gainDb(realPart(num), realPart(den), ws), expected, 1e-9) << fs;
    }
}

TEST(LowMidMerge, ProductOfTheChosenBandModels)
{
    Record numL = row({1.0}), denL = row({1.0, 1.0}), numM = row({1000.0}), denM = row({1.0, 1000.0});
    Record num = room(6), den = room(6), wl = room(5), wd = room(5), ml = room(5), md = room(5);
    ASSERT_EQ(adjust_LM(numL.data(), denL.data(), numM.data(), denM.data(), 0.045, 0.15, 0.045, 0.15, 4.0, num.data(),
                        den.data(), wl.data(), wd.data(), ml.data(), md.data()),
              0);
    // The last four outputs are the chosen band models. Multiplying them here gives an independent
    // form of the merged model to compare with num and den.
    const std::vector<double> merged = polyMul({realPart(wl), realPart(ml)});
    const std::vector<double> mergedDen = polyMul({realPart(wd), realPart(md)});
    const double ws = kTwoPi * 4.0;
    EXPECT_NEAR(gainDb(realPart(num), realPart(den), ws), gainDb({1.0}, {1.0, 1.0}, ws), 1e-9);
    // The same shape as the product of the chosen band models, rescaled.
    const auto rise = [&](const std::vector<double>& n, const std::vector<double>& d) {
        return gainDb(n, d, 100.0) - gainDb(n, d, ws);
    };
    EXPECT_NEAR(rise(realPart(num), realPart(den)), rise(merged, mergedDen), 1e-9);
}

TEST(HighMerge, EqualCandidatesKeepTheFirstEdge)
{
    // Every edge leaves the high band empty: all candidates are equal.
    Record low = row({1.0}), lowDen = row({1.0, 1.0}), hn = row({1.0}), hd = row({1.0, 1.0});
    Record rn = row({1.0}), rd = row({1.0, 1.0});
    Record num = room(5), den = room(5), wn = room(4), wd = room(4);
    ASSERT_EQ(adjust_LMH(low.data(), lowDen.data(), low.data(), lowDen.data(), hn.data(), hd.data(), rn.data(),
                         rd.data(), 0.045, 0.15, 6.0, num.data(), den.data(), wn.data(), wd.data()),
              0);
    // Cell 1 is the column count, so the denominator must have two coefficients and the chosen
    // numerator one. The high band has added no order to the model.
    EXPECT_EQ(den[1], 2.0);
    EXPECT_EQ(wn[1], 1.0);
    EXPECT_NEAR(gainDb(realPart(num), realPart(den), kTwoPi * 6.0), gainDb({1.0}, {1.0, 1.0}, kTwoPi * 6.0), 1e-9);
}

TEST(Reduction, WellDampedPolesBecomeOneRigidPole)
{
    // The pole pairs have frequencies 10 and 20 rad/s and damping 10/(2*10) = 0.5 and 28/(2*20) =
    // 0.7. Neither is a light resonance, so four poles shrink to one.
    Pair merged{row({1.0, 50.0}), row(polyMul({{1.0, 10.0, 100.0}, {1.0, 28.0, 400.0}}))};
    Record l = row({1.0}), ld = row(kLag), h = row({1.0}), hd = row({1.0, 1.0});
    Record num = room(8), den = room(8);
    ASSERT_EQ(reduce_LM(merged.num.data(), merged.den.data(), l.data(), ld.data(), l.data(), ld.data(), h.data(),
                        hd.data(), num.data(), den.data()),
              0);
    ASSERT_EQ(den[1], 2.0);
    ASSERT_EQ(num[1], 2.0);
    // Records start with two header cells, so cells 2 and 3 hold the coefficients of a first-order
    // polynomial and their ratio is the corner frequency. The pole is at 10 rad/s, and the
    // numerator's corner is 2 pi * 50 = 314.159, not the 50 of the merged input.
    EXPECT_NEAR(den[3] / den[2], 10.0, 1e-9);
    EXPECT_NEAR(num[3] / num[2], 314.1592653589793, 1e-9);
    EXPECT_NEAR(gainDb(realPart(num), realPart(den), kTwoPi * 5.0), gainDb({1.0}, kLag, kTwoPi * 5.0), 1e-9);
}

TEST(Reduction, NearPairsGoAndFarPairsStay)
{
    Record l = row({1.0}), ld = row(kLag), h = row({1.0}), hd = row({1.0, 1.0});
    // A light pole pair at 105 rad/s with damping 0.05, plus a pole at 1. The zeros lie at 100
    // rad/s, so the frequencies stay close in both runs and only the damping ratio changes:
    // 0.1/0.05 = 2 cancels the pair, 0.2/0.05 = 4 keeps it.
    const std::vector<double> den = polyMul({{1.0, 2 * 0.05 * 105, 105.0 * 105.0}, {1.0, 1.0}});
    for (const double zetaZero : {0.1, 0.2}) {
        Pair merged{row({1.0, 2 * zetaZero * 100, 100.0 * 100.0}), row(den)};
        Record num = room(8), out = room(8);
        ASSERT_EQ(reduce_LM(merged.num.data(), merged.den.data(), l.data(), ld.data(), l.data(), ld.data(), h.data(),
                            hd.data(), num.data(), out.data()),
                  0);
        // Near pair: only the rigid pole is left; factor four: the light poles stay.
        EXPECT_EQ(out[1], zetaZero == 0.1 ? 2.0 : 4.0) << zetaZero;
    }
}

TEST(Reduction, RootsInTheRightHalfPlaneAreDropped)
{
    // The zero lies at s = +20. If it survived, s - 20 would bring a coefficient of opposite sign
    // into the numerator, which the loop below looks for.
    Pair merged{row({1.0, -20.0}), row(polyMul({{1.0, 5.0}, {1.0, 40.0}}))};
    Record l = row({1.0}), ld = row(kLag), h = row({1.0}), hd = row({1.0, 1.0});
    Record num = room(6), den = room(6);
    ASSERT_EQ(reduce_LM(merged.num.data(), merged.den.data(), l.data(), ld.data(), l.data(), ld.data(), h.data(),
                        hd.data(), num.data(), den.data()),
              0);
    for (const double c : realPart(num))
        EXPECT_GE(c, 0.0);
}

TEST(Reduction, NoSplitFrequencyLeavesTheOutputsCleared)
{
    Pair merged{row({1.0}), row({1.0, 5.0})};
    // The same lead shape as in the split frequency test that yields 0.0: its phase never goes
    // negative, so the reduction has no frequency to work with and returns 1.
    Record lead = row({1.0, 1.0}), leadDen = row({1.0, 100.0}), h = row({1.0}), hd = row({1.0, 1.0});
    Record num = row({7.0, 7.0}), den = row({7.0, 7.0});
    // A guard cell behind the four-cell record. The expected results show that exactly the first
    // four cells are cleared and the 7 behind them survives.
    num.push_back(7.0);
    den.push_back(7.0);
    EXPECT_EQ(reduce_LM(merged.num.data(), merged.den.data(), lead.data(), leadDen.data(), lead.data(), leadDen.data(),
                        h.data(), hd.data(), num.data(), den.data()),
              1);
    EXPECT_EQ(num, (Record{0, 0, 0, 0, 7}));
    EXPECT_EQ(den, (Record{0, 0, 0, 0, 7}));
}
