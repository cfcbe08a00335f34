// The record frame: header checks, capacity, zero and error records, the
// in-place normalisation of vectors and polynomials, the version query.
#include "Fixtures.h"
#include "plantfit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace plantfit_test;

namespace {

// One statecheck call: the header pair to read, the status it must return and the three outputs.
// rows and cols are doubles because a record keeps its header in the same cells as its values, so
// fractions, NaN and huge numbers can all turn up there.
struct HeaderCase {
    double rows;
    double cols;
    int32_t status;
    int32_t r, c, kind;  // expected outputs; -7 = left unwritten
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

TEST(Frame, StatecheckReadsHeaders)
{
    // The limit is 32766 values, and a complex record counts twice: -1 x -16383 gives 2 * 16383 =
    // 32766 and passes, -16384 gives 32768 and fails. A capacity failure still writes the outputs,
    // while mixed signs or a zero row count leave them alone. Rows too large for 32 bits, or NaN,
    // come out as 2147483647, so 4294967297 does not wrap round to 1.
    const HeaderCase cases[] = {
        {3, 4, 0, 3, 4, 1},
        {-3, -4, 0, 3, 4, -1},
        {3.9, 4.2, 0, 3, 4, 1},
        {3, -4, 1, -7, -7, -7},
        {3, 0, 1, -7, -7, -7},
        {0, 512, 512, -7, -7, -7},
        {0, 0, 0, -7, -7, -7},
        {1, 32766, 0, 1, 32766, 1},
        {1, 32767, 512, 1, 32767, 1},
        {-1, -16383, 0, 1, 16383, -1},
        {-1, -16384, 512, 1, 16384, -1},
        // Counts whose product wraps in 32 bits must still fail the capacity test.
        {65536, 65536, 512, 65536, 65536, 1},
        {4294967296.0 + 1, 1, 512, 2147483647, 1, 1},
        {kNaN, 5, 512, 2147483647, 5, 1},
        {0, kNaN, 512, -7, -7, -7},
        {1e300, -1e300, 1, -7, -7, -7},
    };
    for (const HeaderCase& c : cases) {
        const double rec[2] = {c.rows, c.cols};
        // Reset for each case, so that -7 afterwards proves this call wrote nothing.
        int32_t r = -7, cols = -7, kind = -7;
        EXPECT_EQ(statecheck(rec, &r, &cols, &kind), c.status) << c.rows << " x " << c.cols;
        EXPECT_EQ(r, c.r);
        EXPECT_EQ(cols, c.c);
        EXPECT_EQ(kind, c.kind);
    }
}

TEST(Frame, ZerosBuildsOrRefuses)
{
    // Two header cells plus 2 * 6 values: enough for the complex 2 x 3 record. The real one fills
    // only the first 8 cells, hence the shorter comparison.
    Record rec = room(14);
    EXPECT_EQ(zeros(rec.data(), 2, 3), 0);
    EXPECT_EQ(Record(rec.begin(), rec.begin() + 8), real(2, 3, {0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(zeros(rec.data(), -2, -3), 0);
    EXPECT_EQ(rec, complexRecord(2, 3, std::vector<double>(6, 0.0), std::vector<double>(6, 0.0)));
    EXPECT_EQ(zeros(rec.data(), 2, -3), 1);
    EXPECT_EQ(rec[0], 0.0);
    EXPECT_EQ(rec[1], 1.0);
    // Zero rows turn the second argument into an error code, which is both stored in the header
    // and returned.
    EXPECT_EQ(zeros(rec.data(), 0, 7), 7);
    EXPECT_EQ(rec[1], 7.0);
    // 200 * 200 = 40000 values exceed the limit of 32766, so the small buffer must not be filled.
    EXPECT_EQ(zeros(rec.data(), 200, 200), 512);
    EXPECT_EQ(zeros(rec.data(), 0, 0), 0);
}

TEST(Frame, ErrorarrayWritesTheCode)
{
    Record rec = room(2);
    EXPECT_EQ(errorarray(rec.data(), 64), 64);
    EXPECT_EQ(rec, Record({0, 64}));
}

TEST(Frame, ErrorRecordTravelsThroughAnOperation)
{
    // An error record is a bare header, zero rows and the code, with no values behind it. add must
    // pass the code on from its first operand without reading further.
    const Record error{0, 512};
    const Record b = real(1, 1, {2});
    Record out = room(3);
    EXPECT_EQ(add(out.data(), error.data(), b.data()), 512);
    EXPECT_EQ(Record(out.begin(), out.begin() + 2), Record({0, 512}));
}

TEST(Frame, PolynomialsAreNormalisedInPlace)
{
    // A column on purpose: the call strips the two leading zeros and also rewrites the header, so
    // the caller's 3 x 1 record ends up as 1 x 1 holding 5.
    Record p = real(3, 1, {0, 0, 5});
    Record x = real(1, 1, {2});
    Record out = room(4);
    EXPECT_EQ(polyval(out.data(), p.data(), x.data()), 0);
    EXPECT_EQ(Record(p.begin(), p.begin() + 3), real(1, 1, {5}));
    // Stripping stops at the last coefficient, so a zero polynomial keeps one zero and never
    // becomes an empty record.
    Record allZero = real(1, 3, {0, 0, 0});
    EXPECT_EQ(polyval(out.data(), allZero.data(), x.data()), 0);
    EXPECT_EQ(Record(allZero.begin(), allZero.begin() + 3), real(1, 1, {0}));
}

TEST(Frame, GetDllVerCopiesAtMostTheMaximumLength)
{
    char texts[7][64];
    std::memset(texts, 0, sizeof texts);
    // The leading 3 is the maximum length, shared by all seven buffers. It cuts "1.00" to "1.0";
    // the buffers were zeroed first, so a terminator follows the three characters in any case.
    DllVerInfo info{3, texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]};
    EXPECT_EQ(GetDllVer(&info), 0);
    EXPECT_STREQ(texts[4], "1.0");
    EXPECT_STREQ(texts[0], "RAV");
    // 63 characters and a terminator just fill a 64-byte buffer.
    info.maxLength = 63;
    EXPECT_EQ(GetDllVer(&info), 0);
    EXPECT_STREQ(texts[0], "RAV Aduvo Zazivudi Dovezaz");
    EXPECT_STREQ(texts[4], "1.00");
    std::memset(texts, 0, sizeof texts);
    info.maxLength = 0;
    // A null text pointer together with length 0 must still return 0.
    info.company = nullptr;
    EXPECT_EQ(GetDllVer(&info), 0);
    EXPECT_STREQ(texts[0], "");
}
