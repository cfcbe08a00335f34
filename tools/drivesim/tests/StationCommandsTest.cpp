// The control commands that set a station's diagnosis, tuning, trace and
// analyzer behaviour, read back through the drive's own instructions.
#include "tools/drivesim/StationCommands.h"

#include <gtest/gtest.h>

#include "tools/drivesim/ControlCommands.h"

namespace drivesim {
namespace {

Request Long(const std::string& instruction, const std::string& data = "")
{
    Request r;
    r.station = 0;
    r.stationText = "00";
    r.instruction = instruction;
    r.data = data;
    r.sumOk = r.wellFormed = true;
    return r;
}

class StationCommands : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(sim_.AddStation(0, BuiltinModels().front(), start_)); }
    std::string Run(const std::string& command, Clock::duration after = {})
    {
        return RunCommand(sim_, command, start_ + after).answer;
    }
    std::string Ask(const std::string& instruction, const std::string& data = "", Clock::duration after = {})
    {
        return Station().Handle(Long(instruction, data), start_ + after).data;
    }
    Drive& Station() { return *sim_.Station(0); }

    OutputLine line_{Clock::duration::zero()};
    Simulator sim_{line_};
    const Clock::time_point start_ = Clock::now();
};

TEST_F(StationCommands, TroubleA2AndE2RomWordsReadBack)
{
    EXPECT_EQ(Ask("0641"), "0000"
                           "001770"
                           "41");  // nothing set: word 0 with the set frequency
    EXPECT_EQ(Run("trouble2 0 0x41 3050"), "ok");
    EXPECT_EQ(Ask("0641"), "0041"
                           "000BEA"
                           "41");
    EXPECT_EQ(Ask("0F04", "00B0"), "0000");
    EXPECT_EQ(Run("e2rom 0 0xB0 9999"), "ok");  // no access level released
    EXPECT_EQ(Ask("0F04", "00B0"), "270F");
    EXPECT_EQ(Run("e2rom 0 0x00B0 0xFFFF"), "ok");
    EXPECT_EQ(Ask("0F04", "00B0"), "FFFF");
    EXPECT_EQ(Ask("0F04", "00B2"), "0000");
}

TEST_F(StationCommands, BadInputAnswersErrorAndChangesNothing)
{
    ASSERT_EQ(Run("trouble2 0 1 100"), "ok");
    ASSERT_EQ(Run("e2rom 0 0xB0 7"), "ok");
    const char* bad[] = {
        "trouble2 0 0x10000 100", "trouble2 0 5 0x1000000", "trouble2 0 -1 100", "trouble2 0 5",
        "trouble2 0 5 100 1",     "trouble2 7 5 100",       "trouble2 x 5 100",  "trouble2 all 5 100",
        "trouble2 0 5x 100",      "e2rom 0 0x10000 1",      "e2rom 0 0xB0 65536", "e2rom 0 0xB0",
        "e2rom 3 0xB0 1",         "tuneend 0 3",            "tuneend 0 100",     "tuneend 0 92 1",
        "tuneend 0",              "tuneend 4 92",           "tuneend 0 92",  // no tuning running
    };
    for (const char* command : bad)
        EXPECT_EQ(Run(command).rfind("error", 0), 0u) << command;
    EXPECT_EQ(Ask("0641"), "0001"
                           "000064"
                           "41");
    EXPECT_EQ(Ask("0F04", "00B0"), "0007");
    EXPECT_EQ(Ask("0505"), "0000");
}

TEST_F(StationCommands, EachTuningEndStopsARunningTuning)
{
    for (const int end : {8, 9, 91, 92, 93}) {
        SCOPED_TRACE(end);
        ASSERT_EQ(Station().Handle(Long("8060", "00000100"), start_).kind, Reply::Kind::Ack);  // Pr.96 = 1
        ASSERT_EQ(Station().Handle(Long("852F"), start_).kind, Reply::Kind::Ack);
        const auto during = std::chrono::milliseconds(800);
        EXPECT_EQ(Ask("0505", "", during), "0002");
        EXPECT_EQ(Ask("0510", "", during).back(), '1');  // tuning flag of the mode word
        EXPECT_EQ(Run("tuneend 0 " + std::to_string(end), during), "ok");
        EXPECT_EQ(Ask("0505", "", during), Hex(static_cast<std::uint32_t>(end), 4));
        // It stays at that status and the tuning no longer runs on to its end.
        EXPECT_EQ(Ask("0505", "", std::chrono::seconds(5)), Hex(static_cast<std::uint32_t>(end), 4));
        EXPECT_EQ(Ask("0510", "", std::chrono::seconds(5)).back(), '0');
        EXPECT_EQ(Run("tuneend 0 " + std::to_string(end), std::chrono::seconds(5)).rfind("error", 0), 0u);
    }
}

}  // namespace
}  // namespace drivesim
