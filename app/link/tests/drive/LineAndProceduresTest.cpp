// The line and the drive procedures end to end: the automation class created by
// its class identifier, through TalbridgeInv and the serial link to drivesim.
#include "app/link/testsupport/LinkDrive.h"

#include "app/link/LinkSession.h"
#include "app/link/MonitorProcedures.h"
#include "app/link/OperationProcedures.h"
#include "app/link/ParameterProcedures.h"
#include "app/link/RawCommand.h"
#include "app/link/ResultCodes.h"
#include "app/link/ResultTexts.h"

#include <cstdlib>

namespace {

TEST_F(LinkDrive, OpensTheLineAndKeepsOneObjectUntilClosed)
{
    // The old text makes the next check meaningful: a successful open must clear the caller's
    // string, not merely leave it alone.
    QString error = QStringLiteral("old");
    EXPECT_EQ(CommOpen(error), 0u);
    EXPECT_TRUE(error.isEmpty());
    IDispTalInvCommunication* first = Automation();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CommOpen(error), 0u);  // closes the first object and opens a new one
    EXPECT_NE(Automation(), nullptr);
    CommClose();
    EXPECT_EQ(Automation(), nullptr);
    float value = 0.0f;
    // With the line closed, the read returns kResultNotOpen and the session keeps the same code in
    // LastResult, where later callers can look it up.
    EXPECT_EQ(ReadParameter(0, 1, value), kResultNotOpen);
    EXPECT_EQ(LinkSession().LastResult, kResultNotOpen);
}

TEST_F(LinkDrive, ResettingTheSessionClosesTheLineSoItOpensAgain)
{
    QString error;
    ASSERT_EQ(CommOpen(error), 0u);
    // -1 is the online value of the flag, set by hand here so that the reset to 0 can be seen.
    LinkSession().OnlineFlag = -1;
    ResetLinkSession();
    EXPECT_EQ(Automation(), nullptr);
    EXPECT_EQ(LinkSession().OnlineFlag, 0);
    // The port was given back: a new session opens it and reaches the drive.
    CommSettings settings;
    // Only the time-out differs from a default CommSettings, so the new open does not lean on
    // settings from before the reset.
    settings.TimeOut = 200;
    ReplaceCommSettings(settings);
    ASSERT_EQ(CommOpen(error), 0u) << error.toStdString();
    float value = 0.0f;
    EXPECT_EQ(ReadParameter(0, 1, value), kResultOk);
}

TEST_F(LinkDrive, AnUnopenablePortGivesTheServersCodeAndText)
{
    // The port number picks the variable: port 9 is opened through KELDARE_PORT9, here a path that
    // does not exist.
    setenv("KELDARE_PORT9", "/nonexistent/port", 1);
    CommSettings settings = GetCommSettings();
    settings.Port = 9;
    SetCommSettings(settings);
    QString error;
    EXPECT_EQ(CommOpen(error), 0x80030001u);
    EXPECT_EQ(error, QStringLiteral("Setting of the COM port is wrong."));
    EXPECT_EQ(Automation(), nullptr);
}

TEST_F(LinkDrive, AClassThatIsNotRegisteredFailsWithTheTalbridgeText)
{
    // While this registry is in place the class identifier cannot be found, so the open fails
    // before there is any object to ask for an error text.
    TempRegistry empty;
    QString error;
    EXPECT_NE(CommOpen(error), 0u);
    EXPECT_EQ(error, QStringLiteral("Error was occurred in Talbridge."));
    EXPECT_EQ(Automation(), nullptr);
}

TEST_F(LinkDrive, WritesAndReadsAParameterWithItsScaling)
{
    Open();
    QString text, increment, unit;
    // With an increment of 0.01, 50.257 is 5025.7 steps; cutting to 5025 gives 50.25, where
    // rounding to nearest would give 50.26.
    ASSERT_EQ(WriteParameter(1, 1, 50.257f, &text, &increment, &unit), 0u);
    EXPECT_EQ(text, QStringLiteral("50.25"));  // rounded down to the increment
    EXPECT_EQ(increment, QStringLiteral("0.01"));
    float value = 0.0f;
    ASSERT_EQ(ReadParameter(1, 1, value, &text, &increment, &unit), 0u);
    EXPECT_FLOAT_EQ(value, 50.25f);
    EXPECT_EQ(text, QStringLiteral("50.25"));
    EXPECT_FALSE(unit.isEmpty());
}

TEST_F(LinkDrive, TheSpecialSettingTravelsAsItsRawCode)
{
    Open();
    ASSERT_EQ(WriteParameter(0, 80, 9999.0f), 0u);
    float value = 0.0f;
    QString text;
    ASSERT_EQ(ReadParameter(0, 80, value, &text), 0u);
    EXPECT_EQ(value, 9999.0f);
    // The text has no decimals: 9999 is passed through as a code and not scaled by the parameter's
    // increment.
    EXPECT_EQ(text, QStringLiteral("9999"));
}

TEST_F(LinkDrive, AValueOutsideTheRangeIsRefusedByTheDrive)
{
    Open();
    EXPECT_NE(WriteParameter(0, 1, 500.0f), 0u);
    float value = 0.0f;
    ASSERT_EQ(ReadParameter(0, 1, value), 0u);
    // Reading 120 afterwards shows that the refused 500 did not replace the stored value.
    EXPECT_FLOAT_EQ(value, 120.0f);
}

TEST_F(LinkDrive, TroubleMasksReachTheCallerWithAllThirtyTwoBits)
{
    Open();
    ASSERT_EQ(drive_->Command("trouble 1 0x12345678").rfind("ok", 0), 0u);
    std::int32_t mask = 0;
    ASSERT_EQ(ReadTroubleA1(1, mask), 0u);
    // Both 16-bit halves are non-zero and differ, so a mask cut to 16 bits would show as 0x5678
    // and swapped halves as 0x56781234.
    EXPECT_EQ(mask, 0x12345678);
}

TEST_F(LinkDrive, ASilentDriveTimesOutAfterTheRetries)
{
    Open();
    ASSERT_EQ(drive_->Command("fault 2 noreply").rfind("ok", 0), 0u);
    float value = 0.0f;
    EXPECT_EQ(ReadParameter(2, 1, value), kResultTimeout);
    EXPECT_EQ(CommErrMsg(LinkSession().LastResult), QStringLiteral("TimeOut"));
    // The fault belongs to station 2 alone; its time-out must leave the line usable for the next
    // station.
    EXPECT_EQ(ReadParameter(1, 1, value), 0u);
}

TEST_F(LinkDrive, OperationModeIsSetAndReadBack)
{
    Open();
    // Setting a mode needs a configured station; without one the call ends in kResultNoStation,
    // even before an open line is asked for.
    Configure({0});
    ASSERT_EQ(SetOperationMode(0, kModeLnk), 0u);
    OperationModeReading reading;
    ASSERT_EQ(ReadOperationMode(0, reading), 0u);
    EXPECT_EQ(reading.mode, 4);
    EXPECT_EQ(SetOperationMode(0, 3), kResultBadMode);
}

TEST_F(LinkDrive, WithoutAConfiguredStationTheModeIsNotSet)
{
    EXPECT_EQ(SetOperationMode(0, kModePu), kResultNoStation);
}

TEST_F(LinkDrive, MonitorZeroIsRefusedWithoutARequest)
{
    Open();
    MonitorReading reading;
    // The two codes differ only in the low byte, which carries the monitor number: 0x600 asks for
    // monitor 0, 0x601 for monitor 1.
    EXPECT_EQ(ReadMonitor(0, 0x600, reading), kResultMonitorZero);
    EXPECT_EQ(ReadMonitor(0, 0x601, reading), 0u);
}

TEST_F(LinkDrive, ARawRequestReturnsTheWholeReply)
{
    Open();
    QString reply = QStringLiteral("kept");
    CommClose();
    EXPECT_EQ(SendRawCommand(QStringLiteral("0001"), 0, 0, reply), kResultNotOpen);
    // A request that fails for want of a line leaves the caller's reply text untouched.
    EXPECT_EQ(reply, QStringLiteral("kept"));
    Open();
    ASSERT_EQ(SendRawCommand(QStringLiteral("640510"), 0, 0, reply), 0u);
    // This has to stop the test, since front() on an empty QString is undefined.
    ASSERT_FALSE(reply.isEmpty());
    EXPECT_EQ(reply.front().unicode(), 2);  // STX: a read answered with data
}

}  // namespace
