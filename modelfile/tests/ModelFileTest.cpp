/*
 * Checks reading and writing of model files from the single record line up to the whole file.
 * ParseParamRecord and FormatParamRecord are tested as a pair, often by demanding the same line
 * back, and a refused line must name its fault. The later tests cover the machine information,
 * which ReadMachineInfo reads by itself, and ParseModelFile, which joins it with the records.
 * Refused files are checked too, for the records read before the trouble.
 */
#include "modelfile/ModelFile.h"
#include "modelfile/NumberText.h"
#include "platform/CodePage.h"

#include <gtest/gtest.h>

namespace {

constexpr int kWestern = platform::kCodePageWestern;

// The line shows the order of the fields: condition count, number, help number, name, unit, three
// steps, factory value, function code, range check and range count. Two pairs follow, 0 to 500 and
// 9999 to 0, then the condition MODE with flags 1 and value 2.
TEST(ModelFileTest, RecordWithTwoRangesAndAModeCondition)
{
    ParamRecord r;
    RecordError error;
    ASSERT_TRUE(ParseParamRecord("1,9,1009,Rated current,A,0.01,0.1,-1,0,1,1,2,0,500,9999,0,MODE,1,2", r, error))
        << error.Description;
    EXPECT_EQ(r.Pr, "9");
    EXPECT_EQ(r.HelpId, "1009");
    EXPECT_EQ(r.Name, "Rated current");
    EXPECT_EQ(r.Min[1], "0.1");
    EXPECT_EQ(r.RangeCount, 2);
    ASSERT_EQ(r.Ranges.size(), 2u);
    // The pair comes back as written, although its lower end is above its upper one; the parser
    // does not swap them.
    EXPECT_EQ(r.Ranges[1].Min, 9999.0f);
    EXPECT_EQ(r.Ranges[1].Max, 0.0f);
    ASSERT_EQ(r.Conds.size(), 1u);
    EXPECT_EQ(r.Conds[0].Kind, "MODE");
    EXPECT_EQ(r.Conds[0].Flags, 1);
    EXPECT_EQ(r.Conds[0].Value, "2");
    EXPECT_TRUE(r.Conds[0].Extra.empty());
}

TEST(ModelFileTest, RecordWithoutRangesEndsAtItsCount)
{
    ParamRecord r;
    RecordError error;
    ASSERT_TRUE(ParseParamRecord("0,5,1005,Speed,Hz,0.01,-1,-1,30,3,0,0", r, error));
    EXPECT_EQ(r.RangeCount, 0);
    EXPECT_TRUE(r.Ranges.empty());
    EXPECT_EQ(FormatParamRecord(r), "0,5,1005,Speed,Hz,0.01,-1,-1,30,3,0,0");
}

// The writer adds quotes only where a text holds a separator, here a comma and a line break, and
// leaves the other fields bare. Without them the name would come back as two fields and shift the
// rest.
TEST(ModelFileTest, AQuotedTextWithASeparatorGoesBackInQuotes)
{
    ParamRecord r;
    RecordError error;
    const std::string line = "0,5,1005,\"Speed, set\",\"H\r\nz\",0.01,-1,-1,30,3,0,0";
    ASSERT_TRUE(ParseParamRecord(line, r, error)) << error.Description;
    EXPECT_EQ(r.Name, "Speed, set");
    EXPECT_EQ(FormatParamRecord(r), line);
    const std::string written = FormatParamRecord(r);
    ParamRecord again;
    ASSERT_TRUE(ParseParamRecord(written, again, error)) << error.Description;
    EXPECT_EQ(again.Unit, r.Unit);
}

// The length of a condition depends on its flags: the one with flags 3 has a fourth field, 11, and
// those with 0 or 1 have three. A wrong length would make the next condition start at the wrong
// field.
TEST(ModelFileTest, RangeConditionTakesItsFourthField)
{
    const std::string line = "4,7,1007,Acc,s,0.1,0.01,-1,5,1,0,1,0,3600,MODE,0,2,128,3,10,11,OP,1,OPT-CC,79,1,0";
    ParamRecord r;
    RecordError error;
    ASSERT_TRUE(ParseParamRecord(line, r, error)) << error.Description;
    ASSERT_EQ(r.Conds.size(), 4u);
    EXPECT_EQ(r.Conds[1].Extra, "11");
    EXPECT_EQ(r.Conds[2].Kind, "OP");
    EXPECT_EQ(FormatParamRecord(r), line);
}

// The comma at the end stands for an empty fourth field. If the writer dropped it, the line would
// be refused as ending early when read again.
TEST(ModelFileTest, RangeConditionWithAnEmptyUpperEndKeepsItsField)
{
    const std::string line = "1,7,1007,Acc,s,0.1,0.01,-1,5,1,0,1,0,3600,79,3,2,";
    ParamRecord r;
    RecordError error;
    ASSERT_TRUE(ParseParamRecord(line, r, error)) << error.Description;
    ASSERT_EQ(r.Conds.size(), 1u);
    EXPECT_EQ(r.Conds[0].Extra, "");
    EXPECT_EQ(FormatParamRecord(r), line);
}

TEST(ModelFileTest, MalformedRecordsAreRefused)
{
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
        // Set beforehand to show that a refused line does not overwrite the record it was meant
        // for.
        r.Name = "kept";
        RecordError error;
        EXPECT_FALSE(ParseParamRecord(line, r, error)) << line;
        EXPECT_EQ(r.Name, "kept");
        EXPECT_FALSE(error.Description.empty());
    }
}

// How many pairs and conditions a line with range count 0 is expected to hold.
struct RangeCountZeroCase {
    const char* label;
    const char* line;
    std::size_t pairs;
    std::size_t conds;
};

class RangeCountZeroTest : public ::testing::TestWithParam<RangeCountZeroCase> {};

// A count of 0 does not settle whether a pair follows, so RangeCount and Ranges.size() may differ.
// Both forms must be written back as they came.
TEST_P(RangeCountZeroTest, CarriesOnePairOrNoneAndWritesBackTheSameLine)
{
    const RangeCountZeroCase& c = GetParam();
    ParamRecord r;
    RecordError error;
    ASSERT_TRUE(ParseParamRecord(c.line, r, error)) << c.label << ": " << error.Description;
    EXPECT_EQ(r.RangeCount, 0) << c.label;
    ASSERT_EQ(r.Ranges.size(), c.pairs) << c.label;
    // Each line that has a pair uses 0 to 120, so the values need no columns of their own.
    if (c.pairs == 1) {
        EXPECT_EQ(r.Ranges[0].Min, 0.0f) << c.label;
        EXPECT_EQ(r.Ranges[0].Max, 120.0f) << c.label;
    }
    EXPECT_EQ(r.Conds.size(), c.conds) << c.label;
    EXPECT_EQ(FormatParamRecord(r), c.line) << c.label;
}

// In the last line four fields follow the count; they are a condition with flags 2 and its fourth
// field, not a pair with something after it.
INSTANTIATE_TEST_SUITE_P(
    Lines, RangeCountZeroTest,
    ::testing::Values(
        RangeCountZeroCase{"one pair", "0,2,1002,Min,Hz,0.01,-1,-1,0,1,0,0,0,120", 1, 0},
        RangeCountZeroCase{"no pair", "0,2,1002,Min,Hz,0.01,-1,-1,0,1,0,0", 0, 0},
        RangeCountZeroCase{"one pair and a condition", "1,2,1002,Min,Hz,0.01,-1,-1,0,1,0,0,0,120,MODE,1,2", 1, 1},
        RangeCountZeroCase{"no pair, a condition", "1,2,1002,Min,Hz,0.01,-1,-1,0,1,0,0,MODE,1,2", 0, 1},
        RangeCountZeroCase{"no pair, a range condition", "1,2,1002,Min,Hz,0.01,-1,-1,0,1,0,0,MODE,2,1,3", 0, 1}));

struct FaultCase {
    const char* line;
    RecordFault fault;
};

class RecordFaultTest : public ::testing::TestWithParam<FaultCase> {};

// Complements the test of malformed records, which asks only for a refusal, by checking the kind
// of fault as well.
TEST_P(RecordFaultTest, NamesWhyTheLineIsRefused)
{
    ParamRecord r;
    RecordError error;
    ASSERT_FALSE(ParseParamRecord(GetParam().line, r, error)) << GetParam().line;
    EXPECT_EQ(error.Fault, GetParam().fault) << GetParam().line;
    EXPECT_FALSE(error.Description.empty());
}

// The third line ends early because flags 2 call for a fourth field. The limits follow the types:
// 40000 is beyond a 16-bit integer, 1e39 beyond a float (about 3.4e38) and 256 beyond a byte.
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
    // The function returns the fault, so an empty result means success and EXPECT_FALSE is the
    // good case.
    EXPECT_FALSE(ReadRecordNumber(" -32768 ", integer));
    EXPECT_EQ(integer, -32768);
    EXPECT_EQ(ReadRecordNumber("32768", integer), RecordFault::TooLarge);
    EXPECT_EQ(ReadRecordNumber("12kW", integer), RecordFault::NotANumber);
    // One number, not the first of several items or a quoted one.
    for (const char* text : {"5,3", "5\r", "\"5\"", "7,"}) {
        EXPECT_EQ(ReadRecordNumber(text, integer), RecordFault::NotANumber) << text;
    }
    // Still the value of the first read: the failed ones in between left the variable alone.
    EXPECT_EQ(integer, -32768);
    EXPECT_EQ(ReadRecordNumber("256", byte), RecordFault::TooLarge);
    EXPECT_EQ(byte, 5);
    EXPECT_FALSE(ReadRecordNumber("0.01", single));
    EXPECT_EQ(single, 0.01f);
    // TooLarge goes by magnitude, so it also covers a number too far below zero.
    EXPECT_EQ(ReadRecordNumber("-1e39", single), RecordFault::TooLarge);
}

// The text has its keys in the order the writer puts them and CR LF at each line end, because the
// last check compares the written file with it byte for byte.
TEST(ModelFileTest, WholeFileRoundTrip)
{
    const std::string text =
        "[Inverter]\r\nName=VQ-K340\r\nTypeCode=K\r\nVCapacity=4\r\nCode=00A5\r\nCapacity0=0.4\r\nICapacity0=1.2\r\n"
        "Capacity1=7.5\r\nICapacity1=16\r\nOption0=xx\r\nOption1=OPT-AX1\r\nSoftWareVersion=2.01\r\nParamater=2\r\n"
        "[Paramater]\r\n0,0,1000,Torque boost,%,0.1,-1,-1,6,1,0,1,0,30\r\n"
        "1,79,1079,Operation mode,,1,-1,-1,0,1,0,1,0,8,MODE,0,2\r\n";
    ModelFileContents contents;
    std::string error;
    ASSERT_TRUE(ParseModelFile(text, kWestern, contents, error)) << error;
    EXPECT_EQ(contents.Info.Name, "VQ-K340");
    EXPECT_EQ(contents.Info.Capacity, (std::vector<std::string>{"0.4", "7.5"}));
    // The capacities are kept twice, as the file's text and as numbers; the text is what lets
    // "0.4" be written back unchanged.
    EXPECT_EQ(contents.Info.CapacityKw, (std::vector<double>{0.4, 7.5}));
    EXPECT_EQ(contents.Info.RatedCurrent, (std::vector<double>{1.2, 16}));
    EXPECT_EQ(contents.Info.Option, (std::vector<std::string>{"xx", "OPT-AX1"}));
    EXPECT_EQ(contents.Info.VoltageClass, 4);
    // Code is read as hexadecimal: 00A5 is 0xA5.
    EXPECT_EQ(contents.Info.ModelCode, 0xA5);
    EXPECT_EQ(contents.Info.Paramater, 2);
    ASSERT_EQ(contents.Records.size(), 2u);
    EXPECT_EQ(contents.Records[1].ParamNo, 79);
    EXPECT_FALSE(contents.Stop);
    EXPECT_EQ(FormatModelFile(contents.Info, contents.Records, kWestern), text);
}

// The bytes are overwritten after parsing and the first contents are destroyed at the end of the
// block. The copy must still read its texts, so they may not point into the caller's buffer or
// hang on the first object's life.
TEST(ModelFileTest, RecordsOutliveTheBytesAndShareTheirText)
{
    ModelFileContents copy;
    {
        std::string bytes = "[Paramater]\r\n0,5,1005,Speed,Hz,0.01,-1,-1,30,3,0,0\r\n";
        ModelFileContents contents;
        std::string error;
        ASSERT_TRUE(ParseModelFile(bytes, kWestern, contents, error)) << error;
        bytes.assign(bytes.size(), 'x');
        copy = contents;
    }
    ASSERT_EQ(copy.Records.size(), 1u);
    EXPECT_EQ(copy.Records[0].Name, "Speed");
    EXPECT_EQ(FormatParamRecord(copy.Records[0]), "0,5,1005,Speed,Hz,0.01,-1,-1,30,3,0,0");
}

TEST(ModelFileTest, NumberFieldsAreReadOnceAndTheFirstFaultNamed)
{
    ParamRecord r;
    RecordError error;
    // The number texts are converted during parsing: &H10 becomes 16 in ParamNo, and the three
    // steps become the floats of Increment.
    ASSERT_TRUE(ParseParamRecord("0,&H10,1016,Speed,Hz,0.01,0.1,-1,30,3,1,0", r, error));
    EXPECT_EQ(r.ParamNo, 16);
    EXPECT_EQ(r.HelpNo, 1016);
    EXPECT_EQ(r.Increment, (std::array<float, 3>{0.01f, 0.1f, -1.0f}));
    EXPECT_EQ(r.FunctionMask, 3);
    EXPECT_EQ(r.NoRangeCheck, 1);
    EXPECT_FALSE(r.NumberFault);
    // A bad number in these fields does not refuse the line; it is noted in NumberFault. 99999
    // comes before the "x", so TooLarge is reported and not NotANumber.
    ASSERT_TRUE(ParseParamRecord("0,99999,1,A,,x,-1,-1,0,0,0,0", r, error));
    EXPECT_EQ(r.NumberFault, RecordFault::TooLarge);
    // With the parameter number in order, the "x" among the steps is the first fault.
    ASSERT_TRUE(ParseParamRecord("0,1,1,A,,x,-1,-1,0,0,0,0", r, error));
    EXPECT_EQ(r.NumberFault, RecordFault::NotANumber);
    EXPECT_EQ(r.Name, "A");
}

// In Shift-JIS the second byte of a character is 0x40 or higher, so no part of the name can look
// like a comma (0x2C) or a quote (0x22).
TEST(ModelFileTest, JapaneseTextsDecodeFromShiftJis)
{
    const std::string name = platform::EncodeCodePage("トルクブースト", platform::kCodePageJapanese);
    ModelFileContents contents;
    std::string error;
    ASSERT_TRUE(ParseModelFile("[Paramater]\r\n0,0,1000," + name + ",%,0.1,-1,-1,6,1,0,1,0,30\r\n",
                               platform::kCodePageJapanese, contents, error))
        << error;
    ASSERT_EQ(contents.Records.size(), 1u);
    EXPECT_EQ(contents.Records[0].Name, "トルクブースト");
}

// Section and key names match in any case, blanks and quotes around a value are dropped, and the
// first of two equal keys wins. Capacities and currents are counted separately, so 3 and 2 may
// stand side by side.
TEST(ModelFileTest, MachineInformationRules)
{
    const std::string text = "[inverter]\r\nname = VQ-A \r\nCapacity0=1\r\nCapacity1=2\r\nCapacity2=3\r\n"
                             "ICapacity0=4\r\nICapacity1=5\r\nCode=\"00FF\"\r\nTypeCode=\r\nName=second\r\n"
                             "[Other]\r\nParamater=9\r\n";
    MachineInfo info;
    info.VCapacity = "kept";
    std::string error;
    ASSERT_TRUE(ReadMachineInfo(text, kWestern, info, error));
    EXPECT_EQ(info.Name, "VQ-A");
    EXPECT_EQ(info.Capacity.size(), 3u);
    EXPECT_EQ(info.ICapacity.size(), 2u);
    EXPECT_EQ(info.Code, "00FF");
    EXPECT_EQ(info.ModelCode, 0xFF);
    // A key the file lacks leaves its field as the caller had it.
    EXPECT_EQ(info.VCapacity, "kept");
    EXPECT_EQ(info.VoltageClass, std::nullopt);
    // The count of 9 stands under another section and must not be picked up.
    EXPECT_EQ(info.Paramater, 0);
}

// A section without a name is no error, but nothing is taken from it, not even the count of 3. A
// count that is too large, negative or no number does fail.
TEST(ModelFileTest, MissingNameLeavesTheRecordAndBadCountFails)
{
    MachineInfo info;
    info.Name = "old";
    std::string error;
    ASSERT_TRUE(ReadMachineInfo("[Inverter]\r\nParamater=3\r\n", kWestern, info, error));
    EXPECT_EQ(info.Name, "old");
    EXPECT_EQ(info.Paramater, 0);
    for (const char* count : {"70000", "-5", "x"}) {
        EXPECT_FALSE(
            ReadMachineInfo(std::string("[Inverter]\r\nName=A\r\nParamater=") + count + "\r\n", kWestern, info, error))
            << count;
        // The file's "Name=A" was readable, yet the record keeps its old name: on a refusal
        // nothing is stored. The message must quote the faulty count.
        EXPECT_EQ(info.Name, "old");
        EXPECT_NE(error.find(count), std::string::npos) << error;
    }
}

// A longer value is shortened without an error: 200 letters go in and 127 stay.
TEST(ModelFileTest, LongValueIsCutTo127Bytes)
{
    MachineInfo info;
    std::string error;
    ASSERT_TRUE(ReadMachineInfo("[Inverter]\r\nName=" + std::string(200, 'N') + "\r\n", kWestern, info, error));
    EXPECT_EQ(info.Name.size(), 127u);
}

// recordsKept is the number of records still handed over on failure; stopped tells whether a
// faulty record line is reported in Stop.
struct RefusedFileCase {
    const char* label;
    const char* text;
    std::size_t recordsKept;
    bool stopped;
};

class RefusedFileTest : public ::testing::TestWithParam<RefusedFileCase> {};

// A refusal is not all or nothing: the records read before the fault stay in the contents for the
// caller.
TEST_P(RefusedFileTest, IsRefusedWithTheRecordsBefore)
{
    const RefusedFileCase& c = GetParam();
    ModelFileContents contents;
    std::string error;
    EXPECT_FALSE(ParseModelFile(c.text, kWestern, contents, error)) << c.label;
    EXPECT_FALSE(error.empty()) << c.label;
    EXPECT_EQ(contents.Records.size(), c.recordsKept) << c.label;
    EXPECT_EQ(contents.Stop.has_value(), c.stopped) << c.label;
}

// The first file fails on its lower-case "[paramater]": the record section's name must match
// exactly, unlike "[inverter]" in the machine information. The last two both keep one record, but
// only a line broken off inside a record sets Stop; too few whole records for the count of 3 do
// not.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFileTest,
    ::testing::Values(
        RefusedFileCase{"no record section", "[Inverter]\r\nName=A\r\n[paramater]\r\n0,1", 0, false},
        RefusedFileCase{"negative count", "[Inverter]\r\nName=A\r\nParamater=-5\r\n[Paramater]\r\n", 0, false},
        RefusedFileCase{"cut inside a record",
                        "[Inverter]\r\nName=A\r\nParamater=2\r\n[Paramater]\r\n0,1,1,A,,1,-1,-1,0,0,0,1,0,9\r\n0,2,2,B",
                        1, true},
        RefusedFileCase{"cut after a record",
                        "[Inverter]\r\nName=A\r\nParamater=3\r\n[Paramater]\r\n0,1,1,A,,1,-1,-1,0,0,0,1,0,9\r\n", 1,
                        false}));

TEST(ModelFileTest, SingleTextUsesAPoint)
{
    EXPECT_EQ(SingleToText(0.5f), "0.5");
    EXPECT_EQ(SingleToText(400.0f), "400");
    EXPECT_EQ(SingleToText(99.59f), "99.59");
    EXPECT_EQ(SingleToText(0.01f), "0.01");
    EXPECT_EQ(SingleToText(-1.0f), "-1");
    // The shorter spelling is used, so ten million gets an exponent while 1234567 stays plain.
    // SingleDecimalText differs here and writes all the digits out.
    EXPECT_EQ(SingleToText(1.0e7f), "1e+07");
    EXPECT_EQ(SingleToText(1234567.0f), "1234567");
    // The file name's ending picks the code page: ".inv" gives the Japanese one and ".INE" the
    // western one.
    EXPECT_EQ(ModelFileCodePage("/a/vqm440.inv"), platform::kCodePageJapanese);
    EXPECT_EQ(ModelFileCodePage("/a/VQM440.INE"), platform::kCodePageWestern);
}

}  // namespace
