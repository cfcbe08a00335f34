// Outputs read from fixed reply positions.
#include "server/bridge/engine/tests/EngineFixture.h"

namespace bridge::testing {
namespace {

// Gives the session a prepared reply text and checks the numbers and strings it takes from fixed
// character positions. A reply serves the one call that follows it, so the two must stay paired.
// Filler such as XX marks positions that must not influence the result, since it is no hexadecimal
// digit. Many replies contain a two-digit attribute whose upper bits hold the decimals and whose
// lower bits hold the unit.
class ReplyParsingTest : public EngineFixture {
protected:
    void SetUp() override
    {
        // The override hides the base version, so it has to be called here, before the session is
        // opened.
        EngineFixture::SetUp();
        OpenAtStation(0);
    }
    std::int32_t ret_ = -1;
};

TEST_F(ReplyParsingTest, ParameterValueAndAttribute)
{
    struct Case {
        const char* reply;
        std::int32_t value;
        std::int16_t decimals;
        std::int16_t unit;
    };
    // The reply is four characters that are skipped, six for the value and two for the attribute.
    // In the attribute the top three bits are the decimals and the low five the unit: 41 gives 2
    // and 1, E1 gives 7 and 1, 1f gives 0 and 31.
    const Case cases[] = {
        {"000000FFFF41", 65535, 2, 1},  // six-character field 00FFFF is 65535, not -1
        {"0000001770E1", 6000, 7, 1},      {"0000FFFFFF00", 16777215, 0, 0},
        {"000012G45600", 0x12, 0, 0},  // reading stops at the first non-hexadecimal character
        {"0000abcdef1f", 0xABCDEF, 0, 31},
    };
    for (const Case& c : cases) {
        Answer(c.reply);
        std::int32_t value = -1;
        std::int16_t decimals = -1, unit = -1;
        // The reply text is added to the message so that a failure names its row.
        EXPECT_EQ(session_->GetParameter(1, 0, &value, &decimals, &unit, &ret_), kS_OK) << c.reply;
        EXPECT_EQ(value, c.value) << c.reply;
        EXPECT_EQ(decimals, c.decimals) << c.reply;
        EXPECT_EQ(unit, c.unit) << c.reply;
    }
}

TEST_F(ReplyParsingTest, InitValue)
{
    // Here the value starts after two characters, not four: 000BB8 is 3000, and 61 splits into 3
    // decimals and unit 1.
    Answer("XX000BB861YY");
    std::int32_t value;
    std::int16_t decimals, unit;
    EXPECT_EQ(session_->GetInitValue(1, &value, &decimals, &unit, &ret_), kS_OK);
    EXPECT_EQ(value, 0xBB8);
    EXPECT_EQ(decimals, 3);
    EXPECT_EQ(unit, 1);
}

TEST_F(ReplyParsingTest, ProgramStep)
{
    // The decimal part of the time comes first (03), then the whole part (02). 1002 is hexadecimal
    // for 4098, 41 yields direction 2, and E1 yields the decimals.
    Answer("0302"
           "1002"
           "41"
           "E1");
    std::int16_t direction, decimals, unit, timeInt, timeDec, timeUnit;
    std::int32_t frequency;
    EXPECT_EQ(
        session_->GetProgram1(201, 0, &direction, &frequency, &decimals, &unit, &timeInt, &timeDec, &timeUnit, &ret_),
        kS_OK);
    EXPECT_EQ(timeDec, 3);
    EXPECT_EQ(timeInt, 2);
    EXPECT_EQ(frequency, 4098);
    EXPECT_EQ(timeUnit, 1);
    EXPECT_EQ(direction, 2);
    // The same E1 gives 7 decimals in GetParameter, where bit 7 counts as well.
    EXPECT_EQ(decimals, 3);  // bits 5 and 6 only
    EXPECT_EQ(unit, 1);
}

TEST_F(ReplyParsingTest, ProgramTime)
{
    Answer("XX0A1B25");
    std::int16_t timeInt, timeDec, unit;
    EXPECT_EQ(session_->GetProgram2(231, 0, &timeInt, &timeDec, &unit, &ret_), kS_OK);
    // As in a program step, the decimal part stands before the whole part.
    EXPECT_EQ(timeDec, 0x0A);
    EXPECT_EQ(timeInt, 0x1B);
    EXPECT_EQ(unit, 5);
}

TEST_F(ReplyParsingTest, FmAmAndAnalogMonitor)
{
    Answer("0000001234"
           "03");
    std::int32_t proofreading;
    std::int16_t check;
    EXPECT_EQ(session_->GetFmAm(900, 0, &proofreading, &check, &ret_), kS_OK);
    EXPECT_EQ(proofreading, 0x1234);
    // The field 03 comes out as 1: check is a flag, not the number in the reply.
    EXPECT_EQ(check, 1);
    Answer("FFFF"
           "00"
           "22");
    std::int16_t value, decimals, unit;
    EXPECT_EQ(session_->AnalogMonitor(903, &value, &decimals, &unit, &ret_), kS_OK);
    // A four-digit value is read as a signed 16-bit number, so FFFF is -1, unlike the six-digit
    // fields.
    EXPECT_EQ(value, -1);
    EXPECT_EQ(decimals, 1);
    EXPECT_EQ(unit, 2);
}

TEST_F(ReplyParsingTest, ModeWordIsSplitWithTheSignOfTheMode)
{
    struct Case {
        const char* reply;
        std::int16_t mode, status, alarm, autoTuning;
    };
    // Each digit is one output, and only the first carries a sign: F is -1 and 8 is -8, while F in
    // the other three places stays 15. The largest positive mode is therefore 7.
    const Case cases[] = {{"2135", 2, 1, 3, 5}, {"F000", -1, 0, 0, 0}, {"8FFF", -8, 15, 15, 15}, {"7000", 7, 0, 0, 0}};
    for (const Case& c : cases) {
        Answer(c.reply);
        std::int16_t mode, status, alarm, autoTuning;
        EXPECT_EQ(session_->GetMode(&mode, &status, &alarm, &autoTuning, &ret_), kS_OK);
        EXPECT_EQ(mode, c.mode) << c.reply;
        EXPECT_EQ(status, c.status) << c.reply;
        EXPECT_EQ(alarm, c.alarm) << c.reply;
        EXPECT_EQ(autoTuning, c.autoTuning) << c.reply;
    }
}

TEST_F(ReplyParsingTest, TroubleDataAndHistory)
{
    Answer("FFFFFFFF");
    std::int32_t result;
    EXPECT_EQ(session_->GetTroubleA1(&result, &ret_), kS_OK);
    // All eight digits are used, so the result is a signed 32-bit number.
    EXPECT_EQ(result, -1);

    Answer("0010"
           "001770"
           "41");
    std::int16_t code, decimals, unit;
    std::int32_t frequency;
    EXPECT_EQ(session_->GetTroubleA2(&code, &frequency, &decimals, &unit, &ret_), kS_OK);
    EXPECT_EQ(code, 0x10);
    EXPECT_EQ(frequency, 6000);
    EXPECT_EQ(decimals, 2);

    // The value sits between two fillers: 000064 is 100, and 20 means one decimal with unit 0.
    Answer("XX000064"
           "20"
           "XX");
    std::int32_t parameter;
    EXPECT_EQ(session_->GetTroubleA3(0, &parameter, &decimals, &unit, &ret_), kS_OK);
    EXPECT_EQ(parameter, 100);
    EXPECT_EQ(decimals, 1);
    EXPECT_EQ(unit, 0);

    Answer("A0"
           "XX"
           "000123"
           "22");
    std::int16_t content;
    std::int32_t value;
    EXPECT_EQ(session_->GetErrorHistory(1, 0, &content, &value, &decimals, &unit, &ret_), kS_OK);
    // A two-digit field in a 16-bit variable stays positive even with its top bit set.
    EXPECT_EQ(content, 0xA0);
    EXPECT_EQ(value, 0x123);
    EXPECT_EQ(decimals, 1);
    EXPECT_EQ(unit, 2);
}

TEST_F(ReplyParsingTest, FrequencyAndControl)
{
    Answer("XX001770"
           "41"
           "XX");
    std::int32_t frequency;
    std::int16_t decimals, unit, control;
    EXPECT_EQ(session_->GetFrequency(0, &frequency, &decimals, &unit, &ret_), kS_OK);
    EXPECT_EQ(frequency, 6000);
    EXPECT_EQ(decimals, 2);
    EXPECT_EQ(unit, 1);
    Answer("FFFF");
    EXPECT_EQ(session_->GetControl(&control, &ret_), kS_OK);
    EXPECT_EQ(control, -1);
}

TEST_F(ReplyParsingTest, MonitorAndTerminals)
{
    // The monitor value starts at the first character, whereas the frequency reply above has two
    // to skip.
    Answer("001770"
           "41");
    std::int32_t value;
    std::int16_t decimals, unit;
    EXPECT_EQ(session_->Read(1, &value, &decimals, &unit, &ret_), kS_OK);
    EXPECT_EQ(value, 6000);
    EXPECT_EQ(decimals, 2);
    Answer("8001XXXX");
    std::int16_t terminal;
    EXPECT_EQ(session_->GetInput(&terminal, &ret_), kS_OK);
    // Only the first four digits count, and 8001 turns negative in 16 bits.
    EXPECT_EQ(terminal, static_cast<std::int16_t>(0x8001));
    // Four locations of two digits each, two characters to skip, then the status 0A, which is 10.
    Answer("01020304"
           "XX"
           "0A");
    std::int16_t x1, x2, x3, x4, status;
    EXPECT_EQ(session_->GetInputLocation(1, &x1, &x2, &x3, &x4, &status, &ret_), kS_OK);
    EXPECT_EQ(x1, 1);
    EXPECT_EQ(x2, 2);
    EXPECT_EQ(x3, 3);
    EXPECT_EQ(x4, 4);
    EXPECT_EQ(status, 10);
    Answer("80000001XXXX");
    std::int32_t option;
    EXPECT_EQ(session_->GetOptionOutput(&option, &ret_), kS_OK);
    EXPECT_EQ(option, static_cast<std::int32_t>(0x80000001u));
}

TEST_F(ReplyParsingTest, Identity)
{
    // Two digits of model, then 0037 for the capacity and a single digit for the voltage. The last
    // character is not used.
    Answer("1A00374X");
    std::int16_t model, capacity, voltage;
    EXPECT_EQ(session_->GetModelCode(&model, &capacity, &voltage, &ret_), kS_OK);
    EXPECT_EQ(model, 0x1A);
    EXPECT_EQ(capacity, 0x37);
    EXPECT_EQ(voltage, 4);

    Answer("FR-A");
    std::string option;
    EXPECT_EQ(session_->GetOption(2, &option, &ret_), kS_OK);
    EXPECT_EQ(option, "FR-A");

    Answer("AU--0123");
    std::string version, subNum;
    EXPECT_EQ(session_->GetVersion(0, &version, &subNum, &ret_), kS_OK);
    // The sub number is the first character alone; the version is the last four.
    EXPECT_EQ(subNum, "A");
    EXPECT_EQ(version, "0123");

    Answer("AU--0123");
    std::int16_t region;
    EXPECT_EQ(session_->GetRegionCode(&region, &ret_), kS_OK);
    // The region is the second character, 'U', given as its code 85.
    EXPECT_EQ(region, 85);

    Answer("A\xC1--0123");
    EXPECT_EQ(session_->GetRegionCode(&region, &ret_), kS_OK);
    // The character is widened with its sign, so the byte C1 becomes -63 and not 193.
    EXPECT_EQ(region, static_cast<std::int16_t>(static_cast<signed char>('\xC1')));
}

TEST_F(ReplyParsingTest, AnalyzerAndMemory)
{
    Answer("0203");
    std::int16_t tuning, error;
    EXPECT_EQ(session_->GetStatus(&tuning, &error, &ret_), kS_OK);
    EXPECT_EQ(tuning, 2);
    EXPECT_EQ(error, 3);
    Answer("000222E0");
    std::int32_t rating;
    EXPECT_EQ(session_->GetRatingTorque(&rating, &ret_), kS_OK);
    // 222E0 in hexadecimal is 131072 + 8928 = 140000, which needs more than 16 bits.
    EXPECT_EQ(rating, 140000);
    Answer("FFFF0010");
    std::int16_t torque, cycle;
    EXPECT_EQ(session_->GetData(0, &torque, &cycle, &ret_), kS_OK);
    EXPECT_EQ(torque, -1);
    EXPECT_EQ(cycle, 16);
    Answer("8000");
    std::int16_t word;
    EXPECT_EQ(session_->GetTraceData(0, &word, &ret_), kS_OK);
    // The lowest 16-bit number, -32768, passes through unchanged.
    EXPECT_EQ(word, static_cast<std::int16_t>(0x8000));
    Answer("1234");
    EXPECT_EQ(session_->GetE2ROM(0, &word, &ret_), kS_OK);
    EXPECT_EQ(word, 0x1234);
    Answer("0003");
    EXPECT_EQ(session_->GetAutoTuning(&word, &ret_), kS_OK);
    EXPECT_EQ(word, 3);
    Answer("80000001");
    std::int32_t info;
    EXPECT_EQ(session_->GetClearValueInfo(0, &info, &ret_), kS_OK);
    // Bit 31 is part of the information, so a marked top bit makes the number negative.
    EXPECT_EQ(info, static_cast<std::int32_t>(0x80000001u));
}

}  // namespace
}  // namespace bridge::testing
