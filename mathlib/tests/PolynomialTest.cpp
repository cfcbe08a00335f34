// Polynomial evaluation, ratios, roots and products.
#include "Fixtures.h"
#include "plantfit.h"

#include <gtest/gtest.h>

using namespace plantfit_test;

TEST(Polynomial, PolyvalAtRealAndComplexPoints)
{
    Record p = real(1, 3, {1, 0, -4});
    Record x = real(2, 1, {2, 3});
    Record out = room(4);
    ASSERT_EQ(polyval(out.data(), p.data(), x.data()), 0);
    EXPECT_EQ(out, real(1, 2, {0, 5}));
    // x went in as a 2 x 1 column and is now a 1 x 2 row: the points are normalised in place as
    // well, so a caller cannot count on their old shape after the call.
    EXPECT_EQ(x[0], 1);
    EXPECT_EQ(x[1], 2);

    Record stripped = real(1, 4, {0, 0, 1, 2});
    EXPECT_EQ(polyval(out.data(), stripped.data(), x.data()), 0);
    // Only the first four cells are meaningful now, the new header and the coefficients 1 2. The
    // two cells behind them are left out of the comparison.
    EXPECT_EQ(Record(stripped.begin(), stripped.begin() + 4), real(1, 2, {1, 2}));

    Record line = real(1, 2, {1, 1});
    // The points are j and 2, so s + 1 gives 1+j and 3. One complex point makes the whole result
    // complex, with a zero imaginary part stored for the second.
    Record points = complexRecord(1, 2, {0, 2}, {1, 0});
    Record values = room(6);
    ASSERT_EQ(polyval(values.data(), line.data(), points.data()), 0);
    EXPECT_EQ(values, complexRecord(1, 2, {1, 3}, {1, 0}));
}

TEST(Polynomial, PolyvalMatchesReference)
{
    Record p = real(1, 4, reference("polyval.real.p"));
    Record x = real(1, 5, reference("polyval.real.x"));
    Record out = room(7);
    ASSERT_EQ(polyval(out.data(), p.data(), x.data()), 0);
    expectNear(realPart(out), reference("polyval.real.y"), 1e-13);
    Record xc = complexRecord(1, 4, reference("polyval.complex.x.re"), reference("polyval.complex.x.im"));
    Record outc = room(10);
    ASSERT_EQ(polyval(outc.data(), p.data(), xc.data()), 0);
    expectNear(realPart(outc), reference("polyval.complex.y.re"), 1e-13);
    expectNear(imagPart(outc), reference("polyval.complex.y.im"), 1e-13);
}

TEST(Polynomial, RationalvalGivesZeroAtAZeroDenominator)
{
    // 1/(x + 1) at x = -1 divides by zero and must give 0, not infinity or NaN; at x = 0 it gives
    // 1.
    Record num = real(1, 1, {1});
    Record den = real(1, 2, {1, 1});
    Record x = real(1, 2, {-1, 0});
    Record out = room(4);
    ASSERT_EQ(rationalval(out.data(), num.data(), den.data(), x.data()), 0);
    EXPECT_EQ(out, real(1, 2, {0, 1}));
    // The same rule for complex points: 1/s^2 is set to 0 at s = 0, and at s = j it is 1/(-1) =
    // -1.
    Record jw = complexRecord(1, 2, {0, 0}, {0, 1});
    Record den2 = real(1, 3, {1, 0, 0});
    Record outc = room(6);
    ASSERT_EQ(rationalval(outc.data(), num.data(), den2.data(), jw.data()), 0);
    EXPECT_EQ(outc, complexRecord(1, 2, {0, -1}, {0, 0}));
    // A square block of points is neither a row nor a column and is refused. The code 100 goes
    // into the header here, whereas the slicing functions return 100 with {0, 0}.
    Record matrix = real(2, 2, {1, 2, 3, 4});
    EXPECT_EQ(rationalval(out.data(), num.data(), den.data(), matrix.data()), 100);
    EXPECT_EQ(Record(out.begin(), out.begin() + 2), Record({0, 100}));
}

TEST(Polynomial, RationalvalMatchesReference)
{
    Record num = real(1, 2, reference("rationalval.real.num"));
    Record den = real(1, 3, reference("rationalval.real.den"));
    Record x = real(1, 4, reference("rationalval.real.x"));
    Record out = room(6);
    ASSERT_EQ(rationalval(out.data(), num.data(), den.data(), x.data()), 0);
    expectNear(realPart(out), reference("rationalval.real.y"), 1e-13);
    Record s = complexRecord(1, 3, reference("rationalval.complex.x.re"), reference("rationalval.complex.x.im"));
    Record outc = room(8);
    ASSERT_EQ(rationalval(outc.data(), num.data(), den.data(), s.data()), 0);
    expectNear(realPart(outc), reference("rationalval.complex.y.re"), 1e-13);
    expectNear(imagPart(outc), reference("rationalval.complex.y.im"), 1e-13);
}

TEST(Polynomial, RootsAndTheirFailures)
{
    Record p = real(1, 3, {1, -3, 2});
    // A quadratic has two roots, each with a real and an imaginary part: 2 + 2*2 cells. The later
    // calls on this buffer fail, so it need not grow for them.
    Record out = room(6);
    ASSERT_EQ(roots(out.data(), p.data()), 0);
    expectSameRoots(realPart(out), imagPart(out), {1, 2}, {0, 0}, 1e-12);
    Record constant = real(1, 1, {5});
    EXPECT_EQ(roots(out.data(), constant.data()), 32);
    // Once the leading zeros are stripped only the constant 5 is left, so this must fail just like
    // the plain constant above.
    Record leadingZeros = real(1, 3, {0, 0, 5});
    EXPECT_EQ(roots(out.data(), leadingZeros.data()), 32);
    Record complexPoly = complexRecord(1, 2, {1, 1}, {0, 1});
    EXPECT_EQ(roots(out.data(), complexPoly.data()), 256);
    // 200 coefficients mean 199 roots. Those would need only 398 values, well inside a record, yet
    // the call must return 512: roots has a tighter limit on its input than the record size alone.
    Record huge(2 + 200, 1.0);
    huge[0] = 1;
    huge[1] = 200;
    EXPECT_EQ(roots(out.data(), huge.data()), 512);
}

TEST(Polynomial, RootsMatchReference)
{
    for (const char* name : {"quadratic", "cubic", "pairs", "random8"}) {
        const std::vector<double>& coefficients = reference(std::string("roots.") + name + ".p");
        Record p = real(1, static_cast<int>(coefficients.size()), coefficients);
        // n coefficients give n - 1 roots, stored as a complex column behind the header.
        Record out = room(2 + 2 * (coefficients.size() - 1));
        ASSERT_EQ(roots(out.data(), p.data()), 0) << name;
        expectSameRoots(realPart(out), imagPart(out), reference(std::string("roots.") + name + ".r.re"),
                        reference(std::string("roots.") + name + ".r.im"), 1e-9);
    }
}

TEST(Polynomial, PolyFromRoots)
{
    struct Case {
        Record r;
        Record expected;
    };
    // The pair +j and -j multiplies out to x^2 + 1, and the result is a real record. The error
    // record with code 32, the status roots gives for a constant, counts as having no roots and
    // yields the polynomial 1. A real row of roots works as well as a complex column.
    const Case cases[] = {
        {complexRecord(2, 1, {1, 2}, {0, 0}), real(1, 3, {1, -3, 2})},
        {complexRecord(2, 1, {0, 0}, {1, -1}), real(1, 3, {1, 0, 1})},
        {Record{0, 32}, real(1, 1, {1})},
        {real(1, 2, {1, 2}), real(1, 3, {1, -3, 2})},
    };
    for (const Case& c : cases) {
        Record out = room(c.expected.size());
        // poly takes its input first and its output last, the reverse of polyval and roots. Both
        // are double pointers, so take care not to swap them.
        EXPECT_EQ(poly(c.r.data(), out.data()), 0);
        EXPECT_EQ(out, c.expected);
    }
    const Record r = complexRecord(4, 1, reference("poly.mixed.r.re"), reference("poly.mixed.r.im"));
    Record out = room(7);
    ASSERT_EQ(poly(r.data(), out.data()), 0);
    expectNear(realPart(out), reference("poly.mixed.p"), 1e-13);
}

TEST(Polynomial, ConvAndPolmult)
{
    const Record a = real(1, 2, {1, 2});
    const Record b = real(1, 2, {1, 3});
    // The output already holds a header and old numbers, so a conv that added to them without
    // clearing first would fail here. The middle coefficient is 1*3 + 2*1 = 5.
    Record out = real(1, 3, {1, 1, 9});
    EXPECT_EQ(conv(a.data(), b.data(), out.data()), 0);
    EXPECT_EQ(out, real(1, 3, {1, 5, 6}));
    const Record empty{0, 0};
    Record none = room(2);
    EXPECT_EQ(conv(empty.data(), empty.data(), none.data()), 0);
    // Two empty factors give one row with zero columns, not an error record, and nothing is
    // written behind the header.
    EXPECT_EQ(none, Record({1, 0}));

    const Record ra = real(1, 5, reference("conv.random.a"));
    const Record rb = real(1, 3, reference("conv.random.b"));
    // Lengths 5 and 3 give 5 + 3 - 1 = 7 coefficients, plus the header.
    Record rc = room(9);
    EXPECT_EQ(conv(ra.data(), rb.data(), rc.data()), 0);
    expectNear(realPart(rc), reference("conv.random.c"), 1e-14);

    // polmult works in place: P is a 1 x 2 record followed by one spare cell, because the product
    // with a two-coefficient factor is one coefficient longer. The caller must provide that room.
    Record P = {1, 2, 1, 2, 0};
    const Record F = real(1, 2, {1, 3});
    EXPECT_EQ(polmult(P.data(), F.data(), 2), 0);
    EXPECT_EQ(P, real(1, 3, {1, 5, 6}));
    // The last argument is the coefficient count for F. 2 fits its header; 1 and 9 return 4, and P
    // must keep its earlier product.
    EXPECT_EQ(polmult(P.data(), F.data(), 1), 4);
    EXPECT_EQ(polmult(P.data(), F.data(), 9), 4);
    EXPECT_EQ(P, real(1, 3, {1, 5, 6}));
}
