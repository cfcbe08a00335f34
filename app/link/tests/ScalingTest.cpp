/*
 * Checks the conversion between raw integers and the scaled values and texts shown for them, along
 * with the helpers for decimals, capacity codes and unit texts. Raw 65535 and 65520 can stand for
 * the special values 9999 and 8888, and the Specials argument decides which of them are recognised
 * in either direction. A value that cannot be converted returns nothing and leaves its reason in
 * the shared LinkSession, which that test clears before each call.
 */
#include "app/link/Scaling.h"
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/ReferenceData.h"
#include "app/core/Settings.h"
#include "app/link/LinkSession.h"
#include "app/link/ResultCodes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct RawCase {
    std::int32_t raw;
    int decimals;
    Specials specials;
    float value;
    // Written through the QString pointer; a special value has no decimals, so it reads 9999 and
    // not 9999.0.
    const char* text;
};

TEST(ScalingTest, RawToValue)
{
    // 65535 with one decimal is 6553.5 unless specials are on, when it is 9999. 65520 is 8888 only
    // with kBothSpecials; under kOnly9999 it scales as usual, to 655.20.
    const std::vector<RawCase> cases = {
        {1234, 2, kNoSpecials, 12.34f, "12.34"},    {65535, 1, kNoSpecials, 6553.5f, "6553.5"},
        {65535, 1, kBothSpecials, 9999.0f, "9999"}, {65535, 1, kOnly9999, 9999.0f, "9999"},
        {65520, 2, kBothSpecials, 8888.0f, "8888"}, {65520, 2, kOnly9999, 655.2f, "655.20"},
        {-5, 1, kNoSpecials, -0.5f, "-0.5"},        {600, 0, kNoSpecials, 600.0f, "600"},
        {7, 3, kNoSpecials, 0.007f, "0.007"},       {12345, 4, kNoSpecials, 1.2345f, "1.2345"},
    };
    for (const RawCase& c : cases) {
        QString text;
        EXPECT_FLOAT_EQ(RawToValue(c.raw, c.decimals, &text, c.specials), c.value) << c.raw;
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.raw;
    }
}

struct ToRawCase {
    float value;
    int decimals;
    Specials specials;
    std::int32_t raw;
    const char* text;
};

TEST(ScalingTest, ValueToRaw)
{
    // Digits finer than the increment are cut downwards, not rounded: 12.345 becomes 1234, and
    // -1.25 at one decimal is -12.5 and becomes -13. Without specials 9999 is an ordinary value
    // and goes as 99990.
    const std::vector<ToRawCase> cases = {
        {9999.0f, 1, kBothSpecials, 0xFFFF, "9999"},
        {9999.0f, 1, kNoSpecials, 99990, "9999.0"},
        {8888.0f, 2, kBothSpecials, 0xFFF0, "8888"},
        {8888.0f, 0, kOnly9999, 8888, "8888"},
        {0.53f, 2, kNoSpecials, 53, "0.53"},
        {12.345f, 2, kNoSpecials, 1234, "12.34"},
        {-1.25f, 1, kNoSpecials, -13, "-1.3"},
        {5.0f, 4, kNoSpecials, 5, "5.0000"},
        {0.1f, 1, kNoSpecials, 1, "0.1"},
        {60.0f, 2, kNoSpecials, 6000, "60.00"},
        {1.001f, 3, kNoSpecials, 1001, "1.001"},
    };
    for (const ToRawCase& c : cases) {
        QString text;
        const auto raw = ValueToRaw(c.value, c.decimals, &text, c.specials);
        ASSERT_TRUE(raw.has_value()) << c.value;
        EXPECT_EQ(*raw, c.raw) << c.value;
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.value;
    }
}

// Values whose single-precision form lies just below the decimal go as they print,
// at each increment; a value finer than the increment is still cut down to it.
TEST(ScalingTest, ValueGoesAsItPrints)
{
    // 9.9f is stored as about 9.8999996, so scaling by 100 and cutting would give 989; the
    // expected 990 shows that the printed decimal counts. At one decimal 4.35 is still cut to 43,
    // and -4.35 goes down to -44.
    const std::vector<ToRawCase> cases = {
        {9.9f, 2, kNoSpecials, 990, "9.90"},      {0.29f, 2, kNoSpecials, 29, "0.29"},
        {1.15f, 2, kNoSpecials, 115, "1.15"},     {655.35f, 2, kNoSpecials, 65535, "655.35"},
        {4.35f, 2, kNoSpecials, 435, "4.35"},     {9.9f, 1, kNoSpecials, 99, "9.9"},
        {0.29f, 1, kNoSpecials, 2, "0.2"},        {4.35f, 1, kNoSpecials, 43, "4.3"},
        {655.35f, 1, kNoSpecials, 6553, "655.3"}, {1.15f, 1, kNoSpecials, 11, "1.1"},
        {9.9f, 0, kNoSpecials, 9, "9"},           {655.35f, 0, kNoSpecials, 655, "655"},
        {-9.9f, 2, kNoSpecials, -990, "-9.90"},   {-4.35f, 1, kNoSpecials, -44, "-4.4"},
        {0.001f, 3, kNoSpecials, 1, "0.001"},     {8.7f, 1, kNoSpecials, 87, "8.7"},
    };
    for (const ToRawCase& c : cases) {
        QString text;
        const auto raw = ValueToRaw(c.value, c.decimals, &text, c.specials);
        ASSERT_TRUE(raw.has_value()) << c.value;
        EXPECT_EQ(*raw, c.raw) << c.value << " " << c.decimals;
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.value << " " << c.decimals;
    }
}

TEST(ScalingTest, ValueBeyondTheLongRangeCannotBeSent)
{
    LinkSession().LastResult = 0;
    // 3.0e7 with three decimals would be 3.0e10, above the 32-bit limit of 2147483647; 2.0e6
    // further down becomes 2.0e9 and still fits.
    EXPECT_FALSE(ValueToRaw(3.0e7f, 3).has_value());
    EXPECT_EQ(LinkSession().LastResult, kResultNotConvertible);
    LinkSession().LastResult = 0;
    EXPECT_FALSE(ValueToRaw(-3.0e9f, 0).has_value());
    EXPECT_EQ(LinkSession().LastResult, kResultNotConvertible);
    LinkSession().LastResult = 0;
    EXPECT_TRUE(ValueToRaw(2.0e6f, 3).has_value());
    EXPECT_EQ(LinkSession().LastResult, 0u);
}

TEST(ScalingTest, FormatsAndIncrements)
{
    EXPECT_EQ(DecimalFormat(0), QStringLiteral("0"));
    // A negative count of decimals is treated as none.
    EXPECT_EQ(DecimalFormat(-1), QStringLiteral("0"));
    EXPECT_EQ(DecimalFormat(2), QStringLiteral("0.00"));
    EXPECT_EQ(IncrementText(0), QStringLiteral("1"));
    EXPECT_EQ(IncrementText(1), QStringLiteral("0.1"));
    EXPECT_EQ(IncrementText(3), QStringLiteral("0.001"));
    EXPECT_EQ(ValueText(-123, 2), QStringLiteral("-1.23"));
    EXPECT_EQ(DecimalsFromIncrement(QStringLiteral("0.1")), 1);
    EXPECT_EQ(DecimalsFromIncrement(QStringLiteral("0.01")), 2);
    EXPECT_EQ(DecimalsFromIncrement(QStringLiteral("1")), 0);
    EXPECT_EQ(DecimalsFromIncrement(QStringLiteral("0.001")), 3);
    EXPECT_EQ(DecimalsFromIncrement(QStringLiteral("")), 0);
}

TEST(ScalingTest, CapacityCodes)
{
    // Codes 38, 114 and 238 have capacities of their own, 5.5, 3.7 and 7.5; the others here are
    // hundredths, so 1100 is 11.0.
    const std::vector<std::pair<int, float>> cases = {
        {38, 5.5f}, {114, 3.7f}, {238, 7.5f}, {75, 0.75f}, {1100, 11.0f}, {40, 0.4f}, {0, 0.0f},
    };
    for (const auto& [code, kw] : cases) {
        EXPECT_FLOAT_EQ(CapacityKw(code), kw) << code;
    }
}

TEST(ScalingTest, UnitTextsInsideTheTableOnly)
{
    Settings().LanguageBase = kLanguageEnglish;
    BuildConstantTables();
    EXPECT_EQ(UnitText(0), References().UnitTable[0].Text);
    EXPECT_EQ(UnitText(21), References().UnitTable[21].Text);
    // Valid indexes run from 0 to 21; the neighbours on both sides give an empty text instead of
    // reading outside the table.
    EXPECT_TRUE(UnitText(22).isEmpty());
    EXPECT_TRUE(UnitText(-1).isEmpty());
}

}  // namespace
