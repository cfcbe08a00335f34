// Operation, diagnosis, monitor, configuration, trace, analyzer and raw requests
// through the serial link against simulated drives.
#include "server/bridge/engine/tests/LiveFixture.h"

namespace bridge::testing {
namespace {

// Drives the session against the simulator and compares what it reads back with what was set,
// either by an earlier session call or by a text command given straight to the simulator. State
// that takes time to change, such as a motor speeding up or a trace filling, is polled with
// Eventually. Requests go to station 0 unless a test selects another with SetAccess or writes the
// address into a raw request. The order of calls inside a test matters, because later expectations
// build on the state left by earlier steps.
class LiveOperationTest : public LiveFixture {
protected:
    // A failed read gives -1, which satisfies neither the "> 0" nor the "== 0" condition, so
    // Eventually goes on polling instead of taking a failure for a result.
    std::int32_t OutputFrequency()
    {
        std::int32_t value = -1;
        std::int16_t decimals, unit;
        return session_->Read2(1, &value, &decimals, &unit, &ret_) == kS_OK ? value : -1;
    }
};

TEST_F(LiveOperationTest, ModeFrequencyRunAndStop)
{
    std::int16_t mode, status, alarm, tuning, control;
    EXPECT_EQ(session_->SetMode(1, &ret_), kS_OK);
    EXPECT_EQ(session_->GetMode(&mode, &status, &alarm, &tuning, &ret_), kS_OK);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(status, 0);
    // Frequencies travel as whole numbers: 3000 with two decimals is 30.00.
    EXPECT_EQ(session_->SetFrequency(1, 3000, &ret_), kS_OK);
    std::int32_t frequency;
    std::int16_t decimals, unit;
    EXPECT_EQ(session_->GetFrequency(1, &frequency, &decimals, &unit, &ret_), kS_OK);
    EXPECT_EQ(frequency, 3000);
    EXPECT_EQ(decimals, 2);
    // A refusal comes back as kS_FALSE with the reason in ret_. The constant is written unsigned
    // and cast because it has the top bit set and ret_ is signed.
    EXPECT_EQ(session_->SetFrequency(0, 99999, &ret_), kS_FALSE);
    EXPECT_EQ(ret_, static_cast<std::int32_t>(0x8001000Cu));

    EXPECT_EQ(session_->SetControlRun(2, &ret_), kS_OK);
    EXPECT_TRUE(Eventually([&] { return OutputFrequency() > 0; }));
    EXPECT_EQ(session_->GetMode(&mode, &status, &alarm, &tuning, &ret_), kS_OK);
    // Bits 2 and 3 of the status form one field: a status of 4 gives 1 here, while 12 would give
    // 3, the value the alarm test expects.
    EXPECT_EQ((status >> 2) & 3, 1);  // turning forward
    EXPECT_EQ(session_->GetControl(&control, &ret_), kS_OK);
    // Both low bits must be set; the mask leaves the other bits of the control word open.
    EXPECT_EQ(control & 0x03, 0x03);
    EXPECT_EQ(session_->SetControlStop(&ret_), kS_OK);
    EXPECT_TRUE(Eventually([&] { return OutputFrequency() == 0; }));

    EXPECT_EQ(session_->SetControl(4, &ret_), kS_OK);
    // The lambda also requires kS_OK, since control would still hold the word from an earlier read
    // if this one failed.
    EXPECT_TRUE(Eventually([&] { return session_->GetControl(&control, &ret_) == kS_OK && (control & 0x04) != 0; }));
    EXPECT_EQ(session_->SetControl2(0, &ret_), kS_OK);
    EXPECT_EQ(session_->SetMode(2, &ret_), kS_FALSE);
}

TEST_F(LiveOperationTest, AlarmHistoryTroubleAndReset)
{
    // These commands reach the simulator beside the serial link, so the session has to discover
    // the alarm by asking the drive.
    ASSERT_EQ(sim_->Command("alarm 0 0x20"), "ok");
    ASSERT_EQ(sim_->Command("trouble 0 0x80000001"), "ok");
    std::int16_t mode, status, alarm, tuning;
    EXPECT_EQ(session_->GetMode(&mode, &status, &alarm, &tuning, &ret_), kS_OK);
    EXPECT_EQ((status >> 2) & 3, 3);
    std::int16_t content, decimals, unit, code;
    std::int32_t value;
    EXPECT_EQ(session_->GetErrorHistory(1, 1, &content, &value, &decimals, &unit, &ret_), kS_OK);
    EXPECT_EQ(content, 0x20);
    EXPECT_EQ(unit, 1);
    // There has been one alarm so far, so the second history entry is still empty and reads 0.
    EXPECT_EQ(session_->GetErrorHistory(2, 0, &content, &value, &decimals, &unit, &ret_), kS_OK);
    EXPECT_EQ(content, 0);
    EXPECT_EQ(session_->GetTroubleA1(&value, &ret_), kS_OK);
    // The set top bit shows that all 32 bits arrive; as a signed number the word is negative.
    EXPECT_EQ(value, static_cast<std::int32_t>(0x80000001u));
    EXPECT_EQ(session_->GetTroubleA2(&code, &value, &decimals, &unit, &ret_), kS_OK);
    EXPECT_EQ(code, 0);  // no trouble set: the alarm is no trouble word
    // Unlike the alarm command above, this one fills the trouble word: code 0x20 at 3050 with two
    // decimals, which is 30.50.
    ASSERT_EQ(sim_->Command("trouble2 0 0x20 3050"), "ok");
    EXPECT_EQ(session_->GetTroubleA2(&code, &value, &decimals, &unit, &ret_), kS_OK);
    EXPECT_EQ(code, 0x20);
    EXPECT_EQ(value, 3050);
    EXPECT_EQ(decimals, 2);
    EXPECT_EQ(session_->GetTroubleA3(0, &value, &decimals, &unit, &ret_), kS_OK);
    EXPECT_EQ(value, 50);  // Pr.7, 5.0 s
    EXPECT_EQ(decimals, 1);
    // A drive that resets does not answer; that counts as success.
    EXPECT_EQ(session_->Reset(&ret_), kS_OK);
    EXPECT_EQ(ret_, 0);
    EXPECT_EQ(session_->GetMode(&mode, &status, &alarm, &tuning, &ret_), kS_OK);
    // The alarm field is back to 0, so the reset really took place and was not just reported as
    // done.
    EXPECT_EQ((status >> 2) & 3, 0);
    // The two new entries go in front: entry 1 now reads 0x10 and the 0x20 of the first alarm has
    // moved to entry 3. The history therefore survives a reset and is emptied only by
    // ClearErrorHistory.
    ASSERT_EQ(sim_->Command("history 0 0x10 0x11"), "ok");
    EXPECT_EQ(session_->GetErrorHistory(1, 0, &content, &value, &decimals, &unit, &ret_), kS_OK);
    EXPECT_EQ(content, 0x10);
    EXPECT_EQ(session_->GetErrorHistory(3, 0, &content, &value, &decimals, &unit, &ret_), kS_OK);
    EXPECT_EQ(content, 0x20);
    EXPECT_EQ(session_->ClearErrorHistory(&ret_), kS_OK);
    EXPECT_EQ(session_->GetErrorHistory(1, 0, &content, &value, &decimals, &unit, &ret_), kS_OK);
    EXPECT_EQ(content, 0);
}

TEST_F(LiveOperationTest, MonitorsAndTerminals)
{
    // Sets bits 0 and 8; GetInput and GetOptionInput below must both return this pattern.
    ASSERT_EQ(sim_->Command("inputs 0 0x0101"), "ok");
    std::int32_t value;
    std::int16_t decimals, unit, terminal, x1, x2, x3, x4, status;
    EXPECT_EQ(session_->Read(8, &value, &decimals, &unit, &ret_), kS_OK);
    EXPECT_GT(value, 2500);  // DC bus of a 200 V drive, 0.1 V
    EXPECT_EQ(decimals, 1);
    EXPECT_EQ(unit, 3);
    EXPECT_EQ(session_->Read2(5, &value, &decimals, &unit, &ret_), kS_OK);
    EXPECT_EQ(value, 6000);
    EXPECT_EQ(session_->GetInput(&terminal, &ret_), kS_OK);
    EXPECT_EQ(terminal, 0x0101);
    EXPECT_EQ(session_->GetOutput(&terminal, &ret_), kS_OK);
    EXPECT_EQ(terminal, 0);
    EXPECT_EQ(session_->GetInputLocation(1, &x1, &x2, &x3, &x4, &status, &ret_), kS_OK);
    EXPECT_EQ(x2, 1);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(session_->GetOutputLocation(1, &x1, &x2, &x3, &x4, &status, &ret_), kS_OK);
    EXPECT_EQ(x4, 99);
    EXPECT_EQ(session_->GetOptionInput(&value, &ret_), kS_OK);
    EXPECT_EQ(value, 0x0101);
    EXPECT_EQ(session_->GetOptionOutput(&value, &ret_), kS_OK);
}

TEST_F(LiveOperationTest, Identity)
{
    std::int16_t model, capacity, voltage, region;
    EXPECT_EQ(session_->GetModelCode(&model, &capacity, &voltage, &ret_), kS_OK);
    EXPECT_EQ(model, 247);
    // Station 0 was started as a 2.2K model, and 220 is that figure in hundredths.
    EXPECT_EQ(capacity, 220);
    EXPECT_EQ(voltage, 2);
    std::string option, version, subNum;
    EXPECT_EQ(session_->GetOption(1, &option, &ret_), kS_OK);
    // The option text keeps its width of four characters: blanks, not an empty string.
    EXPECT_EQ(option, "    ");
    const std::string puVersion = "0120", puSub = "a";
    EXPECT_EQ(session_->SetPuCode(1, &puVersion, &puSub, &ret_), kS_OK);
    EXPECT_EQ(session_->GetVersion(0, &version, &subNum, &ret_), kS_OK);
    EXPECT_EQ(version, "0120");
    // The sub number was sent as a lower-case "a" and comes back in upper case.
    EXPECT_EQ(subNum, "A");
    EXPECT_EQ(session_->GetRegionCode(&region, &ret_), kS_OK);
    // The region is the character code, so '2' means 50 and not the number 2.
    EXPECT_EQ(region, '2');
    // Moves the session to station 2, whose model code and option text differ, so the same calls
    // show that the answers come from another drive.
    EXPECT_EQ(session_->SetAccess(2, &ret_), kS_OK);
    EXPECT_EQ(session_->GetModelCode(&model, &capacity, &voltage, &ret_), kS_OK);
    EXPECT_EQ(model, 85);
    EXPECT_EQ(session_->GetOption(1, &option, &ret_), kS_OK);
    EXPECT_EQ(option, "OPDI");
}

TEST_F(LiveOperationTest, TraceMemoryHoldsARecordedRun)
{
    std::int16_t word = 0;
    // The offset 2 * 11 leads to 0x7FB6. Counted from Pr.520, place 11 is Pr.531, with two address
    // steps for each word.
    EXPECT_EQ(session_->GetTraceData(0x7FA0 + 2 * 11, &word, &ret_), kS_OK);
    EXPECT_EQ(word, 3);  // Pr.531, the sampling mode
    EXPECT_EQ(session_->GetTraceData(0x6008, &word, &ret_), kS_OK);
    EXPECT_EQ(word, 1);
    EXPECT_EQ(session_->GetTraceData(0x7FD0 + 2, &word, &ret_), kS_OK);
    // The same capacity figure that GetModelCode reports for this drive.
    EXPECT_EQ(word, 220);
    EXPECT_EQ(session_->SetParameter(520, 0, 1, &ret_), kS_OK);  // channel 1: output frequency
    std::int16_t pointer = 0;
    EXPECT_EQ(session_->GetTraceData(0x6006, &pointer, &ret_), kS_OK);
    // The pointer is an address in a signed 16-bit variable. Without the cast, an address from
    // 0x8000 up would turn negative and fail the comparison.
    EXPECT_GE(static_cast<std::uint16_t>(pointer), 0x6020);
}

TEST_F(LiveOperationTest, Pr538StartsAndStopsTheTraceThatMonitor38Shows)
{
    std::int32_t status = -1;
    std::int16_t decimals = 0, unit = 0;
    EXPECT_EQ(session_->Read(38, &status, &decimals, &unit, &ret_), kS_OK);
    EXPECT_EQ(status, 0);  // stopped
    EXPECT_EQ(session_->SetParameter(538, 0, 1, &ret_), kS_OK);
    // This read is not polled, so it has to follow the write directly: a slow step in between
    // could let the trace move on to status 2.
    EXPECT_EQ(session_->Read(38, &status, &decimals, &unit, &ret_), kS_OK);
    EXPECT_EQ(status, 1);  // waiting for the trigger
    EXPECT_TRUE(
        Eventually([&] { return session_->Read(38, &status, &decimals, &unit, &ret_) == kS_OK && status == 2; }));
    EXPECT_EQ(session_->SetParameter(538, 0, 0, &ret_), kS_OK);
    EXPECT_EQ(session_->Read(38, &status, &decimals, &unit, &ret_), kS_OK);
    EXPECT_EQ(status, 0);
}

TEST_F(LiveOperationTest, AnalyzerMeasuresATwoInertiaMachine)
{
    EXPECT_EQ(session_->SetAxisDirection(0, &ret_), kS_OK);
    EXPECT_EQ(session_->SetStrokeLimit(10, &ret_), kS_OK);
    EXPECT_EQ(session_->SetFilterTimeConst(1, &ret_), kS_OK);
    EXPECT_EQ(session_->SetTorque(50, &ret_), kS_OK);
    // The direction, stroke, filter and torque settings are made before the start. Status 1 then
    // means running and 2 finished.
    EXPECT_EQ(session_->Start(1, 0, &ret_), kS_OK);
    std::int16_t tuning = 0, error = 0;
    EXPECT_EQ(session_->GetStatus(&tuning, &error, &ret_), kS_OK);
    EXPECT_EQ(tuning, 1);
    EXPECT_TRUE(Eventually([&] { return session_->GetStatus(&tuning, &error, &ret_) == kS_OK && tuning == 2; }));
    std::int32_t rating = 0;
    EXPECT_EQ(session_->GetRatingTorque(&rating, &ret_), kS_OK);
    EXPECT_GT(rating, 100000);
    int moving = 0;
    // Steps of 15 from 0 to 255 give 18 samples and touch both the first and the last of the 256
    // points without reading them all.
    for (std::int16_t n = 0; n < 256; n += 15) {
        std::int16_t torque = 0, speed = 0;
        // ASSERT ends the test at the first failed read, so the zeros set above are not judged as
        // samples.
        ASSERT_EQ(session_->GetData(n, &torque, &speed, &ret_), kS_OK);
        EXPECT_EQ(std::abs(torque), 1000);
        moving += speed != 0 ? 1 : 0;
    }
    // More than 10 of the 18 samples must show movement; single points where the speed passes
    // through zero are allowed.
    EXPECT_GT(moving, 10);
    EXPECT_EQ(session_->Start(0, 0, &ret_), kS_OK);
    EXPECT_EQ(session_->SetTorque(0, &ret_), kS_OK);
    // Start itself still returns kS_OK; that the run went wrong shows only in GetStatus, as status
    // 3 with a non-zero error.
    EXPECT_EQ(session_->Start(1, 1, &ret_), kS_OK);
    EXPECT_EQ(session_->GetStatus(&tuning, &error, &ret_), kS_OK);
    EXPECT_EQ(tuning, 3);
    EXPECT_NE(error, 0);
}

TEST_F(LiveOperationTest, RawRequestCarriesItsOwnAddress)
{
    // The text begins with the station characters 65, followed by 039A, which is 922 in
    // hexadecimal. The session is still on station 0, so the answer from station 1 proves that the
    // address in the text decides.
    const std::string send = "65039A01000";  // station 1, analog monitor of Pr.922
    std::string reply;
    EXPECT_EQ(session_->CommandData(&send, 0, 0, &reply, &ret_), kS_OK);
    // ASSERT, because the lines below index into the reply. It keeps its framing: a start
    // character at 0, the station text at 1 and 2, an end character at 11 and two more characters.
    ASSERT_EQ(reply.size(), 14u);
    EXPECT_EQ(reply[0], '\x02');
    EXPECT_EQ(reply.substr(1, 2), "65");
    EXPECT_EQ(reply[11], '\x03');
    // The debug window's memory watch: the station text FF reaches whichever drive is there.
    const std::string memory = "FF0FE0"
                               "03E2";
    EXPECT_EQ(session_->CommandData(&memory, 0, 0, &reply, &ret_), kS_OK);
    // The literal is split because a hexadecimal escape takes in all hexadecimal digits that
    // follow; "\x02FF0005" in one piece would be a single, far too large character.
    EXPECT_EQ(reply.substr(0, 7), "\x02"
                                  "FF0005");
}

}  // namespace
}  // namespace bridge::testing
