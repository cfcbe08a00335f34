// Copying, joining, slicing and splitting of records.
#include "Fixtures.h"
#include "plantfit.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace plantfit_test;

namespace {

// Values are stored row by row: the rows are 1 2 3 and 4 5 6.
const Record kTwoByThree = real(2, 3, {1, 2, 3, 4, 5, 6});

// run is a plain function pointer, so the lambdas in the table cannot capture. That is why their
// inputs are static or at namespace scope; an ordinary local record would not compile there.
struct SliceCase {
    const char* name;
    int32_t (*run)(double* out);
    Record expected;
    int32_t status;
};

}  // namespace

TEST(Manipulate, CopyAndSign)
{
    const Record c = complexRecord(1, 2, {1, 2}, {3, 4});
    Record out = room(6);
    EXPECT_EQ(copy(out.data(), c.data()), 0);
    EXPECT_EQ(out, c);
    Record header = room(2);
    const Record error{0, 64};
    // copy returns 0 for an error record and hands the header over unchanged. The code 64 travels
    // in the data, not in the status, unlike add, which returns it. Msign behaves the same way
    // below.
    EXPECT_EQ(copy(header.data(), error.data()), 0);
    EXPECT_EQ(header, error);

    const Record values = real(1, 3, {-2, 0, 5});
    Record sign = room(5);
    EXPECT_EQ(Msign(sign.data(), values.data()), 0);
    EXPECT_EQ(sign, real(1, 3, {-1, 0, 1}));
    EXPECT_EQ(Msign(header.data(), error.data()), 0);
    EXPECT_EQ(header, error);
    Record csign = room(6);
    EXPECT_EQ(Msign(csign.data(), c.data()), 0);
    // The signs land in the real block, and the imaginary block becomes zero. The result keeps its
    // complex header, so it still needs all six cells.
    EXPECT_EQ(csign, complexRecord(1, 2, {1, 1}, {0, 0}));
}

TEST(Manipulate, SlicesAndJoins)
{
    static const Record fourByThree = real(4, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    static const Record noRows{0, 3};
    // Zero rows but three columns: apndRow takes this as an empty start to append to, although a
    // header with zero rows elsewhere carries an error code.
    static const Record column = real(2, 1, {1, 2});
    static const Record wide = real(2, 3, {3, 4, 5, 6, 7, 8});
    static const Record diffs = real(2, 4, {1, 2, 4, 7, 0, 1, 3, 6});
    // First and last are 1-based and inclusive. Mdiff subtracts the value lag columns to the left,
    // or the first column where there are not that many: for 1 2 4 7 and lag 2 that gives 1-1,
    // 2-1, 4-1, 7-2 = 0 1 3 5. Failures return 100 but write {0, 0}, so the code is not in the
    // record.
    const SliceCase cases[] = {
        {"apndRow rows 2..3", [](double* o) { return apndRow(o, kTwoByThree.data(), fourByThree.data(), 2, 3); },
         real(4, 3, {1, 2, 3, 4, 5, 6, 4, 5, 6, 7, 8, 9}), 0},
        {"apndRow onto no rows", [](double* o) { return apndRow(o, noRows.data(), fourByThree.data(), 1, 1); },
         real(1, 3, {1, 2, 3}), 0},
        {"apndRow first 0", [](double* o) { return apndRow(o, kTwoByThree.data(), fourByThree.data(), 0, 1); },
         Record{0, 0}, 100},
        {"apndColumn", [](double* o) { return apndColumn(o, column.data(), wide.data(), 2, 3); },
         real(2, 3, {1, 4, 5, 2, 7, 8}), 0},
        {"apndColumn rows differ", [](double* o) { return apndColumn(o, column.data(), fourByThree.data(), 1, 1); },
         Record{0, 0}, 100},
        {"getColumn 3", [](double* o) { return getColumn(o, kTwoByThree.data(), 3, 3); }, real(2, 1, {3, 6}), 0},
        {"getColumn last 4", [](double* o) { return getColumn(o, kTwoByThree.data(), 3, 4); }, Record{0, 0}, 100},
        {"getRow 2", [](double* o) { return getRow(o, kTwoByThree.data(), 2, 2); }, real(1, 3, {4, 5, 6}), 0},
        {"getRow last before first", [](double* o) { return getRow(o, kTwoByThree.data(), 2, 1); }, Record{0, 0}, 100},
        {"Mdiff lag 1", [](double* o) { return Mdiff(o, diffs.data(), 1); }, real(2, 4, {0, 1, 2, 3, 0, 1, 2, 3}), 0},
        {"Mdiff lag 2", [](double* o) { return Mdiff(o, diffs.data(), 2); }, real(2, 4, {0, 1, 3, 5, 0, 1, 3, 5}), 0},
        {"Mdiff lag too long", [](double* o) { return Mdiff(o, diffs.data(), 5); }, Record{0, 0}, 100},
        {"Mdiff of complex",
         [](double* o) {
             const Record c = complexRecord(1, 1, {1}, {1});
             return Mdiff(o, c.data(), 1);
         },
         Record{0, 0}, 100},
    };
    for (const SliceCase& c : cases) {
        // Sized to the expected record, so the comparison covers every cell, and a failing case
        // has room for the header only.
        Record out = room(c.expected.size());
        EXPECT_EQ(c.run(out.data()), c.status) << c.name;
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

TEST(Manipulate, JoinBeyondCapacityIsRefused)
{
    // A 1 x 20000 record fits by itself, but two of them joined either way need 40000 values,
    // above the limit of 32766. The output has two cells, so the refusal must come before any
    // value is written.
    Record big(2 + 20000, 1.0);
    big[0] = 1;
    big[1] = 20000;
    Record out = room(2);
    EXPECT_EQ(apndRow(out.data(), big.data(), big.data(), 1, 1), 100);
    EXPECT_EQ(out, Record({0, 0}));
    EXPECT_EQ(apndColumn(out.data(), big.data(), big.data(), 1, 20000), 100);
}

TEST(Manipulate, Divides)
{
    const Record tf = real(2, 3, {1, 2, 3, 4, 5, 6});
    Record N = room(5);
    Record D = room(5);
    EXPECT_EQ(divide_tf(tf.data(), N.data(), D.data()), 0);
    EXPECT_EQ(N, real(1, 3, {1, 2, 3}));
    EXPECT_EQ(D, real(1, 3, {4, 5, 6}));
    // Stays full of NaN through both refusals. The isnan check below shows that status 4 leaves
    // the first output alone instead of writing an error header there.
    Record untouched = room(5);
    const Record error{0, 64};
    EXPECT_EQ(divide_tf(error.data(), untouched.data(), D.data()), 4);
    const Record oneRow = real(1, 3, {1, 2, 3});
    EXPECT_EQ(divide_tf(oneRow.data(), untouched.data(), D.data()), 4);
    EXPECT_TRUE(std::isnan(untouched[0]));

    // One row goes to each output, so three rows are needed; the two-row tf is refused with 4.
    const Record response = real(3, 2, {1, 2, 3, 4, 5, 6});
    Record A = room(4), B = room(4), C = room(4);
    EXPECT_EQ(divide_freq(response.data(), A.data(), B.data(), C.data()), 0);
    EXPECT_EQ(C, real(1, 2, {5, 6}));
    EXPECT_EQ(divide_freq(tf.data(), A.data(), B.data(), C.data()), 4);

    // Here the values are taken in groups of four along the storage order, not by rows. From 1 2 3
    // 4 | 5 6 7 8, A gets the fourth of each group (4, 8), B the third (3, 7) and C the first (1,
    // 5); the second is not returned.
    const Record groups = real(4, 2, {1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(divide_array(groups.data(), A.data(), B.data(), C.data()), 0);
    EXPECT_EQ(A, real(1, 2, {4, 8}));
    EXPECT_EQ(B, real(1, 2, {3, 7}));
    EXPECT_EQ(C, real(1, 2, {1, 5}));
    EXPECT_EQ(divide_array(tf.data(), A.data(), B.data(), C.data()), 4);
}
