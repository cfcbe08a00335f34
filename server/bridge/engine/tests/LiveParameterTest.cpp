// Parameter operations through the serial link against simulated drives.
#include "server/bridge/engine/tests/LiveFixture.h"

namespace bridge::testing {
namespace {

// Writes parameters, program steps, calibration values and memory words to simulated drives and
// reads them back through the same session. Values are whole numbers that come with their count of
// decimals and a unit code. Refused requests return kS_FALSE and leave the reason in ret_, and
// some succeed only after a release call has raised the access level. Tests change a value away
// from its initial setting first, so that a later reset or a switch of station can be seen.
class LiveParameterTest : public LiveFixture {};

TEST_F(LiveParameterTest, ReadWriteAndInitialValues)
{
    std::int32_t value = 0;
    std::int16_t decimals = 0, unit = 0;
    EXPECT_EQ(session_->GetParameter(3, 0, &value, &decimals, &unit, &ret_), kS_OK);
    // With two decimals, 6000 stands for 60.00.
    EXPECT_EQ(value, 6000);
    EXPECT_EQ(decimals, 2);
    EXPECT_EQ(unit, 1);
    EXPECT_EQ(session_->SetParameter(3, 0, 5000, &ret_), kS_OK);
    EXPECT_EQ(session_->GetParameter(3, 1, &value, &decimals, &unit, &ret_), kS_OK);
    EXPECT_EQ(value, 5000);
    EXPECT_EQ(session_->GetInitValue(3, &value, &decimals, &unit, &ret_), kS_OK);
    // The initial value stays at 6000 although the parameter itself now holds 5000.
    EXPECT_EQ(value, 6000);
    // The special setting 9999 travels as FFFF where the parameter allows it.
    EXPECT_EQ(session_->GetParameter(19, 0, &value, &decimals, &unit, &ret_), kS_OK);
    // The variable has 32 bits, so FFFF arrives as 65535 and not as -1.
    EXPECT_EQ(value, 0xFFFF);
    // A value outside the model's range is refused by the drive.
    EXPECT_EQ(session_->SetParameter(3, 0, 50000, &ret_), kS_FALSE);
    EXPECT_EQ(ret_, static_cast<std::int32_t>(0x8001000Cu));
    // Each station keeps its own values.
    EXPECT_EQ(session_->SetAccess(1, &ret_), kS_OK);
    EXPECT_EQ(session_->GetParameter(3, 0, &value, &decimals, &unit, &ret_), kS_OK);
    // Station 1 still has 6000 after station 0 was set to 5000.
    EXPECT_EQ(value, 6000);
}

TEST_F(LiveParameterTest, ProgramStepsCalibrationAndAdjustment)
{
    // 30.0 Hz: a step's frequency goes in tenths and comes back with one decimal.
    EXPECT_EQ(session_->SetProgram1(201, 0, 1, 300, 5, 30, &ret_), kS_OK);
    std::int16_t direction, decimals, unit, timeInt, timeDec, timeUnit;
    std::int32_t frequency;
    EXPECT_EQ(
        session_->GetProgram1(201, 0, &direction, &frequency, &decimals, &unit, &timeInt, &timeDec, &timeUnit, &ret_),
        kS_OK);
    EXPECT_EQ(direction, 1);
    EXPECT_EQ(frequency, 300);
    EXPECT_EQ(timeInt, 5);
    EXPECT_EQ(timeDec, 30);
    EXPECT_EQ(decimals, 1);
    EXPECT_EQ(session_->SetProgram2(231, 0, 12, 34, &ret_), kS_OK);
    // Nothing but the two time parts is compared here; the unit is read but left open.
    EXPECT_EQ(session_->GetProgram2(231, 0, &timeInt, &timeDec, &unit, &ret_), kS_OK);
    EXPECT_EQ(timeInt, 12);
    EXPECT_EQ(timeDec, 34);

    std::int32_t proofreading;
    std::int16_t check;
    EXPECT_EQ(session_->SetFmAm(900, 0, 1234, &ret_), kS_OK);
    EXPECT_EQ(session_->GetFmAm(900, 0, &proofreading, &check, &ret_), kS_OK);
    EXPECT_EQ(proofreading, 1234);
    EXPECT_EQ(check, 0);
    EXPECT_EQ(session_->SetFmAm(900, 1, 1234, &ret_), kS_OK);
    EXPECT_EQ(session_->GetFmAm(900, 1, &proofreading, &check, &ret_), kS_OK);
    EXPECT_EQ(check, 0);
    // The check flag reports the meter output at its upper limit.
    EXPECT_EQ(sim_->Command("meterlimit 0 900 1234").rfind("ok", 0), 0u);
    EXPECT_EQ(session_->GetFmAm(900, 1, &proofreading, &check, &ret_), kS_OK);
    // The stored value has not been written again since check was 0; the limit alone makes the
    // difference.
    EXPECT_EQ(check, 1);

    std::int16_t analog, analogPoint, analogUnit, gainPoint, gainUnit, monitor;
    std::int32_t gain;
    EXPECT_EQ(session_->SetAdjust(902, 0, 100, 6000, 0, &ret_), kS_OK);
    EXPECT_EQ(session_->GetAdjust(902, 0, &analog, &analogPoint, &analogUnit, &gain, &gainPoint, &gainUnit, &ret_),
              kS_OK);
    // With the decimals checked below, 100 stands for 10.0 and the gain 6000 for 60.00.
    EXPECT_EQ(analog, 100);
    EXPECT_EQ(gain, 6000);
    EXPECT_EQ(analogPoint, 1);
    EXPECT_EQ(analogUnit, 5);
    EXPECT_EQ(gainPoint, 2);
    EXPECT_EQ(session_->AnalogMonitor(902, &monitor, &decimals, &unit, &ret_), kS_OK);
    EXPECT_GT(monitor, 0);
}

TEST_F(LiveParameterTest, ClearsNeedTheReleasedAccessLevel)
{
    // Moves Pr.3 away from 6000; otherwise the read after the clear could not tell a clear from no
    // change.
    EXPECT_EQ(session_->SetParameter(3, 0, 5000, &ret_), kS_OK);
    EXPECT_EQ(session_->ParameterClear(0, &ret_), kS_FALSE);
    // This number differs from the one for a value out of range, so a caller can tell missing
    // access from a bad value.
    EXPECT_EQ(ret_, static_cast<std::int32_t>(0x8001000Du));
    EXPECT_EQ(session_->ReleaseLevel2(&ret_), kS_OK);
    EXPECT_EQ(session_->ParameterClear(0, &ret_), kS_OK);
    std::int32_t value;
    std::int16_t decimals, unit;
    EXPECT_EQ(session_->GetParameter(3, 0, &value, &decimals, &unit, &ret_), kS_OK);
    EXPECT_EQ(value, 6000);

    EXPECT_EQ(session_->SetClearValue(-1, &ret_), kS_OK);
    // Marks Pr.3 and Pr.40, which fall into different 32-bit words of the information read below.
    EXPECT_EQ(session_->SetClearValue(3, &ret_), kS_OK);
    EXPECT_EQ(session_->SetClearValue(40, &ret_), kS_OK);
    std::int32_t info = 0;
    // The first argument is the parameter number that bit 0 stands for. From 0, Pr.3 is bit 3
    // (value 8); from 32, Pr.40 is bit 40 - 32 = 8 (value 256). The exact comparison also shows
    // that no other mark is set in these words.
    EXPECT_EQ(session_->GetClearValueInfo(0, &info, &ret_), kS_OK);
    EXPECT_EQ(info, 1 << 3);
    EXPECT_EQ(session_->GetClearValueInfo(32, &info, &ret_), kS_OK);
    EXPECT_EQ(info, 1 << 8);
}

TEST_F(LiveParameterTest, E2RomAndAutoTuning)
{
    std::int16_t word = 0;
    // Reading works at the normal access level; the write below is refused until ReleaseLevel3 has
    // been called.
    EXPECT_EQ(session_->GetE2ROM(994, &word, &ret_), kS_OK);
    EXPECT_EQ(word, 5);
    EXPECT_EQ(session_->SetE2ROM(100, 0x1234, &ret_), kS_FALSE);
    EXPECT_EQ(ret_, static_cast<std::int32_t>(0x8001000Du));
    EXPECT_EQ(session_->ReleaseLevel3(&ret_), kS_OK);
    EXPECT_EQ(session_->SetE2ROM(100, 0x1234, &ret_), kS_OK);
    EXPECT_EQ(session_->GetE2ROM(100, &word, &ret_), kS_OK);
    EXPECT_EQ(word, 0x1234);

    // Tuning is selected by the parameter first and begins with the run command, so the order of
    // these two calls matters.
    EXPECT_EQ(session_->SetParameter(96, 0, 1, &ret_), kS_OK);
    EXPECT_EQ(session_->SetControlRun(2, &ret_), kS_OK);
    std::int16_t status = 0;
    // Status 3 is reached only after some time, hence the polling.
    EXPECT_TRUE(Eventually([&] { return session_->GetAutoTuning(&status, &ret_) == kS_OK && status == 3; }));
}

}  // namespace
}  // namespace bridge::testing
