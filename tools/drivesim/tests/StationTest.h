// What the drivesim tests send a station and read from its answers: a long
// request to station 0, the hexadecimal number of a reply field, and a line
// with station 0 driven at times counted from the test's start.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tools/drivesim/ControlCommands.h"
#include "tools/drivesim/Drive.h"

namespace drivesim {

inline Request Long(const std::string& instruction, const std::string& data = "")
{
    Request r;
    r.station = 0;
    r.stationText = "00";
    r.instruction = instruction;
    r.data = data;
    r.sumOk = r.wellFormed = true;
    return r;
}

inline std::uint32_t HexValue(const std::string& text)
{
    std::uint32_t value = 0;
    EXPECT_TRUE(ParseHex(text, value)) << text;
    return value;
}

class StationTest : public testing::Test {
protected:
    void Add(const StationModel& model) { ASSERT_TRUE(sim_.AddStation(0, model, start_)); }
    Drive& Station() { return *sim_.Station(0); }
    // A control command's answer, given `after` the start.
    std::string Run(const std::string& command, Clock::duration after = {})
    {
        return RunCommand(sim_, command, start_ + after).answer;
    }
    Reply Ask(const std::string& instruction, const std::string& data = "", Clock::duration after = {})
    {
        return Station().Handle(Long(instruction, data), start_ + after);
    }

    OutputLine line_{Clock::duration::zero()};
    Simulator sim_{line_};
    const Clock::time_point start_ = Clock::now();
};

}  // namespace drivesim
