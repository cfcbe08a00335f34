/*
 * Checks the way from a message number to the box that is shown. ShowMessage, ShowSystemMessage
 * and ShowCommError turn the number into text, title, style and help context, and the recorder in
 * the fixture keeps each request and supplies the answer. The language, the run-time error, the
 * table of communication errors and the hook that translates their numbers are process-wide. Tests
 * that change the table or the hook put them back, and the language is set anew before each test.
 */
#include "app/core/MessageCatalogue.h"
#include "app/core/CommErrorLookup.h"
#include "app/core/Language.h"
#include "app/core/ReferenceData.h"
#include "app/core/RuntimeError.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/testsupport/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class MessageCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Settings().LanguageBase = kLanguageEnglish;
        // A fixed caption makes the title predictable for messages that have none of their own,
        // such as 101.
        SetActiveCaptionSource([] { return QStringLiteral("Active Window"); });
    }
    BoxRecorder rec;
};

struct CatalogueCase {
    int code;
    const char* text;
    const char* title;
    // A sum of button set, icon and default button: 292 is 4 + 32 + 256, so Yes and No with No as
    // the default.
    int style;
};

// Combines the fixture with the parameter interface, so each row gets the same SetUp and a fresh
// recorder.
class CatalogueRows : public MessageCatalogueTest, public ::testing::WithParamInterface<CatalogueCase> {};

TEST_P(CatalogueRows, CodeGivesTextTitleAndStyle)
{
    const CatalogueCase& c = GetParam();
    ShowMessage(c.code);
    // Stops the test here if no box was shown, since the lines below index the first one.
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].message, QString::fromUtf8(c.text));
    EXPECT_EQ(rec.boxes[0].title, QString::fromUtf8(c.title));
    EXPECT_EQ(rec.boxes[0].style, c.style);
}

// Some texts break lines with \n and others with \r\n. They are compared exactly, so the
// difference has to be kept.
INSTANTIATE_TEST_SUITE_P(
    Codes, CatalogueRows,
    ::testing::Values(
        CatalogueCase{0, "The setting value is out of range.", "Setting Error", 48},
        CatalogueCase{4, "The data of the list in the PC will be written over. Is it OK?", "Read", 289},
        CatalogueCase{8, "Off line.\nPlease turn on line.", "Procedure Error", 48},
        CatalogueCase{101, "Finished reading.", "Active Window", 64},
        CatalogueCase{107, "There was no write data\r\nDo you want to write the present set value data?", "Block Write",
                      292},
        CatalogueCase{200, "An environment setting (of the program) is illegal.\nPlease try setup again.", "Error", 48},
        CatalogueCase{303, "New settings initialize all data.\nOK, press [Yes]. Exit, press [No].", "New", 292},
        CatalogueCase{304, "The system isn't setup.\r\nPlease setup system.", "Setting error", 48},
        CatalogueCase{306, "Some data are undefined. Can I close this?", "System Settings", 36}));

TEST_F(MessageCatalogueTest, CodesThatReturnTheAnswerReturnIt)
{
    // Answers are used up in order, one for each box.
    rec.answers = {2, 1};
    EXPECT_EQ(ShowMessage(4), 2);
    EXPECT_EQ(ShowMessage(4), 1);
    rec.answers = {2};
    EXPECT_EQ(ShowMessage(0), 0);  // answer not returned
}

TEST_F(MessageCatalogueTest, UnknownCodeAnd104ShowNothing)
{
    EXPECT_EQ(ShowMessage(104), 0);
    EXPECT_EQ(ShowMessage(9999), 0);
    // The return value alone proves nothing, because 0 is also what a message gives when its box
    // was shown and the answer dropped. Only the empty recorder tells the two apart.
    EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(MessageCatalogueTest, CallerTextIsTheTitleOf28)
{
    rec.answers = {2};
    EXPECT_EQ(ShowMessage(28, QStringLiteral("All List Form")), 2);
    EXPECT_EQ(rec.boxes[0].title, QStringLiteral("All List Form"));
    EXPECT_EQ(rec.boxes[0].style, 35);
    // Without a caller's text, 28 falls back to the caption of the active window.
    ShowMessage(28);
    EXPECT_EQ(rec.boxes[1].title, QStringLiteral("Active Window"));
}

TEST_F(MessageCatalogueTest, BoxAlreadyOpenGivesMinusOneOrZero)
{
    // Setting the flag by hand imitates an open box. Messages that return their answer pass the -1
    // on, while code 0 still returns 0.
    MessageBoxes().blnMsgBox = -1;
    EXPECT_EQ(ShowMessage(28, QStringLiteral("x")), -1);
    EXPECT_EQ(ShowMessage(0), 0);
    EXPECT_EQ(ShowSystemMessage(2001, QStringLiteral("07")), -1);
    EXPECT_TRUE(rec.boxes.empty());
    // Left at -1, the flag would make the boxes of later tests be refused.
    MessageBoxes().blnMsgBox = 0;
}

TEST_F(MessageCatalogueTest, Code310ExpandsThePlaceholder)
{
    // For 310 the extra argument goes into the text, not into the title as for 28. Its use depends
    // on the code.
    ShowMessage(310, QStringLiteral("C:/data/a.dsf"));
    EXPECT_EQ(rec.boxes[0].message, QStringLiteral("There is not Default System File.\n(C:/data/a.dsf)"));
    EXPECT_EQ(rec.boxes[0].title, QStringLiteral("REV Uzora Rerureva"));
}

TEST_F(MessageCatalogueTest, Code500ReportsTheRunTimeError)
{
    // Code 500 takes its number and description from the error stored here, not from its own
    // arguments.
    SetRuntimeError(53, QStringLiteral("File not found"));
    ShowMessage(500);
    EXPECT_EQ(rec.boxes[0].message, QStringLiteral("Error NO.53 : File not found"));
}

TEST_F(MessageCatalogueTest, HelpContextZeroOnlyFor200And201)
{
    ShowMessage(201);
    ShowMessage(0);
    EXPECT_EQ(rec.boxes[0].helpContext, 0);
    EXPECT_EQ(rec.boxes[1].helpContext, 1);
}

TEST_F(MessageCatalogueTest, SystemMessage2001)
{
    // The caller passes only the number, and the message puts "Node:" in front of it.
    ShowSystemMessage(2001, QStringLiteral("07"));
    const MessageBoxRequest& b = rec.boxes[0];
    EXPECT_EQ(b.message, QStringLiteral("Node:07\r\nTime out.\r\n\r\nRemove from the cyclic process.\r\n"
                                        "Please confirm the connecting wires and the communication settings.\r\n"));
    EXPECT_EQ(b.title, QStringLiteral("Cyclic Process"));
    EXPECT_EQ(b.style, 54);
    EXPECT_EQ(b.helpContext, 4001);
}

TEST_F(MessageCatalogueTest, SystemMessage9AndUnknown)
{
    ShowSystemMessage(9, QStringLiteral("9"));
    EXPECT_EQ(rec.boxes[0].message, QStringLiteral("9:VFD trip. Set again."));
    EXPECT_EQ(rec.boxes[0].title, QStringLiteral("Tuning Error"));
    EXPECT_EQ(rec.boxes[0].style, 16);
    // An unknown system message still opens a box, empty and with style 0, whereas an unknown code
    // in ShowMessage opens none.
    ShowSystemMessage(77, QStringLiteral("ignored"));
    EXPECT_EQ(rec.boxes[1].message, QString());
    EXPECT_EQ(rec.boxes[1].title, QString());
    EXPECT_EQ(rec.boxes[1].style, 0);
}

TEST_F(MessageCatalogueTest, CommErrorWithUnknownNumber)
{
    // The hook gives 4242 for whatever error value it gets, so the second argument below has no
    // effect on the number shown. No row describes 4242, which leads to the unknown error text and
    // help context 0.
    SetCommErrToMsgNoHook([](std::uint32_t) { return 4242; });
    ShowCommError(5, 0x80010000u);
    SetCommErrToMsgNoHook({});
    const MessageBoxRequest& b = rec.boxes[0];
    EXPECT_EQ(b.message, QStringLiteral("Node : 5\r\nUnknown Error.(4242)"));
    EXPECT_EQ(b.title, QStringLiteral("Communication Error"));
    EXPECT_EQ(b.style, 54);
    EXPECT_EQ(b.helpContext, 0);
}

TEST_F(MessageCatalogueTest, JapaneseFallsBackToEnglishForMissingTexts)
{
    // Needs no reset afterwards, because SetUp selects English again before the next test of this
    // fixture.
    Settings().LanguageBase = kLanguageJapanese;
    ShowMessage(0);
    EXPECT_EQ(rec.boxes[0].message, QString::fromUtf8("設定値が範囲外です。"));
    ShowMessage(7);
    EXPECT_EQ(rec.boxes[1].message, QString::fromUtf8("'エラー' 範囲外です。"));
    EXPECT_EQ(LoadText(204), QStringLiteral("LNK"));  // the same text in both languages
}

}  // namespace

namespace {

TEST_F(MessageCatalogueTest, CommErrorFromTheNakTable)
{
    // The row holds the number, the help context, the short text and the explanation. The box
    // shows the short text with the number in brackets, then the explanation on its own line.
    References().NakErrTable = {
        {25, 3025, QStringLiteral("Data range error"), QStringLiteral("The value is out of range.")}};
    SetCommErrToMsgNoHook([](std::uint32_t) { return 25; });
    ShowCommError(12, 0x8001000Cu);
    SetCommErrToMsgNoHook({});
    // The table is shared, so the row must not stay for tests that expect an unknown number.
    References().NakErrTable.clear();
    EXPECT_EQ(rec.boxes[0].message, QStringLiteral("Node : 12\r\nData range error(25)\r\nThe value is out of range."));
    EXPECT_EQ(rec.boxes[0].helpContext, 3025);
}

}  // namespace
