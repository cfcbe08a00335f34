/*
 * Checks how FormatByIncrement turns a numeric text into the text shown for a given increment, and
 * how IncrementDecimals picks the number of decimals. A table drives the first function through
 * cutting, special values, unchanged text and invalid input; a plain test covers the second.
 */
#include "app/params/FormatByIncrement.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase {
    float increment;
    const char* text;
    // Exact text, trailing zeros included: "5" with 0.01 becomes "5.00". Negative input moves away
    // from zero: -1.25 / 0.1 is -12.5, the next lower whole number is -13, and the result is
    // "-1.3".
    const char* expected;
};

class FormatByIncrementTest : public ::testing::TestWithParam<FormatCase> {};

// Invalid text must give an empty result even for increments that otherwise return the text
// unchanged, as "abc" with 1.0 shows.
TEST_P(FormatByIncrementTest, ShowsTheValueCutToTheIncrement)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatByIncrement(c.increment, QString::fromUtf8(c.text)), QString::fromUtf8(c.expected))
        << "increment " << c.increment << " text " << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatByIncrementTest,
    ::testing::Values(
        // cut towards minus infinity, never rounded up
        FormatCase{0.1f, "1.25", "1.2"}, FormatCase{0.1f, "-1.25", "-1.3"}, FormatCase{0.1f, "1.99", "1.9"},
        FormatCase{0.1f, "-0.04", "-0.1"}, FormatCase{0.1f, "0", "0.0"}, FormatCase{0.1f, "-0", "0.0"},
        // 15-digit text step: 0.29 x 100 is 28.999999999999996
        FormatCase{0.01f, "0.29", "0.29"}, FormatCase{0.01f, "5", "5.00"}, FormatCase{0.01f, "1.005", "1.00"},
        FormatCase{0.001f, "2", "2.000"}, FormatCase{0.001f, "-2.0005", "-2.001"},
        // special values verbatim for every increment, but not their decimal forms
        FormatCase{0.1f, "9999", "9999"}, FormatCase{0.01f, "8888", "8888"}, FormatCase{1.0f, "9999", "9999"},
        FormatCase{0.1f, "9999.0", "9999.0"}, FormatCase{0.01f, "8888.00", "8888.00"},
        // other increments give the text unchanged
        FormatCase{1.0f, "3.75", "3.75"}, FormatCase{0.5f, "3.75", "3.75"}, FormatCase{10.0f, "12.345", "12.345"},
        FormatCase{-1.0f, "7", "7"},
        // not a number
        FormatCase{0.1f, "", ""}, FormatCase{0.1f, "abc", ""}, FormatCase{1.0f, "abc", ""},
        FormatCase{0.1f, "  ", ""}));

// 0.1f widened to double is about 0.1000000015 and does not equal the double 0.1, so a comparison
// in double precision would miss it.
TEST(IncrementDecimals, ComparesAsSinglePrecision)
{
    EXPECT_EQ(IncrementDecimals(0.1f), 1);
    EXPECT_EQ(IncrementDecimals(static_cast<float>(0.1)), 1);
    EXPECT_EQ(IncrementDecimals(0.01f), 2);
    EXPECT_EQ(IncrementDecimals(0.001f), 3);
    EXPECT_EQ(IncrementDecimals(1.0f), 0);
    // An increment other than 0.1, 0.01 and 0.001 gives 0 here, even though 0.05 has two decimals
    // when written out.
    EXPECT_EQ(IncrementDecimals(0.05f), 0);
}

}  // namespace
