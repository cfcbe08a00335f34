/*
 * Checks how text typed into the three reference boxes becomes a number in range and a tidy text,
 * and how the spin buttons move it. Box 0 depends on the series, with whole r/min up to 3600 for
 * series 37 and Hz with two decimals up to 400 for the other one, while boxes 1 and 2 hold amperes
 * and percent.
 */
#include "app/trace/TraceScaleLogic.h"

#include <gtest/gtest.h>

namespace {

constexpr int kSpeedSeries = 37;
constexpr int kOtherSeries = 85;

// Text without a number counts as 0 and trailing letters are dropped, so "12.5x" gives 12.5. The
// value must equal the number in the shown text, so that what is used never differs from what the
// user sees.
TEST(TraceScaleLogicTest, EachBoxHasItsUnitRangeAndForm)
{
    struct Case {
        int i;
        int model;
        const char* text;
        const char* shown;
        const char* unit;
    };
    const Case cases[] = {
        {0, kSpeedSeries, "1500", "1500", "r/min"}, {0, kSpeedSeries, "4000", "3600", "r/min"},
        {0, kOtherSeries, "60", "60.00", "Hz"},     {0, kOtherSeries, "400.004", "400.00", "Hz"},
        {1, kSpeedSeries, "5000", "500.00", "A"},   {1, kOtherSeries, "-3", "0.00", "A"},
        {1, kOtherSeries, "8.8", "8.80", "A"},      {2, kSpeedSeries, "150", "150.0", "%"},
        {2, kOtherSeries, "abc", "0.0", "%"},       {2, kOtherSeries, "12.5x", "12.5", "%"},
    };
    for (const Case& c : cases) {
        const ShownReference shown = ClampReference(c.i, c.model, QString::fromLatin1(c.text));
        EXPECT_EQ(shown.Text, QString::fromLatin1(c.shown)) << c.i << " " << c.text;
        EXPECT_DOUBLE_EQ(shown.Value, shown.Text.toDouble());
        EXPECT_EQ(TraceReferenceBoxOf(c.i, c.model).Unit, QString::fromLatin1(c.unit));
    }
}

// One step is one unit of the last shown decimal: 1 for r/min, 0.01 for Hz and A. At either end of
// the range the text stays as it is.
TEST(TraceScaleLogicTest, SpinStepsStopAtTheEndsOfTheRange)
{
    EXPECT_EQ(StepReference(2, kSpeedSeries, QStringLiteral("0.0"), false).Text, QStringLiteral("0.0"));
    EXPECT_EQ(StepReference(0, kOtherSeries, QStringLiteral("399.99"), true).Text, QStringLiteral("400.00"));
    EXPECT_EQ(StepReference(0, kOtherSeries, QStringLiteral("400.00"), true).Text, QStringLiteral("400.00"));
    EXPECT_EQ(StepReference(0, kSpeedSeries, QStringLiteral("1500"), true).Text, QStringLiteral("1501"));
    EXPECT_EQ(StepReference(1, kSpeedSeries, QStringLiteral("8.80"), false).Text, QStringLiteral("8.79"));
}

}  // namespace
