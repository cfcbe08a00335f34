// The communication settings dialog's decisions, without a window.
#include "app/link/TermSettingLogic.h"
#include "app/core/Settings.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/testsupport/DataFolder.h"
#include "app/link/CommLine.h"
#include "app/link/LinkSession.h"
#include "app/link/PollingService.h"
#include "app/link/ProtocolSection.h"
#include "app/link/testsupport/FakePollingHost.h"
#include "platform/com/testsupport/TempRegistry.h"

#include <gtest/gtest.h>

namespace {

// Runs the dialog's logic on a settings file in the test's own data folder, with message boxes
// recorded for checking. The link session is reset before and after, so each test starts from the
// default settings.
class TermSetting : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetLinkSession();
        Settings().SettingsFile = data_.Path("files/us/keldarin_e.ini");
        data_.Write("files/us/keldarin_e.ini", "[Setup]\r\n");
    }
    void TearDown() override
    {
        ResetLinkSession();
        Settings().SettingsFile.clear();
    }

    DataFolder data_;
    BoxRecorder boxes_;
};

TEST_F(TermSetting, ShowsValuesTheControlsCannotShowAsTheirNearestEntries)
{
    CommSettings odd;
    odd.DataLength = 6;
    odd.Parity = 5;
    odd.StopBit = 1;
    odd.Terminater = 7;
    odd.BaudRate = 1234;
    SetCommSettings(odd);
    TermSettingLogic logic;
    const TermSettingView view = logic.Show();
    EXPECT_EQ(TermSettingLogic::Entries(TermList::DataLength).at(view.dataLength), QStringLiteral("7"));
    EXPECT_EQ(TermSettingLogic::Entries(TermList::Parity).at(view.parity), QStringLiteral("None"));
    EXPECT_EQ(TermSettingLogic::Entries(TermList::StopBit).at(view.stopBit), QStringLiteral("2"));
    EXPECT_EQ(TermSettingLogic::Entries(TermList::Delimiter).at(view.delimiter), QStringLiteral("CR,LF"));
    EXPECT_EQ(TermSettingLogic::Entries(TermList::BaudRate).at(view.baudRate), QStringLiteral("19200"));
    // The copy holds the value of the entry shown, not the odd one: data length 6 becomes 7,
    // parity 5 becomes 0, stop bit 1 becomes 2 and delimiter 7 becomes 2.
    EXPECT_EQ(logic.Copy().DataLength, 7);
    EXPECT_EQ(logic.Copy().Parity, 0);
    EXPECT_EQ(logic.Copy().StopBit, 2);
    EXPECT_EQ(logic.Copy().Terminater, 2);
}

TEST_F(TermSetting, ChoosingAnEntryTakesItsValue)
{
    TermSettingLogic logic;
    logic.Choose(TermList::Parity, 1);
    logic.Choose(TermList::StopBit, 0);
    // The second argument is the entry's position, not its value: position 5 of the baud rates is
    // 9600, and position 1 of the check sum list is 0.
    logic.Choose(TermList::BaudRate, 5);
    logic.Choose(TermList::CheckSum, 1);
    EXPECT_EQ(logic.Copy().Parity, 1);
    EXPECT_EQ(logic.Copy().StopBit, 0);
    EXPECT_EQ(logic.Copy().BaudRate, 9600);
    EXPECT_EQ(logic.Copy().CheckSum, 0);
}

TEST_F(TermSetting, SpinButtonsWrapAndStopAtTheirLimits)
{
    TermSettingLogic logic;
    EXPECT_EQ(logic.SpinPort(QStringLiteral("1"), false), QStringLiteral("9"));
    // Ports wrap round between 1 and 9 in both directions, and the new one goes straight into the
    // copy.
    EXPECT_EQ(logic.SpinPort(QStringLiteral("9"), true), QStringLiteral("1"));
    EXPECT_EQ(logic.Copy().Port, 1);
    // An empty box has no number to step from: no value comes back, and a message is raised.
    EXPECT_EQ(logic.SpinPort(QString(), true), std::nullopt);
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_EQ(boxes_.boxes[0].message, QStringLiteral("The input data is wrong."));

    struct Case {
        QString text;
        bool up;
        QString poll;
        QString timeOut;
    };
    // One click changes the value by 1. A step from 1 down would reach 0 and is not taken, 59.5 up
    // is held at 60 for the poll time, and 5000 is the top for the time-out. A poll time far
    // beyond its limit is brought back to 60.
    const Case cases[] = {
        {QStringLiteral("1"), false, QStringLiteral("1"), QStringLiteral("1")},
        {QStringLiteral("1.5"), false, QStringLiteral("0.5"), QStringLiteral("0.5")},
        {QStringLiteral("59.5"), true, QStringLiteral("60"), QStringLiteral("60.5")},
        {QStringLiteral("5000"), true, QStringLiteral("60"), QStringLiteral("5000")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TermSettingLogic::SpinPollTime(c.text, c.up), c.poll) << c.text.toStdString();
        EXPECT_EQ(TermSettingLogic::SpinTimeOut(c.text, c.up), c.timeOut) << c.text.toStdString();
    }
}

TEST_F(TermSetting, ValidationNamesTheBoxAndTheMessage)
{
    struct Case {
        QString poll;
        QString timeOut;
        TermBox box;
        QString message;
    };
    // 60 and 5000 are still accepted as the upper limits, and 0 is refused for both. A number
    // beyond the limits is out of range, a text that is no number is wrong, and the returned box
    // is the one at fault.
    const Case cases[] = {
        {QStringLiteral("60"), QStringLiteral("5000"), TermBox::None, QString()},
        {QStringLiteral("60.5"), QStringLiteral("1000"), TermBox::PollTime, QStringLiteral("out of range")},
        {QStringLiteral("0"), QStringLiteral("1000"), TermBox::PollTime, QStringLiteral("out of range")},
        {QStringLiteral("abc"), QStringLiteral("1000"), TermBox::PollTime, QStringLiteral("wrong")},
        {QStringLiteral("1"), QStringLiteral("5001"), TermBox::TimeOut, QStringLiteral("out of range")},
        {QStringLiteral("1"), QStringLiteral("0"), TermBox::TimeOut, QStringLiteral("out of range")},
        {QStringLiteral("1"), QStringLiteral("x"), TermBox::TimeOut, QStringLiteral("wrong")},
    };
    for (const Case& c : cases) {
        boxes_.boxes.clear();
        TermSettingLogic logic;
        EXPECT_EQ(logic.Validate(QStringLiteral("3"), c.poll, c.timeOut), c.box) << c.poll.toStdString();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(boxes_.boxes.empty());
            EXPECT_EQ(logic.Copy().TimeOut, 5000);
            EXPECT_EQ(logic.Copy().Port, 3);
        } else {
            ASSERT_EQ(boxes_.boxes.size(), 1u);
            EXPECT_TRUE(boxes_.boxes[0].message.contains(c.message)) << boxes_.boxes[0].message.toStdString();
        }
    }
}

TEST_F(TermSetting, SaveAfterFactoryValuesWritesTheTenKeysAndATimeOutOf5000ReadsBack)
{
    TermSettingLogic logic;
    logic.Defaults();
    const TermSettingView view = logic.Show();
    logic.Save(view.port, view.pollTime, view.timeOut);
    const std::string ini = data_.Read("files/us/keldarin_e.ini");
    // Each key is looked for exactly as the file stores it, with parity, flags and delimiter
    // written as words; a changed spelling in the writer fails here.
    for (const char* line : {"Port=1", "Baudrate=19200", "DataLength=8", "StopBit=2", "Parity=Even", "Checksum=True",
                             "Terminater=CR", "TimeOut=1000", "PoringTime=1", "WaitTimeFlag=False"}) {
        EXPECT_NE(ini.find(line), std::string::npos) << line;
    }
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_EQ(boxes_.boxes[0].message, QStringLiteral("Finished writing."));

    // 5000 is the highest time-out that Validate accepts, so it has to survive the file and reach
    // both the copy and the held settings.
    logic.Save(view.port, view.pollTime, QStringLiteral("5000"));
    logic.ReadFile();
    EXPECT_EQ(logic.Copy().TimeOut, 5000);
    EXPECT_EQ(GetCommSettings().TimeOut, 5000);
}

TEST_F(TermSetting, OkThatCannotOpenTheLineStaysOpenWithPollingStopped)
{
    // With no automation server registered the line cannot be opened, whatever the settings.
    TempRegistry nothingRegistered;
    auto host = std::make_unique<FakePollingHost>();
    FakePollingHost* fake = host.get();
    // Set first, so the false found later must come from Ok() stopping the polling.
    fake->timerEnabled = true;
    InstallPolling(std::move(host));
    LinkSession().OnlineFlag = -1;
    TermSettingLogic logic;
    // The entries are kept and the polling stays stopped even though the open fails: port 2 and
    // time-out 300 are held while the dialog remains open with one box.
    EXPECT_EQ(logic.Ok(QStringLiteral("2"), QStringLiteral("0.5"), QStringLiteral("300")), TermOutcome::StayOpen);
    EXPECT_EQ(GetCommSettings().Port, 2);
    EXPECT_EQ(GetCommSettings().TimeOut, 300);
    EXPECT_EQ(fake->timerEnabled, false);
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_EQ(Automation(), nullptr);
    LinkSession().OnlineFlag = 0;
}

TEST_F(TermSetting, CancelledEntriesChangeNothing)
{
    {
        TermSettingLogic logic;
        logic.Choose(TermList::Parity, 2);
        // Validate fills only the logic's own copy. The block ends without Save or Ok, so the held
        // settings still equal the defaults.
        EXPECT_EQ(logic.Validate(QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("2000")), TermBox::None);
    }
    EXPECT_EQ(GetCommSettings(), CommSettings{});
}

}  // namespace
