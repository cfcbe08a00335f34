// Frequency grids, continuous and sampled frequency responses, margins, and
// the step and impulse responses.
#include "Fixtures.h"
#include "plantfit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace plantfit_test;

namespace {

// A record holds its row count, its column count and then the values row by row, so with 3 columns
// index 1 copies elements 5 to 7. The index counts from zero and is not checked against r[0].
std::vector<double> row(const Record& r, int index)
{
    const auto n = static_cast<std::ptrdiff_t>(r[1]);
    return {r.begin() + 2 + index * n, r.begin() + 2 + (index + 1) * n};
}

}  // namespace

TEST(Response, Logspace)
{
    Record out = room(6);
    // Four points over three decades put the exponents 1 apart, giving 0.1, 1, 10 and 100.
    ASSERT_EQ(logspace(out.data(), -1, 2, 4), 0);
    expectNear(realPart(out), {0.1, 1, 10, 100}, 1e-14);
    // A grid needs at least two points. The refusal also shows in the record, as a row count of 0
    // followed by the code.
    EXPECT_EQ(logspace(out.data(), -1, 2, 1), 64);
    EXPECT_EQ(Record(out.begin(), out.begin() + 2), Record({0, 64}));
    // The buffer was made for four values, so a count this large has to be refused before any grid
    // value is stored.
    EXPECT_EQ(logspace(out.data(), -1, 2, 40000), 512);
}

TEST(Response, BodeOfFirstOrderLag)
{
    Record num = real(1, 1, {1});
    Record den = real(1, 2, {1, 1});
    // Two header elements plus three rows (gain in dB, phase in degrees, frequency) of three
    // points each.
    Record out = room(11);
    ASSERT_EQ(bode(out.data(), num.data(), den.data(), -1, 1, 3), 0);
    // At w = 1 the lag is 1 / (1 + j), whose magnitude 1 / sqrt(2) is -3.01 dB and whose angle is
    // -45 degrees.
    expectNear(row(out, 0), {-0.04321373782642, -3.0102999566398, -20.0432137378264}, 1e-9);
    expectNear(row(out, 1), {-5.710593137499643, -45, -84.28940686250036}, 1e-9);
    expectNear(row(out, 2), {0.1, 1, 10}, 1e-14);
}

TEST(Response, PhaseStartsFromThePrincipalAngleAndUnwrapsOnce)
{
    Record num = real(1, 1, {1});
    // On the imaginary axis 1 / s^3 equals j / w^3, so the principal angle is +90 degrees and not
    // the -270 that three integrators add up to. The angle is constant, so nothing gets unwrapped.
    Record triple = real(1, 4, {1, 0, 0, 0});
    Record out = room(17);
    ASSERT_EQ(bode(out.data(), num.data(), triple.data(), -1, 1, 5), 0);
    expectNear(row(out, 1), {90, 90, 90, 90, 90}, 1e-12);

    // H = z evaluated at z = e^(j w) with T = 1: the principal angles are the
    // grid values, stepping by -162 degrees; each value gets one correction.
    std::vector<double> angles;
    for (double degrees : {0.0, -162.0, 36.0, -126.0, 72.0})
        angles.push_back(degrees * std::numbers::pi / 180);
    Record z = real(1, 2, {1, 0});
    Record one = real(1, 1, {1});
    Record grid = real(1, 5, angles);
    Record response = room(17);
    ASSERT_EQ(dbode2(response.data(), z.data(), one.data(), grid.data(), 5, 1.0), 0);
    // The third angle, 36, lies 198 above -162 and becomes -324. The last, 72, gets a single turn
    // taken off and ends at -288; repeated correction would have carried it on to -648.
    expectNear(row(response, 1), {0, -162, -324, -486, -288}, 1e-9);
}

TEST(Response, BodeMatchesReference)
{
    Record num = real(1, 4, reference("bode.third.num"));
    Record den = real(1, 4, reference("bode.third.den"));
    Record out = room(2 + 3 * 40);
    ASSERT_EQ(bode(out.data(), num.data(), den.data(), -1, 3, 40), 0);
    expectNear(row(out, 0), reference("bode.third.gain"), 1e-9);
    expectNear(row(out, 1), reference("bode.third.phase"), 1e-9);
    expectNear(row(out, 2), reference("bode.third.w"), 1e-12);

    // Feeding the stored frequencies back through bode2 must give the gain that bode found on its
    // own grid.
    Record w = real(1, 40, reference("bode.third.w"));
    Record out2 = room(2 + 3 * 40);
    ASSERT_EQ(bode2(out2.data(), num.data(), den.data(), w.data(), 40), 0);
    expectNear(row(out2, 0), reference("bode.third.gain"), 1e-9);
    // The count has to agree with the 40 columns of w. The two larger counts disagree as well but
    // return their own codes, so the size limits are decided before the columns are compared.
    EXPECT_EQ(bode2(out2.data(), num.data(), den.data(), w.data(), 41), 8);
    EXPECT_EQ(bode2(out2.data(), num.data(), den.data(), w.data(), 40000), 500);
    EXPECT_EQ(bode2(out2.data(), num.data(), den.data(), w.data(), 20000), 498);
    EXPECT_EQ(bode(out2.data(), num.data(), den.data(), -1, 3, 1), 499);
}

TEST(Response, BodeOfAnOrder20ModelOn1000PointsMatchesReference)
{
    // The qualified call is the fixtures' row, which here turns a list of values into a record;
    // the local row goes the other way and reads one row out of a record.
    Record num = plantfit_test::row(reference("bode.order20.num"));
    Record den = plantfit_test::row(reference("bode.order20.den"));
    Record out = room(2 + 3 * 1000);
    ASSERT_EQ(bode(out.data(), num.data(), den.data(), -1, 4, 1000), 0);
    expectNear(row(out, 0), reference("bode.order20.gain"), 1e-12);
    expectNear(row(out, 1), reference("bode.order20.phase"), 1e-12);
    // The same frequencies given as a row give the same response.
    const Record w = plantfit_test::row(row(out, 2));
    Record given = room(2 + 3 * 1000);
    ASSERT_EQ(bode2(given.data(), num.data(), den.data(), w.data(), 1000), 0);
    // The comparison is exact and covers header, gain, phase and frequencies, so both entry points
    // must do the same arithmetic for a given frequency.
    EXPECT_EQ(given, out);
}

TEST(Response, DbodeMatchesReferenceAndLimitsTheGrid)
{
    Record num = real(1, 3, reference("dbode.second.num"));
    Record den = real(1, 3, reference("dbode.second.den"));
    const double T = reference("dbode.second.T")[0];
    Record out = room(2 + 3 * 50);
    ASSERT_EQ(dbode(out.data(), num.data(), den.data(), 0, 5, 50, T), 0);
    expectNear(row(out, 0), reference("dbode.second.gain"), 1e-9);
    expectNear(row(out, 1), reference("dbode.second.phase"), 1e-9);
    expectNear(row(out, 2), reference("dbode.second.w"), 1e-12);
    // The requested grid runs up to 10^5 rad/s, but the last point is held at pi / T, the highest
    // frequency a sampled system can tell apart.
    EXPECT_NEAR(row(out, 2).back(), std::numbers::pi / T, 1e-9);

    Record w = real(1, 50, reference("dbode.second.w"));
    Record out2 = room(2 + 3 * 50);
    ASSERT_EQ(dbode2(out2.data(), num.data(), den.data(), w.data(), 50, T), 0);
    expectNear(row(out2, 1), reference("dbode.second.phase"), 1e-9);

    // A grid that would start above pi / T has no usable part and is refused, unlike one that only
    // ends above it.
    EXPECT_EQ(dbode(out.data(), num.data(), den.data(), 3, 4, 50, T), 2048);
    Record swapped = room(2 + 3 * 50);
    // The exponents are given high end first, yet the grid starts at 10^1, so the ends are put in
    // rising order.
    ASSERT_EQ(dbode(swapped.data(), num.data(), den.data(), 2, 1, 50, T), 0);
    EXPECT_NEAR(row(swapped, 2).front(), 10, 1e-12);
    EXPECT_EQ(dbode(out.data(), num.data(), den.data(), 0, 1, 1, T), 64);
    // A zero denominator makes every division singular, but this is not reported as a failure: the
    // status stays 0.
    Record constant = real(1, 1, {0});
    EXPECT_EQ(dbode(out.data(), num.data(), constant.data(), 0, 1, 5, T), 0);
}

TEST(Response, MarginTakesTheGridPointBeforeACrossing)
{
    Record num = real(1, 3, reference("margin.loop.num"));
    Record den = real(1, 3, reference("margin.loop.den"));
    double PM[2] = {};
    double GM[2] = {};
    const double T = 0.01;
    // The upper exponent is log10(pi / T), about 2.5 for T = 0.01, so the grid ends at the highest
    // usable frequency.
    ASSERT_EQ(margin(PM, GM, num.data(), den.data(), T, -1, std::log10(std::numbers::pi / T), 400), 0);
    expectNear({PM[0], PM[1]}, reference("margin.loop.PM"), 1e-8);
    expectNear({GM[0], GM[1]}, reference("margin.loop.GM"), 1e-8);

    // A constant gain of 0.1 stays at -20 dB with zero phase, so it crosses neither 0 dB nor -180
    // degrees and both margins report their fixed large values.
    Record flat = real(1, 1, {0.1});
    Record one = real(1, 1, {1});
    ASSERT_EQ(margin(PM, GM, flat.data(), one.data(), T, -1, 2, 100), 0);
    EXPECT_EQ(PM[1], 1800000);
    EXPECT_EQ(GM[1], 1000000);
    // A failed response is passed on; the margins keep their starting values.
    EXPECT_EQ(margin(PM, GM, flat.data(), one.data(), T, 3, 4, 100), 2048);
    EXPECT_EQ(PM[0], 0);
    EXPECT_EQ(PM[1], 1800000);
    // The one-point grid gives the same 64 as in logspace and dbode.
    EXPECT_EQ(margin(PM, GM, flat.data(), one.data(), T, -1, 1, 1), 64);
}

TEST(Response, StepAndImpulseMatchReference)
{
    const Record num = real(1, 3, {0.0, 0.1, 0.05});
    // The poles are 0.6 +- 0.3j with magnitude sqrt(0.45), about 0.67, so both responses settle.
    const Record den = real(1, 3, {1.0, -1.2, 0.45});
    for (const char* kind : {"step", "impulse"}) {
        Record y = room(202);
        double e[2] = {};
        // Both functions share one signature, which lets a single body check them against
        // references that differ only in the name prefix.
        const auto fn = std::string(kind) == "step" ? step : impulse;
        ASSERT_EQ(fn(y.data(), &e[0], &e[1], num.data(), den.data(), 0.01, 3.0), 0);
        const std::vector<double>& stored = reference(std::string(kind) + ".second.y");
        expectNear({y.begin(), y.begin() + static_cast<std::ptrdiff_t>(stored.size())}, stored, 1e-12);
        // The samples are followed by a zero, which must come directly after the last stored
        // value.
        EXPECT_EQ(y[stored.size()], 0);
        expectNear({e[0], e[1]}, reference(std::string(kind) + ".second.e"), 1e-10);
    }
}

TEST(Response, StepSamplingAndBounds)
{
    const Record one = real(1, 1, {1});
    Record y = room(202);
    // The errors start at -1 so that the 0 checked below must have been written by step.
    double e1 = -1, e2 = -1;
    // 100 / 0.5 is 200 intervals, which come back as only 100 values, while the 199 intervals of
    // the later call come back as 199. Thinning therefore sets in between these two lengths.
    ASSERT_EQ(step(y.data(), &e1, &e2, one.data(), one.data(), 0.5, 100), 0);
    EXPECT_EQ(e1, 0);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(y[i], 1) << i;
    EXPECT_EQ(y[100], 0);
    ASSERT_EQ(step(y.data(), &e1, &e2, one.data(), one.data(), 0.5, 99.5), 0);
    EXPECT_EQ(y[198], 1);
    EXPECT_EQ(y[199], 0);

    // The pole at z = 2 about doubles the output at each step, so the fourth value is already past
    // the bound. The response is still written and the status 2 marks it, in contrast to the
    // refusals with 100 below.
    const Record unstable = real(1, 2, {1, -2});
    EXPECT_EQ(step(y.data(), &e1, &e2, one.data(), unstable.data(), 0.1, 10), 2);
    EXPECT_GT(std::fabs(y[3]), 10.47197551);

    const Record zeroLead = real(1, 2, {0, 1});
    EXPECT_EQ(step(y.data(), &e1, &e2, one.data(), zeroLead.data(), 0.1, 10), 100);
    EXPECT_EQ(impulse(y.data(), &e1, &e2, one.data(), one.data(), 0.0, 10), 100);
    // The quotient 1e600 overflows a double to infinity and is refused. The next call overflows to
    // minus infinity instead, which counts as no samples: status 0 and the closing zero at the
    // front.
    EXPECT_EQ(impulse(y.data(), &e1, &e2, one.data(), one.data(), 1e-300, 1e300), 100);
    EXPECT_EQ(step(y.data(), &e1, &e2, one.data(), one.data(), 1e-10, -1e300), 0);
    EXPECT_EQ(y[0], 0);
}
