// The setting-range and read-condition texts of a parameter row, printed and read.
#include "editor/RowTexts.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

using Pairs = std::vector<SettingRange>;

// Takes each pair as minimum then maximum and swaps them, because SettingRange lists Max first:
// {5, -1} becomes Min 5, Max -1.
Pairs P(std::initializer_list<std::pair<float, float>> minMax)
{
    Pairs pairs;
    for (const auto& [min, max] : minMax) {
        pairs.push_back({max, min});
    }
    return pairs;
}

void ExpectPairs(const Pairs& got, const Pairs& want, const QString& text)
{
    // Leaves this helper on a length mismatch, so the loop can't index past the shorter list; the
    // calling test still goes on.
    ASSERT_EQ(got.size(), want.size()) << text.toStdString();
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].Min, want[i].Min) << text.toStdString() << " pair " << i;
        EXPECT_EQ(got[i].Max, want[i].Max) << text.toStdString() << " pair " << i;
    }
}

// A Max above Min prints both ends, and a negative end keeps its sign beside the dash, as in
// -10--5. Max -1 under Min 5 prints the open form 5-, while {9999, 0} and {7, 7} print Min alone.
TEST(RangeTextTest, PrintsEachFormOfPair)
{
    const struct {
        Pairs pairs;
        const char* text;
    } cases[] = {
        {{}, ""},
        {P({{0, 400}}), "0-400"},
        {P({{5, -1}}), "5-"},
        {P({{9999, 0}}), "9999"},
        {P({{7, 7}}), "7"},
        {P({{0, 400}, {8888, 0}, {9999, 0}}), "0-400,8888,9999"},
        {P({{0.1f, 0.5f}}), "0.1-0.5"},
        {P({{-400, 400}}), "-400-400"},
        {P({{-10, -5}}), "-10--5"},
        {P({{1e-05f, 0}}), "1e-05"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RangesToText(c.pairs), QString::fromLatin1(c.text));
    }
}

TEST(RangeTextTest, PrintsWithAPointUnderADecimalCommaLocale)
{
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the string returned here.
    const std::string saved = old ? old : "C";
    // A failed setlocale changes nothing, so the skip has no locale to restore.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no German locale";
    }
    EXPECT_EQ(RangesToText(P({{0.1f, 0.5f}})), QStringLiteral("0.1-0.5"));
    ExpectPairs(ParseRangeText(QStringLiteral("0.5-1.5")), P({{0.5f, 1.5f}}), QStringLiteral("0.5-1.5"));
    std::setlocale(LC_ALL, saved.c_str());
}

// A lone number gets a Max that can't be taken for a range: 7 gets 0, but -7 gets -7, since 0
// would lie above it, and -1 gets -2, since a Max of -1 marks an open end. Empty text yields no
// pairs, yet a lone comma yields two zero pairs, and 1-2-3 keeps only the 3.
TEST(RangeTextTest, ReadsEachForm)
{
    const struct {
        const char* text;
        Pairs pairs;
    } cases[] = {
        {"", {}},
        {"0-400,9999", P({{0, 400}, {9999, 0}})},
        {"5-,7", P({{5, -1}, {7, 0}})},
        {"5-", P({{5, -1}})},
        {"1-2-3", P({{3, 0}})},
        {",", P({{0, 0}, {0, 0}})},
        {" ", P({{0, 0}})},
        {"0,5", P({{0, 0}, {5, 0}})},
        {"A-B", P({{0, 0}})},
        {"-400-400", P({{-400, 400}})},
        {"-10--5", P({{-10, -5}})},
        {"1e-05", P({{1e-05f, 0}})},
        {"-7", P({{-7, -7}})},
        {"-1", P({{-1, -2}})},
        {" - 3 - 4", P({{-3, 4}})},
    };
    for (const auto& c : cases) {
        ExpectPairs(ParseRangeText(QString::fromLatin1(c.text)), c.pairs, QString::fromLatin1(c.text));
    }
}

TEST(RangeTextTest, ARangeWhoseEndsPrintAlikePrintsOneValueThatReadsBackTheSame)
{
    // Floats of this size lie 0.25 apart, so the two ends differ yet both print as 2222222. Texts
    // are compared, not pairs, because the single printed value can't bring back the upper end.
    const QString text = RangesToText(P({{2222222, 2222222.25f}, {0, 400}}));
    EXPECT_EQ(text, QStringLiteral("2222222,0-400"));
    EXPECT_EQ(RangesToText(ParseRangeText(text)), text);
}

TEST(RangeTextTest, PrintedListsReadBackToTheSameMeaning)
{
    for (const Pairs& pairs : {P({{0, 400}, {8888, 0}}), P({{-400, 400}}), P({{-10, -5}, {9999, 0}}),
                               P({{1e-05f, 0.5f}}), P({{-7, -7}}), P({{-1, -2}}), P({{5, -1}}), P({{0.001f, 3600}})}) {
        const QString text = RangesToText(pairs);
        const Pairs back = ParseRangeText(text);
        EXPECT_EQ(RangesToText(back), text);
        ASSERT_EQ(back.size(), pairs.size());
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            EXPECT_EQ(back[i].Min, pairs[i].Min) << text.toStdString();
            // Only whether Max lies above Min is compared, because a single value doesn't carry
            // its exact Max through the text.
            EXPECT_EQ(back[i].Max > back[i].Min, pairs[i].Max > pairs[i].Min) << text.toStdString();
        }
    }
}

std::vector<EditorCond> C(std::initializer_list<EditorCond> conds)
{
    return conds;
}

// The second field is the operator: 0 for =, 1 for /, 2 and 3 for the same signs with a range.
// Range ends are ordered as numbers, so 10-9 becomes 9 to 10. MODE drops the dash and reads 1-3 as
// 13, OP keeps it as text, and in 160=-5 it is a sign. A part that can't be read adds no
// condition.
TEST(CondTextTest, ReadsTheGrammar)
{
    const struct {
        const char* text;
        std::vector<EditorCond> conds;
    } cases[] = {
        {"MODE=1,OP/ABC,160=1-3", C({{"MODE", 0, "1", ""}, {"OP", 1, "ABC", ""}, {"160", 2, "1", "3"}})},
        {"160/1-3", C({{"160", 3, "1", "3"}})},
        {"160=10-9", C({{"160", 2, "9", "10"}})},
        {"160=9-10", C({{"160", 2, "9", "10"}})},
        {"MODE=1,,OP=A", C({{"MODE", 0, "1", ""}, {"OP", 0, "A", ""}})},
        {"mode=1", {}},
        {" MODE=1", {}},
        {"MODE=x", {}},
        {"OP=", {}},
        {"160=1-", {}},
        {"160", {}},
        {" 160=1", C({{"160", 0, "1", ""}})},
        {"MODE=1-3", C({{"MODE", 0, "13", ""}})},
        {"5=1/2", C({{"5", 1, "12", ""}})},
        {"   ", {}},
        {",", {}},
        {"OP=OPT-RS", C({{"OP", 0, "OPT-RS", ""}})},
        {"OP/OPT-A-B,MODE=2", C({{"OP", 1, "OPT-A-B", ""}, {"MODE", 0, "2", ""}})},
        {"160=-5", C({{"160", 0, "-5", ""}})},
        {"160=-10--5", C({{"160", 2, "-10", "-5"}})},
        {"160=1e-3", C({{"160", 0, "1e-3", ""}})},
        {"5/5!-4", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseCondText(QString::fromLatin1(c.text)), c.conds) << c.text;
    }
}

TEST(CondTextTest, PrintsTheGrammar)
{
    EXPECT_EQ(CondsToText({}), QString());
    EXPECT_EQ(CondsToText(C({{"MODE", 0, "1", ""}, {"OP", 1, "ABC", ""}, {"160", 3, "1", "3"}})),
              QStringLiteral("MODE=1,OP/ABC,160/1-3"));
    // Operator 0 has no range, so the second value 3 is left out of the text.
    EXPECT_EQ(CondsToText(C({{"160", 0, "1", "3"}})), QStringLiteral("160=1"));
    EXPECT_EQ(CondsToText(C({{"OP", 0, "OPT-RS", ""}})), QStringLiteral("OP=OPT-RS"));
    for (const char* text : {"OP=OPT-RS", "160=-10--5", "MODE/2,OP=A-B,1=0-9"}) {
        EXPECT_EQ(CondsToText(ParseCondText(QString::fromLatin1(text))), QString::fromLatin1(text));
    }
}

// ReadRangeNumber skips blanks even between digits and stops at the first foreign character, so "
// 1 2.5kW" gives 12.5; 1e99 is held at the largest float instead of infinity. IsNumericText needs
// the whole text to be one number.
TEST(NumberRulesTest, ReadsLeadingNumbersAndWholeNumericTexts)
{
    EXPECT_EQ(ReadRangeNumber(QStringLiteral(" 1 2.5kW")), 12.5f);
    EXPECT_EQ(ReadRangeNumber(QStringLiteral("abc")), 0.0f);
    EXPECT_EQ(ReadRangeNumber(QStringLiteral("1e99")), 3.4028235e38f);
    EXPECT_TRUE(IsNumericText(QStringLiteral(" -1.5e3 ")));
    EXPECT_FALSE(IsNumericText(QStringLiteral("1.2.3")));
    EXPECT_FALSE(IsNumericText(QStringLiteral(" ")));
    EXPECT_FALSE(IsNumericText(QStringLiteral("1,5")));
}

}  // namespace
