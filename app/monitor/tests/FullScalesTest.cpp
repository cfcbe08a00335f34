/*
 * Checks the arithmetic behind a meter's dial: the default full scales worked out from a station's
 * ratings and parameters, the special rule for item 50, and the step from a value and its full
 * scale to a needle index. The functions are called directly with plain inputs, without a board or
 * drive.
 */
#include "app/monitor/FullScales.h"

#include <gtest/gtest.h>

namespace {

FullScaleInputs Inputs(int series, float capacity)
{
    FullScaleInputs in;
    in.Series = series;
    in.RatedCurrent = 10.0f;
    in.VoltageClass = 200;
    in.Capacity = capacity;
    return in;
}

// A capacity of exactly 55 still belongs to the lower column. Above it some entries sit one place
// later: 2.5 x 55 = 137.5 is at 8, but 2.5 x 55.5 = 138.75 is at 9.
TEST(FullScalesTest, Series247TakesItsColumnByCapacity)
{
    const auto at55 = DefaultFullScales(Inputs(247, 55.0f));
    const auto above = DefaultFullScales(Inputs(247, 55.5f));
    EXPECT_EQ(at55[1], 400.0f);
    EXPECT_EQ(at55[2], 20.0f);  // 2 x Ir without Pr.56
    EXPECT_EQ(at55[3], 400.0f);
    EXPECT_EQ(at55[6], 500.0f);
    EXPECT_EQ(at55[8], 137.5f);
    EXPECT_EQ(at55[12], 55.0f);
    EXPECT_EQ(at55[15], 0.0f);
    EXPECT_EQ(above[8], 100.0f);
    EXPECT_EQ(above[9], 138.75f);
    EXPECT_EQ(above[13], 55.5f);
    EXPECT_EQ(above[15], 100.0f);
}

// For series 37 a set Pr.55 fills entries 1 and 4 alike. For series 165, Pr.1 gives entry 1 and
// Pr.56 entry 13.
TEST(FullScalesTest, Series37AndOthersTakeParametersWhenSet)
{
    FullScaleInputs in = Inputs(37, 1.5f);
    in.Pr55 = 120.0f;
    const auto p37 = DefaultFullScales(in);
    EXPECT_EQ(p37[1], 120.0f);
    EXPECT_EQ(p37[4], 120.0f);
    EXPECT_EQ(p37[2], 10.0f);  // Ir, not 2 x Ir
    EXPECT_EQ(p37[11], 10.0f);
    EXPECT_EQ(p37[6], 100.0f);
    EXPECT_EQ(p37[14], 100.0f);
    EXPECT_EQ(p37[15], 1.5f);
    FullScaleInputs other = Inputs(165, 3.7f);
    other.Pr1 = 60.0f;
    other.Pr56 = 8.5f;
    const auto p = DefaultFullScales(other);
    EXPECT_EQ(p[1], 60.0f);
    EXPECT_EQ(p[6], 300.0f);
    EXPECT_EQ(p[7], 500.0f);
    EXPECT_EQ(p[13], 8.5f);
}

TEST(FullScalesTest, Item50FollowsTheUnitItsReadReturned)
{
    int reads = 0;
    // Counts its calls, to prove that Pr.896 is requested only when the unit is empty.
    const auto pr896 = [&](std::optional<float> value) {
        return [&reads, value] {
            ++reads;
            return value;
        };
    };
    EXPECT_EQ(Item50FullScale(QStringLiteral("kW"), 30.0f, 7.0f, pr896(50.0f)), 30.0f);
    EXPECT_EQ(Item50FullScale(QStringLiteral("%"), 30.0f, 7.0f, pr896(50.0f)), 100.0f);
    EXPECT_EQ(Item50FullScale(QStringLiteral("A"), 30.0f, 7.0f, pr896(50.0f)), 7.0f);
    EXPECT_EQ(reads, 0);
    // 30 x 50 / 100 = 15. Without a value the result is 65535, which is also the upper limit: 3000
    // x 9999 / 100 = 299970 is cut to it.
    EXPECT_EQ(Item50FullScale(QString(), 30.0f, 7.0f, pr896(50.0f)), 15.0f);
    EXPECT_EQ(Item50FullScale(QString(), 30.0f, 7.0f, pr896(std::nullopt)), 65535.0f);
    EXPECT_EQ(Item50FullScale(QString(), 3000.0f, 7.0f, pr896(9999.0f)), 65535.0f);
    EXPECT_EQ(reads, 3);
}

TEST(FullScalesTest, NeedleIndexRoundsHalfToEvenAndClamps)
{
    struct Case {
        float value;
        float fullScale;
        int index;
    };
    // The index is the percentage of full scale, kept within 0 to 101. Halves go to the even
    // neighbour, so 100.5 gives 100 and 51.5 gives 52; a full scale of 0 gives 0 instead of a
    // division.
    for (const Case& c : {Case{30.0f, 0.0f, 0}, Case{60.0f, 60.0f, 100}, Case{100.5f, 100.0f, 100},
                          Case{100.6f, 100.0f, 101}, Case{5000.0f, 100.0f, 101}, Case{50.5f, 100.0f, 50},
                          Case{51.5f, 100.0f, 52}, Case{-20.0f, 100.0f, 0}, Case{-0.4f, 100.0f, 0}}) {
        EXPECT_EQ(NeedleIndex(c.value, c.fullScale), c.index) << c.value << " / " << c.fullScale;
    }
}

}  // namespace
