// The control commands that set a station's diagnosis, tuning, trace and
// analyzer behaviour, read back through the drive's own instructions.
#include "tools/drivesim/StationCommands.h"

#include <gtest/gtest.h>

#include "tools/drivesim/tests/StationTest.h"

namespace drivesim {
namespace {

class StationCommands : public StationTest {
protected:
    void SetUp() override { Add(BuiltinModels().front()); }
    std::string Data(const std::string& instruction, const std::string& data = "", Clock::duration after = {})
    {
        return Ask(instruction, data, after).data;
    }
};

TEST_F(StationCommands, TroubleA2AndE2RomWordsReadBack)
{
    EXPECT_EQ(Data("0641"), "0000"
                            "001770"
                            "41");  // nothing set: word 0 with the set frequency
    EXPECT_EQ(Run("trouble2 0 0x41 3050"), "ok");
    EXPECT_EQ(Data("0641"), "0041"
                            "000BEA"
                            "41");
    EXPECT_EQ(Data("0F04", "00B0"), "0000");
    EXPECT_EQ(Run("e2rom 0 0xB0 9999"), "ok");  // no access level released
    EXPECT_EQ(Data("0F04", "00B0"), "270F");
    EXPECT_EQ(Run("e2rom 0 0x00B0 0xFFFF"), "ok");
    EXPECT_EQ(Data("0F04", "00B0"), "FFFF");
    EXPECT_EQ(Data("0F04", "00B2"), "0000");
}

// The calibration dialogs read a calibration (the input present and the value held)
// through either programme's instruction: reading writes nothing, so `status` is as
// before; a write is what lists it.
TEST_F(StationCommands, ReadingACalibrationLeavesTheStatusAsItWas)
{
    const std::string before = Run("status 0");
    EXPECT_EQ(before.find(" adjust "), std::string::npos) << before;
    for (const char* instruction : {"0386", "2386"}) {
        EXPECT_EQ(Data(instruction, "1000"), "0190"
                                             "00"
                                             "25");  // the input present: 40.0 %
        EXPECT_EQ(Data(instruction, "0000"), "0000"
                                             "000000"
                                             "41");
    }
    EXPECT_EQ(Run("status 0"), before);
    EXPECT_EQ(Ask("8386", "01F400006400").kind, Reply::Kind::Ack);  // input 500 with value 100
    const std::string written = Run("status 0");
    EXPECT_NE(written.find(" adjust 902 500 100 "), std::string::npos) << written;
}

TEST_F(StationCommands, BadInputAnswersErrorAndChangesNothing)
{
    ASSERT_EQ(Run("trouble2 0 1 100"), "ok");
    ASSERT_EQ(Run("e2rom 0 0xB0 7"), "ok");
    const char* bad[] = {
        "trouble2 0 0x10000 100",
        "trouble2 0 5 0x1000000",
        "trouble2 0 -1 100",
        "trouble2 0 5",
        "trouble2 0 5 100 1",
        "trouble2 7 5 100",
        "trouble2 x 5 100",
        "trouble2 all 5 100",
        "trouble2 0 5x 100",
        "e2rom 0 0x10000 1",
        "e2rom 0 0xB0 65536",
        "e2rom 0 0xB0",
        "e2rom 3 0xB0 1",
        "tuneend 0 3",
        "tuneend 0 100",
        "tuneend 0 92 1",
        "tuneend 0",
        "tuneend 4 92",
        "tuneend 0 92",  // no tuning running
    };
    for (const char* command : bad)
        EXPECT_EQ(Run(command).rfind("error", 0), 0u) << command;
    EXPECT_EQ(Data("0641"), "0001"
                            "000064"
                            "41");
    EXPECT_EQ(Data("0F04", "00B0"), "0007");
    EXPECT_EQ(Data("0505"), "0000");
}

TEST_F(StationCommands, EachTuningEndStopsARunningTuning)
{
    for (const int end : {8, 9, 91, 92, 93}) {
        SCOPED_TRACE(end);
        ASSERT_EQ(Ask("8060", "00000100").kind, Reply::Kind::Ack);  // Pr.96 = 1
        ASSERT_EQ(Ask("852F").kind, Reply::Kind::Ack);
        const auto during = std::chrono::milliseconds(800);
        EXPECT_EQ(Data("0505", "", during), "0002");
        EXPECT_EQ(Data("0510", "", during).back(), '1');  // tuning flag of the mode word
        EXPECT_EQ(Run("tuneend 0 " + std::to_string(end), during), "ok");
        EXPECT_EQ(Data("0505", "", during), Hex(static_cast<std::uint32_t>(end), 4));
        // It stays at that status and the tuning no longer runs on to its end.
        EXPECT_EQ(Data("0505", "", std::chrono::seconds(5)), Hex(static_cast<std::uint32_t>(end), 4));
        EXPECT_EQ(Data("0510", "", std::chrono::seconds(5)).back(), '0');
        EXPECT_EQ(Run("tuneend 0 " + std::to_string(end), std::chrono::seconds(5)).rfind("error", 0), 0u);
    }
}

}  // namespace
}  // namespace drivesim
