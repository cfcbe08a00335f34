// The line operations: settings, open and close, station selection, access
// levels, and how link failures come back.
#include "server/bridge/engine/tests/EngineFixture.h"

namespace bridge::testing {
namespace {

class LineTest : public EngineFixture {
protected:
    // Opens the line and returns the settings the link was given. The line must be closed
    // beforehand, since a second Open is refused and the last recorded call would then be an older
    // one.
    std::vector<std::int32_t> OpenArguments()
    {
        std::int32_t ret = -1;
        EXPECT_EQ(session_->Open(0, &ret), kS_OK);
        return link_->calls.back().openArguments;
    }
    std::int32_t ret_ = -1;
};

// The order is that of LinkDriver::Open: port 1, 19200 baud, 8 data bits, then parity, stop bits,
// wait time, trailer and a time-out of 1000 ms.
TEST_F(LineTest, DefaultsGoToInvOpenInOrder)
{
    EXPECT_EQ(OpenArguments(), (std::vector<std::int32_t>{1, 19200, 8, 2, 2, 0, 1, 1000}));
}

// The first row is wrong in later places too, such as 38400 baud and time-out 0, yet the port
// decides. The following rows move the first fault one argument further each time, with two rows
// for the wait time, one past either end.
TEST_F(LineTest, SettingsAreCheckedInOrderAndKeptOnFailure)
{
    struct Case {
        std::int32_t args[8];
        std::int32_t code;
    };
    const Case cases[] = {
        {{0, 38400, 9, 3, 1, 16, 3, 0}, comm::kBadPort},      {{3, 38400, 8, 0, 0, 0, 0, 100}, comm::kBadBaudRate},
        {{3, 9600, 6, 0, 0, 0, 0, 100}, comm::kBadDataBits},  {{3, 9600, 7, 3, 0, 0, 0, 100}, comm::kBadParity},
        {{3, 9600, 7, 0, 1, 0, 0, 100}, comm::kBadStopBits},  {{3, 9600, 7, 0, 0, 16, 0, 100}, comm::kBadWaitTime},
        {{3, 9600, 7, 0, 0, -2, 0, 100}, comm::kBadWaitTime}, {{3, 9600, 7, 0, 0, 0, 3, 100}, comm::kBadCrLf},
        {{3, 9600, 7, 0, 0, 0, 0, 0}, comm::kBadTimeOut},
    };
    for (const Case& c : cases) {
        const auto* a = c.args;
        EXPECT_EQ(session_->SetComProtocol(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], &ret_), kS_FALSE);
        EXPECT_EQ(ret_, c.code);
    }
    // The defaults still go out, so a refused call stores none of its values, not even the valid
    // ones before the fault.
    EXPECT_EQ(OpenArguments(), (std::vector<std::int32_t>{1, 19200, 8, 2, 2, 0, 1, 1000}));
}

TEST_F(LineTest, WaitTimeLimitsPassAndNewSettingsWaitForTheNextOpen)
{
    // Wait times -1 and 15 are the ends of the range; -2 and 16 are refused in the test above.
    EXPECT_EQ(session_->SetComProtocol(10, 300, 7, 1, 0, -1, 2, 1, &ret_), kS_OK);
    EXPECT_EQ(session_->SetComProtocol(10, 300, 7, 1, 0, 15, 2, 1, &ret_), kS_OK);
    EXPECT_EQ(OpenArguments(), (std::vector<std::int32_t>{10, 300, 7, 1, 0, 15, 2, 1}));
    // Accepted while the line is open, but the link sees these values only after Close and a new
    // Open.
    EXPECT_EQ(session_->SetComProtocol(2, 9600, 8, 0, 2, 0, 0, 50, &ret_), kS_OK);
    EXPECT_EQ(session_->Close(&ret_), kS_OK);
    EXPECT_EQ(OpenArguments(), (std::vector<std::int32_t>{2, 9600, 8, 0, 2, 0, 0, 50}));
}

TEST_F(LineTest, OpenTwiceAndBadConnectType)
{
    // Connect type 1 is refused before the link is called.
    EXPECT_EQ(session_->Open(1, &ret_), kS_FALSE);
    EXPECT_EQ(ret_, comm::kBadSelector);
    EXPECT_TRUE(link_->calls.empty());
    EXPECT_EQ(session_->Open(0, &ret_), kS_OK);
    EXPECT_EQ(session_->Open(0, &ret_), kS_FALSE);
    EXPECT_EQ(ret_, comm::kAlreadyOpen);
    EXPECT_TRUE(session_->IsOpen());
    // Only the first successful Open reached the link, and the refused second one left the line
    // open.
    EXPECT_EQ(link_->calls.size(), 1u);
}

TEST_F(LineTest, FailedOpenLeavesTheLineClosed)
{
    link_->openSucceeds = false;
    EXPECT_EQ(session_->Open(0, &ret_), kS_FALSE);
    // The link's refusal to open is reported as kBadPort.
    EXPECT_EQ(ret_, comm::kBadPort);
    EXPECT_FALSE(session_->IsOpen());
}

TEST_F(LineTest, CloseNeedsTheOpenLine)
{
    EXPECT_EQ(session_->Close(&ret_), kS_FALSE);
    EXPECT_EQ(ret_, comm::kNotOpen);
    OpenAtStation(4);
    EXPECT_EQ(session_->Close(&ret_), kS_OK);
    // Index 0, because OpenAtStation has emptied the list.
    EXPECT_EQ(link_->calls.at(0).function, "Close");
    EXPECT_FALSE(session_->IsOpen());
}

TEST_F(LineTest, StationSelection)
{
    std::int32_t station = -1;
    EXPECT_EQ(session_->GetAccess(&station, &ret_), kS_FALSE);
    EXPECT_EQ(ret_, comm::kNotOpen);
    OpenAtStation(7);
    // A refused station number leaves the earlier choice in place, so station 7 is still read back
    // below.
    for (std::int32_t bad : {32, -1}) {
        EXPECT_EQ(session_->SetAccess(bad, &ret_), kS_FALSE);
        EXPECT_EQ(ret_, comm::kBadStation);
    }
    EXPECT_EQ(session_->GetAccess(&station, &ret_), kS_OK);
    EXPECT_EQ(station, 7);
    EXPECT_EQ(session_->Close(&ret_), kS_OK);
    EXPECT_EQ(session_->Open(0, &ret_), kS_OK);
    EXPECT_EQ(session_->GetAccess(&station, &ret_), kS_OK);
    // The choice does not outlive the line: a new Open starts at station 0 again.
    EXPECT_EQ(station, 0);
}

TEST_F(LineTest, TimeOutClearsEveryOutput)
{
    OpenAtStation(1);
    Fail(0x101);
    // The outputs start at values other than zero so that the zeros below prove the clearing.
    std::int32_t value = 1234;
    std::int16_t decimals = 5, unit = 6;
    EXPECT_EQ(session_->GetParameter(1, 0, &value, &decimals, &unit, &ret_), kS_FALSE);
    EXPECT_EQ(ret_, comm::kTimeout);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(decimals, 0);
    EXPECT_EQ(unit, 0);
}

// The link's number lands in the low half of the result under 0x80010000: 0x05 gives 0x80010005
// and 0x7D3 gives 0x800107D3, for a parameter write and a free command alike.
TEST_F(LineTest, LinkErrorNumbersAreCombinedWithTheFailureCode)
{
    OpenAtStation(1);
    Fail(0x05);
    EXPECT_EQ(session_->SetParameter(1, 0, 1, &ret_), kS_FALSE);
    EXPECT_EQ(ret_, static_cast<std::int32_t>(0x80010005u));
    Fail(0x7D3);
    std::string text;
    const std::string send = "x";
    EXPECT_EQ(session_->CommandData(&send, 0, 0, &text, &ret_), kS_FALSE);
    EXPECT_EQ(ret_, static_cast<std::int32_t>(0x800107D3u));
}

// Only the time-out, 0x101, counts as success for Reset; another link error such as 0x7D3 still
// comes back as a failure.
TEST_F(LineTest, ResetTakesTheTimeOutAsSuccess)
{
    OpenAtStation(1);
    Fail(0x101);
    EXPECT_EQ(session_->Reset(&ret_), kS_OK);
    EXPECT_EQ(ret_, 0);
    Fail(0x7D3);
    EXPECT_EQ(session_->Reset(&ret_), kS_FALSE);
    EXPECT_EQ(ret_, static_cast<std::int32_t>(0x800107D3u));
}

TEST_F(LineTest, AccessCodesComeFromTheSettings)
{
    // Builds its own session because the fixture's one has default codes. The raw pointer is taken
    // before ownership moves to the session.
    auto link = std::make_unique<RecordingLink>();
    RecordingLink* recorder = link.get();
    InvSession session(std::move(link), AccessCodes{"1A2B", "3C4D"});
    ASSERT_EQ(session.Open(0, &ret_), kS_OK);
    EXPECT_EQ(session.ReleaseLevel2(&ret_), kS_OK);
    EXPECT_EQ(session.ReleaseLevel3(&ret_), kS_OK);
    // Index 0 holds the Open, as nothing empties the list here.
    EXPECT_EQ(recorder->calls.at(1).data, "1A2B");
    EXPECT_EQ(recorder->calls.at(2).data, "3C4D");
    EXPECT_EQ(recorder->calls.at(2).mode, 2);
}

TEST_F(LineTest, AnAccessCodeSettingOfTheWrongLengthIsRefused)
{
    auto link = std::make_unique<RecordingLink>();
    RecordingLink* recorder = link.get();
    InvSession session(std::move(link), AccessCodes{"123", "6816"});
    ASSERT_EQ(session.Open(0, &ret_), kS_OK);
    EXPECT_EQ(session.ReleaseLevel2(&ret_), kS_FALSE);
    EXPECT_EQ(ret_, comm::kTextLength);
    // Only the Open was recorded, so the three-character code was refused before a request went
    // out.
    EXPECT_EQ(recorder->calls.size(), 1u);
}

TEST(AccessCodesTest, DefaultsAndEnvironment)
{
    // Removed first so that values set outside the test run cannot hide the defaults.
    unsetenv("TALBRIDGE_LEVEL2_CODE");
    unsetenv("TALBRIDGE_LEVEL3_CODE");
    EXPECT_EQ(AccessCodes::FromSettings().level2, "6815");
    EXPECT_EQ(AccessCodes::FromSettings().level3, "6816");
    setenv("TALBRIDGE_LEVEL2_CODE", "ABCD", 1);
    // The new value shows at once, so the variable is read at each call and not kept from the
    // earlier ones.
    EXPECT_EQ(AccessCodes::FromSettings().level2, "ABCD");
    unsetenv("TALBRIDGE_LEVEL2_CODE");
}

}  // namespace
}  // namespace bridge::testing
