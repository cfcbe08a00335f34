// Matrix algebra: sums, products, transpose, inverse, eigenvalues, real product.
#include "Fixtures.h"
#include "plantfit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace plantfit_test;

namespace {

using Binary = int32_t (*)(double*, const double*, const double*);

// The operations under test share the signature output, a, b, so a single loop can drive them all
// through fn.
struct BinaryCase {
    const char* name;
    Binary fn;
    Record a;
    Record b;
    int32_t status;
    Record expected;  // header and values; for failures the error record
};

}  // namespace

TEST(Matrix, BinaryOperationsFollowTheirShapeRules)
{
    const std::vector<double> w{1, 2, 3};
    // A scalar is a 1 x 1 record and combines with any shape shown here. mulr multiplies in
    // reverse order, b times a: the last row 1 1 of b yields 1+4, 2+5, 3+6 = 5 7 9. Shape errors
    // differ too: add and mult return 8 and store it in the header, mulr returns 100 and writes
    // {0, 0}. Complex scalars: (1+2j)(3+4j) = 3-8 + (4+6)j = -5+10j.
    const BinaryCase cases[] = {
        {"scalar plus matrix", add, real(1, 1, {5}), real(2, 2, {1, 2, 3, 4}), 0, real(2, 2, {6, 7, 8, 9})},
        {"matrix minus scalar", sub, real(2, 2, {1, 2, 3, 4}), real(1, 1, {1}), 0, real(2, 2, {0, 1, 2, 3})},
        {"2x3 plus 3x2", add, real(2, 3, {1, 2, 3, 4, 5, 6}), real(3, 2, {1, 2, 3, 4, 5, 6}), 8, {0, 8}},
        {"real minus complex", sub, real(1, 2, {1, 2}), complexRecord(1, 2, {1, 1}, {3, -4}), 0,
         complexRecord(1, 2, {0, 1}, {-3, 4})},
        {"j times row", mult, complexRecord(1, 1, {0}, {1}), real(1, 3, w), 0, complexRecord(1, 3, {0, 0, 0}, w)},
        {"complex scalars", mult, complexRecord(1, 1, {1}, {2}), complexRecord(1, 1, {3}, {4}), 0,
         complexRecord(1, 1, {-5}, {10})},
        {"matrix product", mult, real(2, 2, {1, 2, 3, 4}), real(2, 1, {5, 6}), 0, real(2, 1, {17, 39})},
        {"scalar times matrix", mult, real(1, 1, {2}), real(2, 2, {1, 2, 3, 4}), 0, real(2, 2, {2, 4, 6, 8})},
        {"shapes do not fit", mult, real(2, 2, {1, 2, 3, 4}), real(3, 1, {1, 2, 3}), 8, {0, 8}},
        {"real product B*A", mulr, real(2, 3, {1, 2, 3, 4, 5, 6}), real(3, 2, {1, 0, 0, 1, 1, 1}), 0,
         real(3, 3, {1, 2, 3, 4, 5, 6, 5, 7, 9})},
        {"real product mismatch", mulr, real(2, 3, {1, 2, 3, 4, 5, 6}), real(2, 3, {1, 2, 3, 4, 5, 6}), 100, {0, 0}},
        {"real product scalar", mulr, real(1, 2, {3, 4}), real(1, 1, {2}), 0, real(1, 2, {6, 8})},
        {"real product of complex", mulr, complexRecord(1, 1, {1}, {1}), real(1, 1, {2}), 100, {0, 0}},
    };
    for (const BinaryCase& c : cases) {
        // The buffer has exactly the size of the expected record. In the failing cases that is two
        // cells, so a refused operation has no room to write values.
        Record out = room(c.expected.size());
        EXPECT_EQ(c.fn(out.data(), c.a.data(), c.b.data()), c.status) << c.name;
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

TEST(Matrix, ProductBeyondCapacityIsRefused)
{
    // Header space plus 200 ones, given two shapes by rewriting the first two cells. Both factors
    // are small, but 200 x 1 times 1 x 200 has 40000 values, so the product itself must be checked
    // against the limit.
    const Record column(202, 1.0);
    Record a = column;
    a[0] = 200;
    a[1] = 1;
    Record b = column;
    b[0] = 1;
    b[1] = 200;
    Record out = room(2);
    EXPECT_EQ(mult(out.data(), a.data(), b.data()), 512);
    EXPECT_EQ(out, Record({0, 512}));
}

TEST(Matrix, ComplexProductMatchesReference)
{
    const Record a = complexRecord(3, 4, reference("mult.mixed.A.re"), reference("mult.mixed.A.im"));
    const Record b = real(4, 2, reference("mult.mixed.B"));
    // A 3 x 2 complex result: 2 header cells plus 2 * 6 values. One complex factor is enough to
    // make the result complex, which the negative header below confirms.
    Record out = room(14);
    ASSERT_EQ(mult(out.data(), a.data(), b.data()), 0);
    EXPECT_EQ(out[0], -3);
    EXPECT_EQ(out[1], -2);
    expectNear(realPart(out), reference("mult.mixed.C.re"), 1e-12);
    expectNear(imagPart(out), reference("mult.mixed.C.im"), 1e-12);
}

TEST(Matrix, TransposeKeepsImaginarySigns)
{
    // The imaginary signs alternate so that a conjugating transpose would be caught: the first
    // column -1, 4 must come out as the first row with its signs intact.
    const Record a = complexRecord(2, 3, {1, 2, 3, 4, 5, 6}, {-1, 2, -3, 4, -5, 6});
    Record out = room(14);
    EXPECT_EQ(transpose(out.data(), a.data()), 0);
    EXPECT_EQ(out, complexRecord(3, 2, {1, 4, 2, 5, 3, 6}, {-1, 4, 2, -5, -3, 6}));
}

TEST(Matrix, InverseOfSimpleAndSingularMatrices)
{
    Record out = room(6);
    // The second row is twice the first, so the determinant is 1*4 - 2*2 = 0.
    const Record singular = real(2, 2, {1, 2, 2, 4});
    EXPECT_EQ(inv(out.data(), singular.data()), 16);
    EXPECT_EQ(Record(out.begin(), out.begin() + 2), Record({0, 16}));
    const Record diagonal = real(2, 2, {2, 0, 0, 4});
    EXPECT_EQ(inv(out.data(), diagonal.data()), 0);
    // Exact comparison works because 1/2 and 1/4 have exact binary representations.
    EXPECT_EQ(out, real(2, 2, {0.5, 0, 0, 0.25}));
    const Record wide = real(2, 3, {1, 2, 3, 4, 5, 6});
    // A matrix that is not square gets a status of its own, distinct from the 16 for a singular
    // one.
    EXPECT_EQ(inv(out.data(), wide.data()), 2);
}

TEST(Matrix, InverseMatchesReference)
{
    const Record a = real(6, 6, reference("inv.real.A"));
    Record out = room(38);
    ASSERT_EQ(inv(out.data(), a.data()), 0);
    expectNear(realPart(out), reference("inv.real.X"), 1e-10);
    const Record c = complexRecord(4, 4, reference("inv.complex.A.re"), reference("inv.complex.A.im"));
    Record cout = room(34);
    ASSERT_EQ(inv(cout.data(), c.data()), 0);
    expectNear(realPart(cout), reference("inv.complex.X.re"), 1e-10);
    expectNear(imagPart(cout), reference("inv.complex.X.im"), 1e-10);
}

TEST(Matrix, InverseOf180x180MatchesReference)
{
    // 180 * 180 = 32400 values, close below the limit of 32766, so this is nearly the largest
    // square matrix a real record can hold.
    constexpr int n = 180;
    const Record A = real(n, n, sequence(n * n, 7));
    Record out = room(2 + n * n);
    ASSERT_EQ(inv(out.data(), A.data()), 0);
    EXPECT_EQ(Record(out.begin(), out.begin() + 2), Record({n, n}));
    // The reference keeps selected entries, not the whole inverse. cells holds zero-based
    // positions in the value block, stored as doubles; the 2 added in the loop skips the header.
    const std::vector<double>& cells = reference("inv.n180.cells");
    const std::vector<double>& X = reference("inv.n180.X");
    ASSERT_EQ(cells.size(), X.size());
    // The tolerance is relative to the largest reference entry. A tiny entry of the inverse
    // carries rounding errors on the scale of the large ones, so a tolerance relative to itself
    // would be too strict.
    double largest = 0.0;
    for (const double v : X)
        largest = std::max(largest, std::fabs(v));
    for (std::size_t i = 0; i < cells.size(); ++i)
        EXPECT_NEAR(out[2 + static_cast<std::size_t>(cells[i])], X[i], 1e-12 * largest) << "at " << cells[i];
}

TEST(Matrix, EigenvaluesAsComplexColumn)
{
    // The characteristic polynomial is x^2 + 3x + 2, with roots -1 and -2. The result is a complex
    // column even when all eigenvalues are real, so the header reads -2, -1 and the imaginary
    // block is present and zero.
    const Record a = real(2, 2, {0, 1, -2, -3});
    Record out = room(6);
    ASSERT_EQ(eig(out.data(), a.data()), 0);
    EXPECT_EQ(out[0], -2);
    EXPECT_EQ(out[1], -1);
    // Compared as a set, so the order in which eig returns the values may change without breaking
    // the test.
    expectSameRoots(realPart(out), imagPart(out), {-1, -2}, {0, 0}, 1e-12);
    const Record c = complexRecord(1, 1, {1}, {1});
    EXPECT_EQ(eig(out.data(), c.data()), 256);
    const Record r = real(7, 7, reference("eig.random.A"));
    Record big = room(16);
    ASSERT_EQ(eig(big.data(), r.data()), 0);
    expectSameRoots(realPart(big), imagPart(big), reference("eig.random.values.re"), reference("eig.random.values.im"),
                    1e-10);
}
