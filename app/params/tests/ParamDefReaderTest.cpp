/*
 * Hand-written record lines go through ParseModelFile and ReadParamDefRecords, and the tests
 * compare the resulting ParamDef table, or the DefReadError, with literal expectations. Model
 * wraps a line in a section heading, Station supplies the series, option cards and capacity
 * defaults that adjust what is read, and Read joins the two for input that must succeed. Input
 * that must fail calls the reader directly, with a table of its own. The suites cover field order,
 * ranges, conditions, option cards, capacity overrides and errors. NormaliseFactoryText is also
 * tested by itself.
 */
#include "app/params/ParamDefReader.h"
#include "app/core/FileErrors.h"
#include "app/core/ModelFiles.h"
#include "app/core/testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kCodePage = 1252;

// Builds the adjustments for a 7.5 kW, 17.55 A, 400 V station. Callers vary only the series and
// the three option cards, so a different result between two cases comes from one of those.
StationAdjustments Station(int series, std::array<const char*, 3> options = {"xx", "", ""})
{
    StationAdjustments s;
    s.Series = series;
    for (std::size_t i = 0; i < 3; ++i) {
        // Option names are padded with blanks to 16 characters, so "xx" becomes two letters and 14
        // blanks. The reader must therefore cope with trailing blanks when it compares a card
        // name.
        s.OptionNames[i] = QString::fromLatin1(options[i]).leftJustified(16, QLatin1Char(' '));
    }
    // The current has two decimals so that a cut to a 0.1 increment shows up as 17.5, while 0.01
    // keeps 17.55.
    CapacityFacts facts{series, 7.5f, 17.55f, "NA", 400, "VQ-P340"};
    s.Defaults = ComputeCapacityDefaults(facts);
    return s;
}

// The model of a file whose record section is `text`.
ModelFileContents Model(const std::string& text)
{
    ModelFileContents model;
    // Result and refusal text are both dropped here. A text that does not parse shows only in what
    // the reader later makes of the model.
    std::string refusal;
    (void)ParseModelFile("[Paramater]\r\n" + text, kCodePage, model, refusal);
    return model;
}

// Reads `text` into a table of `room` records.
std::vector<ParamDef> Read(const std::string& text, const StationAdjustments& station, std::size_t room = 4)
{
    // The table is sized beforehand and the reader fills it in place. Its size is also the limit:
    // a record beyond the last element is an error, not a reason to grow.
    std::vector<ParamDef> defs(room);
    DefReadError error;
    // A failed read is reported without ending the test, and callers may still index element 0
    // because the table keeps its size.
    EXPECT_TRUE(ReadParamDefRecords(Model(text), station, defs, error)) << error.Description.toStdString();
    return defs;
}

// The comma inside the quotes belongs to the name. Were it taken as a separator, every field after
// it would move by one and the unit check would fail first.
TEST(ParamDefReader, QuotedNameWithCommasAndTheFieldOrder)
{
    const auto defs = Read("0,1,1001,\"Maximum frequency, high\",Hz,0.01,0.1,-1,120.00,3,1,1,0,120\r\n", Station(245));
    const ParamDef& d = defs[0];
    EXPECT_EQ(d.ParamNo, 1);
    EXPECT_EQ(d.HelpId, 1001);
    EXPECT_EQ(d.Name, QStringLiteral("Maximum frequency, high"));
    EXPECT_EQ(d.Unit, QStringLiteral("Hz"));
    EXPECT_EQ(d.Increment[0], 0.01f);
    EXPECT_EQ(d.Increment[1], 0.1f);
    EXPECT_EQ(d.Increment[2], -1.0f);
    // The line says 120.00, and the stored text has lost its trailing zeros.
    EXPECT_EQ(d.FactoryText, QStringLiteral("120"));
    EXPECT_EQ(d.FunctionMask, 3);
    EXPECT_EQ(d.RangeCheck, 1);
    // The line has a range count of 1 but two elements are expected: Ranges holds one element more
    // than the count, and the last stays at 0,0.
    ASSERT_EQ(d.Ranges.size(), 2u);
    EXPECT_EQ(d.Ranges[0].Min, 0.0f);
    EXPECT_EQ(d.Ranges[0].Max, 120.0f);
}

struct RangeCase {
    const char* label;
    const char* line;
    // The count as written in the record, which is one less than the number of elements when it is
    // above zero.
    int rangeCount;
    std::vector<std::pair<float, float>> ranges;  // (min, max) of every element
    int condCount;
};

class RangeAndConditionTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeAndConditionTest, TakesTheFieldsTheCountsCallFor)
{
    const RangeCase& c = GetParam();
    // The record is copied out because the vector returned by Read is a temporary that ends with
    // this statement.
    const ParamDef d = Read(c.line, Station(245))[0];
    EXPECT_EQ(d.RangeCount, c.rangeCount) << c.label;
    // Stops on a wrong size, since the loop below indexes Ranges by the expected count.
    ASSERT_EQ(d.Ranges.size(), c.ranges.size()) << c.label;
    for (std::size_t k = 0; k < c.ranges.size(); ++k) {
        EXPECT_EQ(d.Ranges[k].Min, c.ranges[k].first) << c.label << " range " << k;
        EXPECT_EQ(d.Ranges[k].Max, c.ranges[k].second) << c.label << " range " << k;
    }
    EXPECT_EQ(d.Conditions.size(), static_cast<std::size_t>(c.condCount)) << c.label;
}

// With a range count of 0 the pair is optional, even before a condition: "0,120,MODE,1,2" gives
// the range 0 to 120, while "MODE,1,2" leaves 0,0 and is read as the condition. With counts above
// 0 each range takes two numbers, so "9999,0" fills a whole element as Min 9999 and Max 0.
INSTANTIATE_TEST_SUITE_P(
    Lines, RangeAndConditionTest,
    ::testing::Values(
        RangeCase{"RangeCount 0 with its pair", "0,2,1002,Min,Hz,0.01,-1,-1,0,1,0,0,0,120", 0, {{0, 120}}, 0},
        RangeCase{"RangeCount 0 without a pair", "0,2,1002,Min,Hz,0.01,-1,-1,0,1,0,0", 0, {{0, 0}}, 0},
        RangeCase{"RangeCount 0, pair and a condition",
                  "1,2,1002,Min,Hz,0.01,-1,-1,0,1,0,0,0,120,MODE,1,2",
                  0,
                  {{0, 120}},
                  1},
        RangeCase{"RangeCount 0, no pair, a condition", "1,2,1002,Min,Hz,0.01,-1,-1,0,1,0,0,MODE,1,2", 0, {{0, 0}}, 1},
        RangeCase{"RangeCount 1", "0,9,1009,Current,A,0.01,-1,-1,0,1,0,1,0,500", 1, {{0, 500}, {0, 0}}, 0},
        RangeCase{"RangeCount 2 and the single value 9999",
                  "1,9,1009,Rated current,A,0.01,0.1,-1,0,1,1,2,0,500,9999,0,"
                  "MODE,1,2",
                  2,
                  {{0, 500}, {9999, 0}, {0, 0}},
                  1},
        RangeCase{"RangeCount 3",
                  "0,10,1010,Three,,1,-1,-1,0,1,0,3,0,10,20,30,9999,9999",
                  3,
                  {{0, 10}, {20, 30}, {9999, 9999}, {0, 0}},
                  0},
        RangeCase{"range conditions take four items",
                  "3,11,1011,Cond,,1,-1,-1,0,1,0,1,0,10,MODE,2,0,1,20,3,5,9,"
                  "OP,0,OPT-AX",
                  1,
                  {{0, 10}, {0, 0}},
                  3}));

// Flags decide how many items a condition takes. Here the text splits into MODE,2,0,1 then
// 20,3,5,9 then OP,0,OPT-AX: flags 2 and 3 bring an extra item, flags 0 does not. A wrong length
// for one condition would shift the Kind of the next.
TEST(ParamDefReader, ConditionsWithAndWithoutTheExtraItem)
{
    const ParamDef d = Read("3,11,1011,Cond,,1,-1,-1,0,1,0,1,0,10,MODE,2,0,1,20,3,5,9,OP,0,OPT-AX", Station(245))[0];
    ASSERT_EQ(d.Conditions.size(), 3u);
    EXPECT_EQ(d.Conditions[0].Kind, QStringLiteral("MODE"));
    EXPECT_EQ(d.Conditions[0].Flags, 2);
    EXPECT_EQ(d.Conditions[0].Value, QStringLiteral("0"));
    EXPECT_EQ(d.Conditions[0].Extra, QStringLiteral("1"));
    EXPECT_EQ(d.Conditions[1].Kind, QStringLiteral("20"));
    EXPECT_EQ(d.Conditions[1].Flags, 3);
    EXPECT_EQ(d.Conditions[1].Extra, QStringLiteral("9"));
    EXPECT_EQ(d.Conditions[2].Kind, QStringLiteral("OP"));
    EXPECT_EQ(d.Conditions[2].Flags, 0);
    EXPECT_EQ(d.Conditions[2].Value, QStringLiteral("OPT-AX"));
    EXPECT_TRUE(d.Conditions[2].Extra.isEmpty());
}

struct OptionCase {
    const char* label;
    std::array<const char*, 3> options;
    const char* conditions;
    int mask;
};

class OptionCardTest : public ::testing::TestWithParam<OptionCase> {};

// The mask of 24 survives when an installed card answers to one of the OP conditions, or when the
// record has no OP condition. Otherwise it becomes 0. K3N-A answers to K3N, and P3NX in the third
// slot answers to P3N.
TEST_P(OptionCardTest, ParametersOfAbsentCardsLeaveTheFunctionalList)
{
    const OptionCase& c = GetParam();
    // The leading 2 is the condition count, so each case must supply exactly two conditions of
    // three items.
    const std::string line = std::string("2,300,1300,Card,,1,-1,-1,0,24,0,1,0,9999,") + c.conditions;
    EXPECT_EQ(Read(line, Station(245, c.options))[0].FunctionMask, c.mask) << c.label;
}

// Blanks around OP and P3N in the second case must not prevent the match, but letter case does:
// k3n does not answer to K3N.
INSTANTIATE_TEST_SUITE_P(Cards, OptionCardTest,
                         ::testing::Values(OptionCase{"first card matches", {"K3N-A", "", ""}, "OP,0,K3N,OP,0,P3N", 24},
                                           OptionCase{
                                               "second card matches", {"xx", "", "P3NX"}, "OP,0,K3N, OP ,1, P3N ", 24},
                                           OptionCase{"no card matches", {"OPT-AX1", "xx", ""}, "OP,0,K3N,OP,0,P3N", 0},
                                           OptionCase{"no cards at all", {"", "", ""}, "OP,0,K3N,OP,0,P3N", 0},
                                           OptionCase{"case counts", {"k3n", "", ""}, "OP,0,K3N,OP,0,P3N", 0},
                                           OptionCase{"no OP condition", {"", "", ""}, "MODE,0,1,MODE,1,2", 24}));

struct OverrideCase {
    int series;
    int paramNo;
    // Goes into the first increment field of the record, which decides how far the current for
    // Pr.9 is cut.
    const char* increment;
    const char* expected;
};

// For Pr.9 the current 17.55 is cut to 17.5 at increment 0.1 but stays whole at 0.01 and at 1.
// Series 37 takes Pr.80 and Pr.453 from the capacity and leaves Pr.557 and Pr.893 alone; series
// 247 does the reverse.
class CapacityOverrideTest : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(CapacityOverrideTest, FactoryTextComesFromTheCapacity)
{
    const OverrideCase& c = GetParam();
    // The file's own setting is 123.40, which no capacity default equals, so an expected 123.4
    // means that the parameter was not overridden.
    const std::string line = "0," + std::to_string(c.paramNo) + ",1,P,," + c.increment + ",-1,-1,123.40,0,0,1,0,9999";
    EXPECT_EQ(Read(line, Station(c.series))[0].FactoryText, QLatin1String(c.expected))
        << "series " << c.series << " Pr." << c.paramNo;
}

// Station: 7.5 kW, rated current 17.55 A, type NA, 400 V class.
INSTANTIATE_TEST_SUITE_P(Params, CapacityOverrideTest,
                         ::testing::Values(OverrideCase{37, 0, "0.1", "3"}, OverrideCase{37, 7, "0.1", "15"},
                                           OverrideCase{37, 8, "0.1", "15"}, OverrideCase{37, 9, "0.1", "17.5"},
                                           OverrideCase{37, 9, "0.01", "17.55"}, OverrideCase{37, 9, "1", "17.55"},
                                           OverrideCase{37, 12, "0.1", "4"}, OverrideCase{37, 44, "0.1", "5"},
                                           OverrideCase{37, 56, "0.01", "17.55"}, OverrideCase{37, 80, "0.01", "7.5"},
                                           OverrideCase{37, 453, "0.01", "7.5"}, OverrideCase{37, 557, "0.01", "123.4"},
                                           OverrideCase{37, 893, "0.01", "123.4"},
                                           OverrideCase{247, 80, "0.01", "123.4"},
                                           OverrideCase{247, 453, "0.01", "123.4"},
                                           OverrideCase{247, 557, "0.01", "17.55"},
                                           OverrideCase{247, 893, "0.01", "7.5"}, OverrideCase{247, 0, "0.1", "3"},
                                           OverrideCase{247, 8, "0.1", "10"}, OverrideCase{69, 44, "0.1", ""},
                                           OverrideCase{69, 1, "0.01", "123.4"}));

// The number at the start of the text is kept and the rest dropped, so 12kW gives 12. Text without
// a leading number gives 0, not an error.
TEST(ParamDefReader, FactoryTextIsNormalised)
{
    EXPECT_EQ(NormaliseFactoryText("0.50"), QStringLiteral("0.5"));
    EXPECT_EQ(NormaliseFactoryText("9999"), QStringLiteral("9999"));
    EXPECT_EQ(NormaliseFactoryText("abc"), QStringLiteral("0"));
    EXPECT_EQ(NormaliseFactoryText("12kW"), QStringLiteral("12"));
    EXPECT_EQ(NormaliseFactoryText(""), QStringLiteral("0"));
}

// The blank line uses up no element: the second record lands at index 1 and the third element
// stays as constructed.
TEST(ParamDefReader, BlankLinesAreSkippedAndFewerRecordsLeaveEmptyOnes)
{
    const auto defs = Read("0,1,1,A,,1,-1,-1,0,0,0,1,0,9\r\n\r\n0,2,2,B,,1,-1,-1,0,0,0,1,0,9\r\n", Station(245));
    EXPECT_EQ(defs[0].ParamNo, 1);
    EXPECT_EQ(defs[1].ParamNo, 2);
    EXPECT_TRUE(defs[2].Name.isEmpty());
}

struct ErrorCase {
    const char* label;
    const char* text;
    int errorNumber;
    // Number of leading elements that must be filled after the failure.
    int recordsKept;
};

class ReadErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ReadErrorTest, StopsWithTheRunTimeErrorAndKeepsTheRecordsBefore)
{
    const ErrorCase& c = GetParam();
    // Two elements, so that a third record is already one too many.
    std::vector<ParamDef> defs(2);
    DefReadError error;
    EXPECT_FALSE(ReadParamDefRecords(Model(c.text), Station(245), defs, error)) << c.label;
    EXPECT_EQ(error.Number, c.errorNumber) << c.label;
    EXPECT_EQ(error.Description, ErrorDescription(c.errorNumber)) << c.label;
    // A filled element is known by a nonzero ParamNo, so the cases number their parameters from 1.
    // The failing record must leave its element untouched even if its number was readable: with
    // fields left over, number 1 is valid, yet ParamNo is expected to be 0.
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(defs[static_cast<std::size_t>(k)].ParamNo != 0, k < c.recordsKept) << c.label << " record " << k;
    }
}

// A range count of 2 needs four numbers, so a record with only 0 and 9 ends too early; flags 2
// likewise need a fourth item. The number 40000 and the flags 256 are well-formed but too large
// for their fields and give an overflow, while the letter x gives a type mismatch. Negative counts
// share the subscript error with a full table.
INSTANTIATE_TEST_SUITE_P(
    Errors, ReadErrorTest,
    ::testing::Values(
        ErrorCase{"record ends inside its head", "0,1,1,A,,1,-1,-1,0,0,0,1,0,9\r\n0,2,2,B\r\n", kErrInputPastEnd, 1},
        ErrorCase{"record ends inside its ranges", "0,1,1,A,,1,-1,-1,0,0,0,2,0,9\r\n", kErrInputPastEnd, 0},
        ErrorCase{"record ends inside a range condition", "1,1,1,A,,1,-1,-1,0,0,0,1,0,9,MODE,2,0\r\n", kErrInputPastEnd,
                  0},
        ErrorCase{"more records than room",
                  "0,1,1,A,,1,-1,-1,0,0,0,1,0,9\r\n0,2,2,B,,1,-1,-1,0,0,0,1,0,9\r\n0,3,3,C,,1,-1,-1,0,0,0,1,0,9\r\n",
                  kErrSubscript, 2},
        ErrorCase{"negative condition count", "-1,1,1,A,,1,-1,-1,0,0,0,1,0,9\r\n", kErrSubscript, 0},
        ErrorCase{"negative range count", "0,1,1,A,,1,-1,-1,0,0,0,-2,0,9\r\n", kErrSubscript, 0},
        ErrorCase{"parameter number too large", "0,40000,1,A,,1,-1,-1,0,0,0,1,0,9\r\n", kErrOverflow, 0},
        ErrorCase{"flags too large", "1,1,1,A,,1,-1,-1,0,0,0,1,0,9,MODE,256,0\r\n", kErrOverflow, 0},
        ErrorCase{"a number item holds text", "0,1,1,A,,x,-1,-1,0,0,0,1,0,9\r\n", kErrTypeMismatch, 0},
        ErrorCase{"fields left over", "0,1,1,A,,1,-1,-1,0,0,0,1,0,9,7\r\n", kErrTypeMismatch, 0}));

}  // namespace
