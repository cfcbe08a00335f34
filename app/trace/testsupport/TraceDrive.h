// The trace read-back against a simulated VQ-P340 station of 3.7 kW through both
// servers: the station configured, the line open, and drivesim's own account of
// what its trace memory holds.
#pragma once

#include "app/core/ConfiguredStations.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/trace/TraceReadPlan.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

class TraceDrive : public LinkDrive {
protected:
    TraceDrive()
    {
        const char* source = std::getenv("KELDARE_SOURCE_DIR");
        drivesimArguments_ = {"--models", std::string(source != nullptr ? source : "") + "/data/files/us", "--station",
                              "0:VQ-P340@3.7"};
    }
    void SetUp() override
    {
        LinkDrive::SetUp();
        StationInfo& entry = SystemData().StationTable.Station[0];
        entry.ModelName.Assign(QStringLiteral("VQ-P340"));
        entry.Capacity = 3.7f;
        BuildConfiguredStationList();
        SystemData().CurrentStation = 0;
        Open();
    }

    // The recorded sample words in time order, as drivesim lists them.
    std::vector<std::int16_t> RecordedWords()
    {
        std::istringstream in(drive_->CommandWithOutput("tracewords 0"));
        std::vector<std::int16_t> words;
        std::string token;
        while (in >> token && token != "ok") {
            words.push_back(static_cast<std::int16_t>(std::stoul(token, nullptr, 16)));
        }
        return words;
    }
    // The raw value drivesim holds for a parameter.
    std::int16_t Raw(int paramNo)
    {
        std::istringstream in(drive_->Command("get 0 " + std::to_string(paramNo)));
        std::string ok;
        std::string rawWord;
        long raw = 0;
        in >> ok >> rawWord >> raw;
        return static_cast<std::int16_t>(raw);
    }
    void Send(const std::string& command)
    {
        const std::string answer = drive_->Command(command);
        ASSERT_EQ(answer.rfind("ok", 0), 0u) << command << ": " << answer;
    }
};
