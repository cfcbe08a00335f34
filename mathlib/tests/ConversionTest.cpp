// Tustin conversions, z-to-s mapping, root tables, sorting, pole-zero tables,
// cancellation and the balancing filter.
#include "Fixtures.h"
#include "plantfit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace plantfit_test;

namespace {

using Conversion = int32_t (*)(const double*, const double*, double, double*, double*);

// The discrete polynomial whose roots are e^(sT) for s = re +- j im.
Record pairPolynomial(double re, double im, double T)
{
    // The product of the two conjugate factors is z^2 - 2 r cos(im T) z + r^2. For re = -1, im =
    // 10 and T = 0.01, r is 0.99005 and the coefficients are 1, -1.97021 and 0.98020.
    const double r = std::exp(re * T);
    return real(1, 3, {1.0, -2.0 * r * std::cos(im * T), r * r});
}

}  // namespace

TEST(Conversion, TustinMatchesReference)
{
    struct Case {
        const char* prefix;
        Conversion fn;
        const char* in[2];
        const char* out[2];
    };
    const Case cases[] = {
        {"c2d.first", c2d, {"num", "den"}, {"numd", "dend"}}, {"c2d.second", c2d, {"num", "den"}, {"numd", "dend"}},
        {"c2d.third", c2d, {"num", "den"}, {"numd", "dend"}}, {"c2d.resonant", c2d, {"num", "den"}, {"numd", "dend"}},
        {"d2c.first", d2c, {"numd", "dend"}, {"num", "den"}}, {"d2c.second", d2c, {"numd", "dend"}, {"num", "den"}},
    };
    for (const Case& c : cases) {
        const std::string p = std::string(c.prefix) + ".";
        const std::vector<double>& a = reference(p + c.in[0]);
        const int n = static_cast<int>(a.size());
        const Record num = real(1, n, a);
        const Record den = real(1, n, reference(p + c.in[1]));
        // Two header numbers and n coefficients: the conversion keeps the length of its input.
        Record numOut = room(n + 2);
        Record denOut = room(n + 2);
        ASSERT_EQ(c.fn(num.data(), den.data(), reference(p + "T")[0], numOut.data(), denOut.data()), 0) << p;
        expectNear(realPart(numOut), reference(p + c.out[0]), 1e-11);
        expectNear(realPart(denOut), reference(p + c.out[1]), 1e-11);
    }
}

TEST(Conversion, TustinRoundTripAndEdgeCases)
{
    // 1/(s + 1) is written with a leading 0 because both polynomials need the same length. With s
    // = 20 (z - 1)/(z + 1) for T = 0.1 it becomes (z + 1)/(21 z - 19), and dividing by 21 gives
    // 0.047619 and -0.904762.
    const Record num = real(1, 2, {0, 1});
    const Record den = real(1, 2, {1, 1});
    Record numd = room(4);
    Record dend = room(4);
    ASSERT_EQ(c2d(num.data(), den.data(), 0.1, numd.data(), dend.data()), 0);
    expectNear(realPart(numd), {0.047619047619047616, 0.047619047619047616}, 1e-12);
    expectNear(realPart(dend), {1.0, -0.9047619047619048}, 1e-12);
    Record back = room(4);
    Record backDen = room(4);
    ASSERT_EQ(d2c(numd.data(), dend.data(), 0.1, back.data(), backDen.data()), 0);
    expectNear(realPart(back), {0, 1}, 1e-12);
    expectNear(realPart(backDen), {1, 1}, 1e-12);

    // A transformed leading denominator coefficient of 0 is refused.
    const Record zero = real(1, 2, {0, 0});
    EXPECT_EQ(c2d(num.data(), zero.data(), 0.1, numd.data(), dend.data()), 100);
    EXPECT_EQ(Record(numd.begin(), numd.begin() + 2), Record({0, 100}));
    EXPECT_EQ(Record(dend.begin(), dend.begin() + 2), Record({0, 100}));
    // A pole at s = 2/T = 20 turns the denominator into 20 (z - 1) - 20 (z + 1) = -40. The z term
    // vanishes, so there is nothing to normalise by.
    const Record poleAtTwoOverT = real(1, 2, {1, -20});
    EXPECT_EQ(c2d(num.data(), poleAtTwoOverT.data(), 0.1, numd.data(), dend.data()), 100);
    // The reverse case: z = -1 corresponds to infinite s, and z + 1 becomes (20 + s) + (20 - s) =
    // 40, without an s term.
    const Record discreteZero = real(1, 2, {1, 1});
    EXPECT_EQ(d2c(num.data(), discreteZero.data(), 0.1, numd.data(), dend.data()), 100);
    // Numerator and denominator must have the same length.
    const Record longDen = real(1, 3, {1, 2, 3});
    EXPECT_EQ(c2d(num.data(), longDen.data(), 0.1, numd.data(), dend.data()), 8);
}

TEST(Conversion, ZToS)
{
    // The mapping is ln(z) / T, so -0.5 gives ln 0.5 + j pi. A root at z = 0, whose logarithm is
    // not finite, is expected to come out as 0.
    const Record z = complexRecord(3, 1, {-0.5, 0.5, 0}, {0, 0, 0});
    Record out = room(8);
    ASSERT_EQ(ztos(out.data(), z.data(), 1.0), 0);
    expectNear(realPart(out), {-0.6931471805599453, -0.6931471805599453, 0}, 1e-14);
    expectNear(imagPart(out), {std::numbers::pi, 0, 0}, 1e-14);
    Record untouched = room(8);
    EXPECT_EQ(ztos(untouched.data(), z.data(), 0.0), 100);
    EXPECT_TRUE(std::isnan(untouched[0]));
    // A real record is refused even though its value could be mapped; the roots have to come in
    // the complex layout.
    const Record realZ = real(1, 1, {0.5});
    EXPECT_EQ(ztos(untouched.data(), realZ.data(), 1.0), 100);

    Record s1 = room(8);
    Record s2 = room(8);
    Record w = room(3);
    // With T = 2 the values are half of those above. w receives the magnitudes of the s values as
    // a bare array without a header, so room for three numbers is enough.
    ASSERT_EQ(z2s(s1.data(), s2.data(), w.data(), z.data(), 2.0), 0);
    EXPECT_EQ(s1, s2);
    expectNear(realPart(s1), {-0.34657359027997264, -0.34657359027997264, 0}, 1e-14);
    expectNear(w, {std::hypot(0.34657359027997264, std::numbers::pi / 2), 0.34657359027997264, 0}, 1e-14);
}

TEST(Conversion, RootTables)
{
    Record out = room(6);
    // The root z = 1 maps to s = 0, which makes all four rows of its column 0.
    Record unit = real(1, 2, {1, -1});
    ASSERT_EQ(zfz(out.data(), unit.data(), 0.1, 0), 0);
    EXPECT_EQ(out, real(4, 1, {0, 0, 0, 0}));
    Record constant = real(1, 1, {5});
    EXPECT_EQ(zfz(out.data(), constant.data(), 0.1, 0), 201);
    EXPECT_EQ(zfz(out.data(), unit.data(), 0.1, 3), 111);
    EXPECT_EQ(zfz(out.data(), unit.data(), 0.0, 0), 111);
    // A negative period has a status of its own, distinct from the one for a zero period.
    EXPECT_EQ(zfz(out.data(), unit.data(), -0.1, 0), 202);

    const std::vector<double>& p = reference("zfz.mixed.p");
    Record poly = real(1, static_cast<int>(p.size()), p);
    Record table = room(2 + 4 * 5);
    ASSERT_EQ(zfz(table.data(), poly.data(), reference("zfz.mixed.T")[0], 0), 0);
    const std::vector<double> values = realPart(table);
    // The table has four rows of five roots stored row after row, so the third row (omega) is at
    // 10 to 14 and the fourth (zeta) at 15 to 19.
    expectNear({values.begin() + 10, values.begin() + 15}, reference("zfz.mixed.omega"), 1e-8);
    expectNear({values.begin() + 15, values.end()}, reference("zfz.mixed.zeta"), 1e-8);
}

TEST(Conversion, PzclRemovesClosePairs)
{
    const double T = 0.01;
    struct Case {
        double qRe, qIm;
        int kept;
    };
    // The fixed pair is -1 +- 10j. A partner at -1.2 +- 10.5j is 0.54 away, about 5 % of the
    // magnitude, and cancels; one at -1 +- 11.2j is 1.2 away, about 12 %, and stays.
    for (const Case& c : {Case{-1.2, 10.5, 0}, Case{-1.0, 11.2, 2}}) {
        Record a = pairPolynomial(-1.0, 10.0, T);
        Record b = pairPolynomial(c.qRe, c.qIm, T);
        Record P = room(10);
        Record Q = room(10);
        ASSERT_EQ(pzcl(P.data(), Q.data(), a.data(), b.data(), T), 0);
        // The row count remains 4 even when every pair cancels; an empty result shows in the
        // column count alone.
        EXPECT_EQ(P[0], 4);
        EXPECT_EQ(P[1], c.kept);
        EXPECT_EQ(Q[1], c.kept);
    }
    Record a = pairPolynomial(-1.0, 10.0, T);
    Record bad = real(1, 2, {1, 1});
    Record P = room(10);
    Record Q = room(10);
    EXPECT_EQ(pzcl(P.data(), Q.data(), a.data(), bad.data(), -1.0), 202);
    EXPECT_EQ(pzcl(P.data(), Q.data(), a.data(), bad.data(), T), 0);
    Record constant = real(1, 1, {2});
    EXPECT_EQ(pzcl(P.data(), Q.data(), a.data(), constant.data(), T), 102);
}

TEST(Conversion, SortAndElementTables)
{
    const Record z = complexRecord(3, 1, {1, 0.5, 1}, {1, 0, -1});
    Record sorted = room(8);
    ASSERT_EQ(cf_sort(z.data(), sorted.data()), 0);
    EXPECT_EQ(sorted, complexRecord(3, 1, {0.5, 1, 1}, {0, -1, 1}));
    const Record error{0, 32};
    // An error record is passed on unchanged while the call itself returns 0, so the returned
    // status does not tell whether the input held values.
    ASSERT_EQ(cf_sort(error.data(), sorted.data()), 0);
    EXPECT_EQ(Record(sorted.begin(), sorted.begin() + 2), error);

    Record num = real(1, 2, {1, 1});
    Record den = real(1, 3, {1, 3, 2});
    // Z and P are complex and need two numbers per root besides the header; the frequency and
    // damping tables are real and need one.
    Record Z = room(4), P = room(6), WZ = room(3), WP = room(4), ZZ = room(3), ZP = room(4);
    ASSERT_EQ(tfc_elem(num.data(), den.data(), Z.data(), P.data(), WZ.data(), WP.data(), ZZ.data(), ZP.data()), 0);
    EXPECT_EQ(Z, complexRecord(1, 1, {-1}, {0}));
    expectNear(realPart(P), {-1, -2}, 1e-12);
    EXPECT_EQ(WZ, real(1, 1, {1}));
    expectNear(realPart(WP), {1, 2}, 1e-12);
    EXPECT_EQ(WP[0], 2);
    EXPECT_EQ(WP[1], 1);
    expectNear(realPart(ZP), {1, 1}, 1e-12);

    Record single = real(1, 1, {3});
    ASSERT_EQ(tfc_elem(single.data(), den.data(), Z.data(), P.data(), WZ.data(), WP.data(), ZZ.data(), ZP.data()), 0);
    // A constant numerator has no zeros. The call still returns 0 and the pole tables stay usable;
    // the missing zeros appear as codes in the headers of Z and WZ.
    EXPECT_EQ(Record(Z.begin(), Z.begin() + 2), Record({0, 32}));
    EXPECT_EQ(Record(WZ.begin(), WZ.begin() + 2), Record({0, 1}));

    Record dnum = real(1, 2, {1, 0.5});
    Record dden = real(1, 2, {1, -0.5});
    Record dZ = room(4), dP = room(4), dWZ = room(3), dWP = room(3), dZZ = room(3), dZP = room(3);
    ASSERT_EQ(
        tfd_elem(dnum.data(), dden.data(), 0.1, dZ.data(), dP.data(), dWZ.data(), dWP.data(), dZZ.data(), dZP.data()),
        0);
    EXPECT_EQ(dZ, dP);
    expectNear(realPart(dZ), {std::log(0.5) / 0.1}, 1e-12);
}

TEST(Conversion, EigCancelDropsMatchedPairs)
{
    Record num = real(1, 2, {1, 1});
    // The roots are -1.02 and -5. The first lies 2 % from the zero at -1, so it cancels under the
    // 0.05 setting and is kept under 0.01 further down, where one zero and two poles remain.
    Record den = real(1, 3, {1, 6.02, 5.1});
    Record WZk = room(3), WPk = room(4), Zk = room(4), Pk = room(6);
    ASSERT_EQ(eig_cancel(num.data(), den.data(), 0.3, 0.05, WZk.data(), WPk.data(), Zk.data(), Pk.data()), 0);
    EXPECT_EQ(Record(WZk.begin(), WZk.begin() + 2), Record({0, 0}));
    EXPECT_EQ(Record(Zk.begin(), Zk.begin() + 2), Record({0, 0}));
    EXPECT_EQ(Record(WPk.begin(), WPk.begin() + 3), real(1, 1, {5}));
    EXPECT_EQ(Pk[0], -1);
    EXPECT_EQ(Pk[1], -1);
    EXPECT_NEAR(Pk[2], -5, 1e-12);

    Record wide = real(1, 2, {1, 1});
    ASSERT_EQ(eig_cancel(wide.data(), den.data(), 0.3, 0.01, WZk.data(), WPk.data(), Zk.data(), Pk.data()), 0);
    EXPECT_EQ(WZk[0], 1);
    EXPECT_EQ(WPk[0], 2);
}

TEST(Conversion, Mfilter)
{
    struct Case {
        double w;
        int32_t a, b;
        Record N, D;
        int32_t status;
    };
    // N / D is ((s + w) / w)^(a - b), with the factor on whichever side keeps the power positive.
    // For w = 10, a = 2 and b = 0 that is (s^2 + 20 s + 100) / 100. In the last row a - b is
    // 4294967295, beyond int32_t, and must be refused.
    const Case cases[] = {
        {10, 2, 0, real(1, 3, {1, 20, 100}), real(1, 1, {100}), 0},
        {10, 3, 3, real(1, 1, {1}), real(1, 1, {1}), 0},
        {10, 0, 1, real(1, 1, {10}), real(1, 2, {1, 10}), 0},
        {10, 2147483647, -2147483647 - 1, Record{0, 512}, Record{0, 512}, 512},
    };
    for (const Case& c : cases) {
        // The rooms have exactly the expected size and start as NaN, so an element left unwritten
        // makes the comparison fail.
        Record N = room(c.N.size());
        Record D = room(c.D.size());
        EXPECT_EQ(mfilter(c.w, c.a, c.b, N.data(), D.data()), c.status);
        EXPECT_EQ(N, c.N);
        EXPECT_EQ(D, c.D);
    }
}
