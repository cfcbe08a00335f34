/*
 * Checks how a result code is split into facility and number, mapped to a message number and
 * worded as a short label or a line-open error. The text tests use a fixture that selects English
 * and builds the constant tables first, since texts are compared word for word. The last test
 * looks numbers up through the installed link and then empties the hook for whatever runs next.
 */
#include "app/link/ResultTexts.h"
#include "app/core/CommErrorLookup.h"
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ResultTextsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Settings().LanguageBase = kLanguageEnglish;
        BuildConstantTables();
    }
};

TEST(ResultCodeParts, FacilityAndNumber)
{
    EXPECT_EQ(ErrFacility(0x80010101u), 0x80010000u);
    // Numbers 10 and 12 are translated, to 27 and 25, while 5 passes through; the short label of
    // the first therefore reads NAK.27.
    EXPECT_EQ(ErrNumber(0x8001000Au), 27);
    EXPECT_EQ(ErrNumber(0x8001000Cu), 25);
    EXPECT_EQ(ErrNumber(0x80010005u), 5);
    // The low 16 bits are read as a signed number, so 0xFFFF gives -1 and not 65535.
    EXPECT_EQ(ErrNumber(0x8001FFFFu), -1);
}

TEST(ResultCodeParts, MessageNumberOfEveryFamily)
{
    // The facility matters as well as the low bits: 9 under 0x80030000 is 2007 where 1 and 8 are
    // 2006. A code without a facility, such as 2007, comes back unchanged.
    const std::vector<std::pair<std::uint32_t, int>> cases = {
        {0, 2000},           {0x80020002u, 17},   {0x80020004u, 21},   {0x80020001u, 2002}, {0x80020003u, 2002},
        {0x80030009u, 2007}, {0x80030001u, 2006}, {0x80030008u, 2006}, {0x80A00101u, 2006}, {0x80A0010Au, 2006},
        {0x80010101u, 2001}, {0x80010005u, 5},    {0x8001000Cu, 25},   {0x8001000Au, 27},   {0x80010050u, 80},
        {2007, 2007},        {0x80010000u, 0},    {0x80010002u, 2},
    };
    for (const auto& [code, number] : cases) {
        EXPECT_EQ(CommErrToMsgNo(code), number) << std::hex << code;
    }
}

TEST_F(ResultTextsTest, ShortTexts)
{
    // 0x800107D3 carries 2003, which has a word of its own; 0x800107D8 carries 2008, which has
    // none and falls back to NAK with the number.
    const std::vector<std::pair<std::uint32_t, const char*>> cases = {
        {0, " "},
        {0x80010101u, "TimeOut"},
        {0x80030009u, "No Connect"},
        {0x80030001u, "No Node"},
        {0x80A00101u, "No Node"},
        {0x8001000Au, "NAK.27"},
        {0x80020003u, "SendErr"},
        {0x80010000u, "NAK.0"},
        {0x80010002u, "NAK.2"},
        {0x800107D3u, "SumErr"},
        {0x800107D8u, "NAK.2008"},
    };
    for (const auto& [code, text] : cases) {
        EXPECT_EQ(CommErrMsg(code), QString::fromLatin1(text)) << std::hex << code;
    }
}

TEST_F(ResultTextsTest, OpenErrorTexts)
{
    const std::vector<std::pair<std::uint32_t, const char*>> cases = {
        {0, ""},
        {0x80A00101u, "COM port is not open."},
        {0x80A00104u, "COM port is already open."},
        {0x80A0010Au, "NULL pointer is set as an argument."},
        {0x80030001u, "Setting of the COM port is wrong."},
        {0x80030002u, "Setting of the baud rate is wrong."},
        {0x80030003u, "Setting of the data bit length is wrong."},
        {0x80030004u, "Setting of the parity bit is wrong."},
        {0x80030005u, "Setting of the stop bit length is wrong."},
        {0x80030006u, "Setting of the interrogate time is wrong."},
        {0x80030007u, "Setting of the delimiter at the data trailer is wrong."},
        {0x80030008u, "Setting of the \"time-out\" is wrong."},
        {0x80010101u, "Error was occurred in Talbridge."},
        {0x80030009u, "Error was occurred in Talbridge."},
    };
    for (const auto& [code, text] : cases) {
        EXPECT_EQ(CommOpenErrMsg(code), QString::fromLatin1(text)) << std::hex << code;
    }
}

TEST_F(ResultTextsTest, JapaneseOpenErrorTextsExist)
{
    Settings().LanguageBase = kLanguageJapanese;
    // Texts are addressed as language base plus number, so the same n must give two different
    // texts.
    for (int n = 501; n <= 512; ++n) {
        EXPECT_FALSE(LoadResString(kLanguageJapanese + n).isEmpty()) << n;
        EXPECT_NE(LoadResString(kLanguageJapanese + n), LoadResString(kLanguageEnglish + n)) << n;
    }
    Settings().LanguageBase = kLanguageEnglish;
}

TEST(DriveLinkInstall, CoreLooksUpMessageNumbersThroughTheLink)
{
    InstallDriveLink();
    EXPECT_EQ(CommErrToMsgNo(0x80010101u), 2001);
    EXPECT_EQ(CommErrToMsgNo(0x80030009u), 2007);
    SetCommErrToMsgNoHook({});
}

}  // namespace
