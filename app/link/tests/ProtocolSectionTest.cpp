/*
 * Checks how communication settings pass between an ini file's protocol section, the CommSettings
 * struct and the link session. The fixture keeps one file, k.ini, in a temporary directory; tests
 * write text there and parse it, or let the writer fill it and then inspect both the parsed struct
 * and the raw text. Text and stored codes differ: stop bit "1" is code 0, a true flag is -1, and
 * parity None, Odd and Even are 0, 1 and 2. The last test leaves the file aside and covers merging
 * settings into the shared session.
 */
#include "app/link/ProtocolSection.h"
#include "app/link/LinkSession.h"
#include "platform/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ProtocolSectionTest : public ::testing::Test {
protected:
    // The body lands behind an unrelated section and a lower-case header, so each parse also shows
    // that the section is found past another one and whatever the case of its name.
    CommSettings Parse(const std::string& body) const
    {
        dir.Write("k.ini", "[Setup]\r\nDataDir=x\r\n[protocol]\r\n" + body);
        return ParseProtocolSection(Path());
    }
    [[nodiscard]] QString Path() const { return QString::fromStdString(dir.File("k.ini")); }

    TempDir dir;
};

// These values are what the fallback cases further down expect, so a changed default must be
// changed there too.
TEST_F(ProtocolSectionTest, NoSectionGivesTheDefaults)
{
    dir.Write("k.ini", "[Setup]\r\nDataDir=x\r\n");
    const CommSettings s = ParseProtocolSection(Path());
    EXPECT_EQ(s.Port, 1);
    EXPECT_EQ(s.BaudRate, 19200);
    EXPECT_EQ(s.DataLength, 8);
    EXPECT_EQ(s.StopBit, 2);
    EXPECT_EQ(s.Parity, 2);
    EXPECT_EQ(s.CheckSum, -1);
    EXPECT_EQ(s.Terminater, 1);
    EXPECT_EQ(s.TimeOut, 1000);
    EXPECT_EQ(s.RetryCount, 3);
    EXPECT_EQ(s.WaitTimeFlag, 0);
    EXPECT_FLOAT_EQ(s.PollInterval, 1.0f);
}

struct FieldCase {
    std::string line;
    // A pointer to member lets one table check different fields. It fits only the 16-bit ones,
    // which is why the float PollInterval has a test of its own.
    std::int16_t CommSettings::*field;
    int expected;
};

TEST_F(ProtocolSectionTest, EachKeyTakesItsFormsAndFallsBackOtherwise)
{
    // Key names match in any case. TimeOut is range-checked before it is rounded: 0.4 is above
    // zero and so becomes 0, while a plain 0 falls back to 1000. Halves go to the even neighbour,
    // 4999.5 to 5000 and 250.5 to 250. Retry below 1 is raised to 1 instead of falling back, but
    // 99999, too large for 16 bits, gives the default 3.
    const std::vector<FieldCase> cases = {
        {"Port=7", &CommSettings::Port, 7},
        {"Port=10", &CommSettings::Port, 1},
        {"Port=01", &CommSettings::Port, 1},
        {"BaudRate=9600", &CommSettings::BaudRate, 9600},
        {"Baudrate=300", &CommSettings::BaudRate, 300},
        {"BaudRate=38400", &CommSettings::BaudRate, 19200},
        {"DataLength=7", &CommSettings::DataLength, 7},
        {"DataLength=9", &CommSettings::DataLength, 8},
        {"StopBit=1", &CommSettings::StopBit, 0},
        {"StopBit=1.0", &CommSettings::StopBit, 2},
        {"Parity=even", &CommSettings::Parity, 2},
        {"Parity=None", &CommSettings::Parity, 0},
        {"Parity=odd", &CommSettings::Parity, 1},
        {"Parity=mark", &CommSettings::Parity, 2},
        {"Checksum=False", &CommSettings::CheckSum, 0},
        {"CheckSum=yes", &CommSettings::CheckSum, -1},
        {"Terminater=crlf", &CommSettings::Terminater, 2},
        {"Terminater=None", &CommSettings::Terminater, 0},
        {"Terminater=LF", &CommSettings::Terminater, 1},
        {"TimeOut=1000", &CommSettings::TimeOut, 1000},
        {"TimeOut=5000", &CommSettings::TimeOut, 5000},
        {"TimeOut=4999.5", &CommSettings::TimeOut, 5000},
        {"TimeOut=250.5", &CommSettings::TimeOut, 250},
        {"TimeOut=0.4", &CommSettings::TimeOut, 0},
        {"TimeOut=5001", &CommSettings::TimeOut, 1000},
        {"TimeOut=0", &CommSettings::TimeOut, 1000},
        {"TimeOut=abc", &CommSettings::TimeOut, 1000},
        {"TimeOut=", &CommSettings::TimeOut, 1000},
        {"WaitTImeFlag=true", &CommSettings::WaitTimeFlag, -1},
        {"WaitTimeFlag=False", &CommSettings::WaitTimeFlag, 0},
        {"Retry=0", &CommSettings::RetryCount, 1},
        {"Retry=-3", &CommSettings::RetryCount, 1},
        {"Retry=2.5", &CommSettings::RetryCount, 2},
        {"Retry=7", &CommSettings::RetryCount, 7},
        {"Retry=99999", &CommSettings::RetryCount, 3},
        {"Retry=many", &CommSettings::RetryCount, 3},
    };
    for (const FieldCase& c : cases) {
        const CommSettings s = Parse(c.line + "\r\n");
        EXPECT_EQ(s.*c.field, c.expected) << c.line;
    }
}

TEST_F(ProtocolSectionTest, PollingTimeAboveZeroUpToSixty)
{
    // Zero is outside the range and 60 inside it; anything out of range or not a number gives 1.0,
    // with no clamping to the nearer end.
    const std::vector<std::pair<std::string, float>> cases = {
        {"60", 60.0f}, {"0.5", 0.5f}, {"60.5", 1.0f}, {"0", 1.0f}, {"-1", 1.0f}, {"100", 1.0f}, {"x", 1.0f},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_FLOAT_EQ(Parse("PoringTime=" + text + "\r\n").PollInterval, expected) << text;
    }
}

TEST_F(ProtocolSectionTest, SavedSettingsReadBackAsSaved)
{
    // The Retry line is there before the write, so reading back 5 shows that the writer updates
    // the section and does not replace it.
    dir.Write("k.ini", "[Protocol]\r\nRetry=5\r\n");
    CommSettings saved;
    saved.Port = 4;
    saved.BaudRate = 4800;
    saved.DataLength = 7;
    saved.StopBit = 0;
    saved.Parity = 1;
    saved.CheckSum = 0;
    saved.Terminater = 2;
    saved.TimeOut = 5000;
    saved.PollInterval = 0.5f;
    saved.WaitTimeFlag = -1;
    ASSERT_TRUE(WriteProtocolSection(Path(), saved));

    const CommSettings read = ParseProtocolSection(Path());
    CommSettings expected = saved;
    expected.RetryCount = 5;     // never written, kept from the file
    expected.WaitTimeFlag = -1;  // written as saved
    EXPECT_EQ(read, expected);

    // Reading back cannot reveal the spelling, since the parser takes keys and words in several
    // forms; the raw text pins what the writer puts down.
    const std::string text = dir.Read("k.ini");
    for (const char* line : {"Port=4", "Baudrate=4800", "DataLength=7", "StopBit=1", "Parity=Odd", "Checksum=False",
                             "Terminater=CRLF", "TimeOut=5000", "PoringTime=0.5", "WaitTimeFlag=True"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

TEST_F(ProtocolSectionTest, WriterSpellsEveryCode)
{
    // No file exists yet, so the writer has to create it. Fields left alone show the struct's own
    // defaults, such as TimeOut=1000. 1234 is not an accepted rate and is written as 19200, and
    // 60.0f is written without a decimal part.
    CommSettings s;
    s.Parity = 0;
    s.Terminater = 0;
    s.PollInterval = 60.0f;
    s.BaudRate = 1234;
    ASSERT_TRUE(WriteProtocolSection(Path(), s));
    const std::string text = dir.Read("k.ini");
    for (const char* line : {"Parity=None", "Terminater=None", "PoringTime=60", "Baudrate=19200", "StopBit=2",
                             "Checksum=True", "WaitTimeFlag=False", "TimeOut=1000"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

TEST_F(ProtocolSectionTest, UnwritableFileIsReported)
{
    // The directory "missing" is never made, and the writer reports failure instead of creating
    // it.
    EXPECT_FALSE(WriteProtocolSection(QString::fromStdString(dir.File("missing/k.ini")), CommSettings{}));
}

TEST(CommSettingsTest, SetKeepsRetryAndWaitFlag)
{
    CommSettings file;
    file.RetryCount = 6;
    file.WaitTimeFlag = -1;
    // Replacing takes over the whole struct, including the retry count and wait flag that the
    // later Set must leave alone: the dialog's 1 and 0 are dropped for 6 and -1.
    ReplaceCommSettings(file);
    CommSettings dialog;
    dialog.Port = 3;
    dialog.RetryCount = 1;
    dialog.WaitTimeFlag = 0;
    SetCommSettings(dialog);
    EXPECT_EQ(GetCommSettings().Port, 3);
    EXPECT_EQ(GetCommSettings().RetryCount, 6);
    EXPECT_EQ(GetCommSettings().WaitTimeFlag, -1);
    // The settings live in the session shared by the whole process, so they are cleared here to
    // keep them from reaching later tests.
    ResetLinkSession();
}

}  // namespace
