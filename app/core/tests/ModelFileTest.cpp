/*
 * Checks the text format of model files at the level of single records, the machine information
 * section and the whole file. A record carries its own counts: the first field tells how many
 * conditions close the line and the twelfth how many ranges come before them, so parsing has to
 * use up the line exactly. Records and whole files are also written back and must give the same
 * text. Refused input reports an error and leaves the caller's values as they were.
 */
#include "app/core/ModelFile.h"
#include "platform/CodePage.h"

#include <gtest/gtest.h>

namespace {

constexpr int kWestern = platform::kCodePageWestern;

TEST(ModelFileTest, RecordWithTwoRangesAndAModeCondition)
{
    // After the twelfth field, which is 2, come the pairs 0,500 and 9999,0. The last three fields,
    // MODE,1,2, are the single condition announced by the leading 1.
    ParamRecord r;
    QString error;
    ASSERT_TRUE(
        ParseParamRecord("1,9,1009,Rated current,A,0.01,0.1,-1,0,1,1,2,0,500,9999,0,MODE,1,2", kWestern, r, error))
        << error.toStdString();
    EXPECT_EQ(r.Pr, "9");
    EXPECT_EQ(r.HelpId, "1009");
    EXPECT_EQ(r.Name, "Rated current");
    EXPECT_EQ(r.Min[1], "0.1");
    EXPECT_EQ(r.RangeCount, 2);
    ASSERT_EQ(r.Ranges.size(), 2u);
    // The lower end may be above the upper one. The pair is stored as it stands and not refused or
    // swapped.
    EXPECT_EQ(r.Ranges[1].Min, 9999.0f);
    EXPECT_EQ(r.Ranges[1].Max, 0.0f);
    ASSERT_EQ(r.Conds.size(), 1u);
    EXPECT_EQ(r.Conds[0].Kind, "MODE");
    EXPECT_EQ(r.Conds[0].Flags, 1);
    EXPECT_EQ(r.Conds[0].Value, "2");
    EXPECT_TRUE(r.Conds[0].Extra.isEmpty());
}

TEST(ModelFileTest, RecordWithoutRangesEndsAtItsCount)
{
    ParamRecord r;
    QString error;
    ASSERT_TRUE(ParseParamRecord("0,5,1005,Speed,Hz,0.01,-1,-1,30,3,0,0", kWestern, r, error));
    EXPECT_EQ(r.RangeCount, 0);
    EXPECT_TRUE(r.Ranges.empty());
    // The written line also ends at the count, with no pair added for the missing ranges.
    EXPECT_EQ(FormatParamRecord(r, kWestern), "0,5,1005,Speed,Hz,0.01,-1,-1,30,3,0,0");
}

TEST(ModelFileTest, RangeConditionTakesItsFourthField)
{
    // Four conditions follow the range 0,3600: MODE,0,2 then 128,3,10,11 then OP,1,OPT-CC then
    // 79,1,0. Flags 3 bring a fourth field, flags 0 and 1 do not, so a wrong length for one
    // condition would shift those after it.
    const std::string line = "4,7,1007,Acc,s,0.1,0.01,-1,5,1,0,1,0,3600,MODE,0,2,128,3,10,11,OP,1,OPT-CC,79,1,0";
    ParamRecord r;
    QString error;
    ASSERT_TRUE(ParseParamRecord(line, kWestern, r, error)) << error.toStdString();
    ASSERT_EQ(r.Conds.size(), 4u);
    EXPECT_EQ(r.Conds[1].Extra, "11");
    EXPECT_EQ(r.Conds[2].Kind, "OP");
    EXPECT_EQ(FormatParamRecord(r, kWestern), line);
}

TEST(ModelFileTest, MalformedRecordsAreRefused)
{
    // The comments name the fault of each line. With RangeCount 0 a single pair is still allowed,
    // so in "0,0,9,7" the 0,9 after the count is that pair and the 7 is left over.
    const char* bad[] = {
        "",
        "1,9,1009,Name,A,1,-1,-1,0,0,0,1,0,9",             // condition missing
        "0,9,1009,Name,A,1,-1,-1,0,0,0,2,0,9",             // second range missing
        "0,9,1009,Name,A,1,-1,-1,0,0,0,1,0,9,7",           // field left over
        "x,9,1009,Name,A,1,-1,-1,0,0,0,1,0,9",             // count not a number
        "0,9,1009,Name,A,1,-1,-1,0,0,0,1,a,9",             // range not a number
        "1,9,1009,Name,A,1,-1,-1,0,0,0,1,0,9,MODE,300,1",  // flags beyond a byte
        "-1,9,1009,Name,A,1,-1,-1,0,0,0,1,0,9",
        "0,9,1009,Name,A,1,-1,-1,0,0,0,0,0,9,7",  // RangeCount 0: a pair and a field left over
        "0,9,1009,Name,A,1,-1,-1,0,0,0,0,7",      // RangeCount 0: half a pair
    };
    for (const char* line : bad) {
        ParamRecord r;
        // A value set beforehand shows that a refused line does not overwrite the record, even
        // when its name field was readable.
        r.Name = QStringLiteral("kept");
        QString error;
        EXPECT_FALSE(ParseParamRecord(line, kWestern, r, error)) << line;
        EXPECT_EQ(r.Name, "kept");
        EXPECT_FALSE(error.isEmpty());
    }
}

// A RangeCount of 0 may be followed by one pair or by none, and both forms are valid.
struct RangeCountZeroCase {
    const char* label;
    const char* line;
    // Expected size of Ranges, which can be 1 although RangeCount stays 0.
    std::size_t pairs;
    std::size_t conds;
};

class RangeCountZeroTest : public ::testing::TestWithParam<RangeCountZeroCase> {};

TEST_P(RangeCountZeroTest, CarriesOnePairOrNoneAndWritesBackTheSameLine)
{
    const RangeCountZeroCase& c = GetParam();
    ParamRecord r;
    QString error;
    ASSERT_TRUE(ParseParamRecord(c.line, kWestern, r, error)) << c.label << ": " << error.toStdString();
    EXPECT_EQ(r.RangeCount, 0) << c.label;
    ASSERT_EQ(r.Ranges.size(), c.pairs) << c.label;
    if (c.pairs == 1) {
        EXPECT_EQ(r.Ranges[0].Min, 0.0f) << c.label;
        EXPECT_EQ(r.Ranges[0].Max, 120.0f) << c.label;
    }
    EXPECT_EQ(r.Conds.size(), c.conds) << c.label;
    // Both forms have the same RangeCount, so the writer needs the size of Ranges to give back the
    // same line.
    EXPECT_EQ(FormatParamRecord(r, kWestern), c.line) << c.label;
}

// What is left after the zero count decides. With one condition of three fields, five remaining
// fields include a pair. In the last row the four remaining fields, MODE,2,1,3, all belong to the
// condition, because flags 2 bring a fourth field.
INSTANTIATE_TEST_SUITE_P(
    Lines, RangeCountZeroTest,
    ::testing::Values(
        RangeCountZeroCase{"one pair", "0,2,1002,Min,Hz,0.01,-1,-1,0,1,0,0,0,120", 1, 0},
        RangeCountZeroCase{"no pair", "0,2,1002,Min,Hz,0.01,-1,-1,0,1,0,0", 0, 0},
        RangeCountZeroCase{"one pair and a condition", "1,2,1002,Min,Hz,0.01,-1,-1,0,1,0,0,0,120,MODE,1,2", 1, 1},
        RangeCountZeroCase{"no pair, a condition", "1,2,1002,Min,Hz,0.01,-1,-1,0,1,0,0,MODE,1,2", 0, 1},
        RangeCountZeroCase{"no pair, a range condition", "1,2,1002,Min,Hz,0.01,-1,-1,0,1,0,0,MODE,2,1,3", 0, 1}));

// A refused line and the reason expected for it.
struct FaultCase {
    const char* line;
    RecordFault fault;
};

class RecordFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(RecordFaultTest, NamesWhyTheLineIsRefused)
{
    ParamRecord r;
    // This form of the parser gives the kind of fault along with the description, where the tests
    // above receive only text.
    RecordError error;
    ASSERT_FALSE(ParseParamRecord(GetParam().line, kWestern, r, error)) << GetParam().line;
    EXPECT_EQ(error.Fault, GetParam().fault) << GetParam().line;
    EXPECT_FALSE(error.Description.isEmpty());
}

// 40000 is too large for the range count, 1e39 for a float and 256 for the flags byte. -2 would
// fit but is refused as negative. MODE,2,0 ends early because flags 2 need a fourth field.
INSTANTIATE_TEST_SUITE_P(
    Lines, RecordFaultTest,
    ::testing::Values(FaultCase{"0,9,1009,Name", RecordFault::EndsEarly},
                      FaultCase{"0,9,1009,Name,A,1,-1,-1,0,0,0,2,0,9", RecordFault::EndsEarly},
                      FaultCase{"1,9,1009,Name,A,1,-1,-1,0,0,0,1,0,9,MODE,2,0", RecordFault::EndsEarly},
                      FaultCase{"x,9,1009,Name,A,1,-1,-1,0,0,0,1,0,9", RecordFault::NotANumber},
                      FaultCase{"0,9,1009,Name,A,1,-1,-1,0,0,0,1,0,a", RecordFault::NotANumber},
                      FaultCase{"0,9,1009,Name,A,1,-1,-1,0,0,0,40000,0,9", RecordFault::TooLarge},
                      FaultCase{"0,9,1009,Name,A,1,-1,-1,0,0,0,1,0,1e39", RecordFault::TooLarge},
                      FaultCase{"1,9,1009,Name,A,1,-1,-1,0,0,0,1,0,9,MODE,256,1", RecordFault::TooLarge},
                      FaultCase{"0,9,1009,Name,A,1,-1,-1,0,0,0,-2,0,9", RecordFault::Negative},
                      FaultCase{"0,9,1009,Name,A,1,-1,-1,0,0,0,1,0,9,7", RecordFault::LeftOver}));

TEST(ModelFileTest, RecordNumbersFitTheirFields)
{
    std::int16_t integer = 5;
    std::uint8_t byte = 5;
    float single = 5.0f;
    // A false result means that the number was read, the reverse of the record parser. Blanks
    // around the number are accepted.
    EXPECT_FALSE(ReadRecordNumber(" -32768 ", integer));
    EXPECT_EQ(integer, -32768);
    EXPECT_EQ(ReadRecordNumber("32768", integer), RecordFault::TooLarge);
    // Text after the digits makes the whole field invalid; the leading 12 is not taken.
    EXPECT_EQ(ReadRecordNumber("12kW", integer), RecordFault::NotANumber);
    // Still the value from the first call, so the two failed reads did not touch it.
    EXPECT_EQ(integer, -32768);
    EXPECT_EQ(ReadRecordNumber("256", byte), RecordFault::TooLarge);
    EXPECT_EQ(byte, 5);
    EXPECT_FALSE(ReadRecordNumber("0.01", single));
    EXPECT_EQ(single, 0.01f);
    EXPECT_EQ(ReadRecordNumber("-1e39", single), RecordFault::TooLarge);
}

TEST(ModelFileTest, WholeFileRoundTrip)
{
    // The writer must keep this order of keys and the \r\n line ends to reproduce the text. The
    // count of 2 matches the two records below it.
    const std::string text =
        "[Inverter]\r\nName=VQ-K340\r\nTypeCode=K\r\nVCapacity=4\r\nCode=00A5\r\nCapacity0=0.4\r\nICapacity0=1.2\r\n"
        "Capacity1=7.5\r\nICapacity1=16\r\nOption0=xx\r\nOption1=OPT-AX1\r\nSoftWareVersion=2.01\r\nParamater=2\r\n"
        "[Paramater]\r\n0,0,1000,Torque boost,%,0.1,-1,-1,6,1,0,1,0,30\r\n"
        "1,79,1079,Operation mode,,1,-1,-1,0,1,0,1,0,8,MODE,0,2\r\n";
    ModelFileContents contents;
    QString error;
    ASSERT_TRUE(ParseModelFile(text, kWestern, contents, error)) << error.toStdString();
    EXPECT_EQ(contents.Info.Name, "VQ-K340");
    // The numbered keys become list entries in order, Capacity0 first.
    EXPECT_EQ(contents.Info.Capacity, (QStringList{"0.4", "7.5"}));
    EXPECT_EQ(contents.Info.Option, (QStringList{"xx", "OPT-AX1"}));
    EXPECT_EQ(contents.Info.Paramater, 2);
    ASSERT_EQ(contents.Records.size(), 2u);
    EXPECT_EQ(FormatModelFile(contents.Info, contents.Records, kWestern), text);
}

TEST(ModelFileTest, JapaneseTextsDecodeFromShiftJis)
{
    // The literal is not in the file's encoding, so the name is encoded first. The other fields
    // are plain ASCII and need no conversion.
    const std::string name = platform::EncodeCodePage("トルクブースト", platform::kCodePageJapanese);
    ParamRecord r;
    QString error;
    ASSERT_TRUE(
        ParseParamRecord("0,0,1000," + name + ",%,0.1,-1,-1,6,1,0,1,0,30", platform::kCodePageJapanese, r, error));
    EXPECT_EQ(r.Name, QStringLiteral("トルクブースト"));
}

TEST(ModelFileTest, MachineInformationRules)
{
    // Section and key names match in either letter case, blanks and quotes around a value are
    // dropped, and the first of two Name lines counts.
    const std::string text = "[inverter]\r\nname = VQ-A \r\nCapacity0=1\r\nCapacity1=2\r\nCapacity2=3\r\n"
                             "ICapacity0=4\r\nICapacity1=5\r\nCode=\"00FF\"\r\nTypeCode=\r\nName=second\r\n"
                             "[Other]\r\nParamater=9\r\n";
    MachineInfo info;
    // There is no VCapacity key in the text, so this value must survive the read.
    info.VCapacity = QStringLiteral("kept");
    QString error;
    ASSERT_TRUE(ReadMachineInfo(IniSection(text, "Inverter", kWestern), info, error));
    EXPECT_EQ(info.Name, "VQ-A");
    EXPECT_EQ(info.Capacity.size(), 3);
    // The two numbered lists are counted separately and may differ in length.
    EXPECT_EQ(info.ICapacity.size(), 2);
    EXPECT_EQ(info.Code, "00FF");
    EXPECT_EQ(info.VCapacity, "kept");
    // The only Paramater line stands in another section, so it does not count.
    EXPECT_EQ(info.Paramater, 0);
}

TEST(ModelFileTest, MissingNameLeavesTheRecordAndBadCountFails)
{
    MachineInfo info;
    info.Name = QStringLiteral("old");
    QString error;
    ASSERT_TRUE(ReadMachineInfo(IniSection("[Inverter]\r\nParamater=3\r\n", "Inverter", kWestern), info, error));
    EXPECT_EQ(info.Name, "old");
    // The section says 3, yet the count stays 0: without a Name the call succeeds and takes over
    // nothing.
    EXPECT_EQ(info.Paramater, 0);
    EXPECT_FALSE(
        ReadMachineInfo(IniSection("[Inverter]\r\nName=A\r\nParamater=70000\r\n", "Inverter", kWestern), info, error));
    // Name=A was readable, but the count of 70000 makes the read fail as a whole, so the old name
    // stays.
    EXPECT_EQ(info.Name, "old");
}

TEST(ModelFileTest, LongValueIsCutTo127Bytes)
{
    MachineInfo info;
    QString error;
    ASSERT_TRUE(ReadMachineInfo(
        IniSection("[Inverter]\r\nName=" + std::string(200, 'N') + "\r\n", "Inverter", kWestern), info, error));
    // In this code page a character is one byte, so 127 bytes are 127 characters.
    EXPECT_EQ(info.Name.size(), 127);
}

TEST(ModelFileTest, ParamNumbersLineByLine)
{
    std::vector<int> numbers;
    EXPECT_FALSE(ReadParamNumbers("[Inverter]\r\nName=A\r\n[paramater]\r\n0,1", numbers));
    // The number is the second field of each line: 2.5 gives 2 and &H10 is read as hexadecimal 16.
    // The blank line adds nothing, while a line without a second field and one with 99999 each add
    // 0.
    ASSERT_TRUE(ReadParamNumbers("[Paramater]\r\n0,1,x\r\n0,2.5,y\r\n\r\n0,&H10\r\n0\r\n0,99999\r\n", numbers));
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 16, 0, 0}));
}

TEST(ModelFileTest, SingleTextUsesAPoint)
{
    EXPECT_EQ(SingleToText(0.5f), "0.5");
    EXPECT_EQ(SingleToText(400.0f), "400");
    // The nearest float is not exactly 99.59, so the text has to be the short form and not all the
    // digits of the stored value.
    EXPECT_EQ(SingleToText(99.59f), "99.59");
    // The names differ only in letter case and extension: .inv gives the Japanese code page and
    // .INE the Western one.
    EXPECT_EQ(ModelFileCodePage(QStringLiteral("/a/vqm440.inv")), platform::kCodePageJapanese);
    EXPECT_EQ(ModelFileCodePage(QStringLiteral("/a/VQM440.INE")), platform::kCodePageWestern);
}

}  // namespace
