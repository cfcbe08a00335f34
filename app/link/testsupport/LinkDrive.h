// A drive link on simulated drives: both servers registered into a temporary
// class registry, drivesim with the given stations on port 1, short time-outs (or the
// program's own where no station falls silent), English texts. The line is closed and
// the servers unloaded afterwards.
#pragma once

#include "app/core/ConfiguredStations.h"
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/CommLine.h"
#include "app/link/LinkSession.h"
#include "platform/com/Activation.h"
#include "platform/com/testsupport/TempRegistry.h"
#include "server/bridge/testsupport/BridgeServer.h"
#include "tools/drivesim/harness/DrivesimProcess.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class LinkDrive : public ::testing::Test {
protected:
    // Stations 0, 1 and 2 unless a test asks for others before SetUp.
    void SetUp() override
    {
        ASSERT_EQ(comrt::CallServerRegistration(BridgePath(), false), S_OK);
        ASSERT_EQ(comrt::CallServerRegistration(ProgramFile("libTalInvAut.so"), false), S_OK);
        std::string error;
        drive_ = drivesim::DrivesimProcess::Start(drivesimArguments_, error);
        ASSERT_NE(drive_, nullptr) << error;
        drive_->UseAsPort(1);
        Settings().LanguageBase = kLanguageEnglish;
        BuildConstantTables();
        ResetLinkSession();
        CommSettings settings;
        settings.TimeOut = replyTimeOut_;
        settings.RetryCount = 2;
        ReplaceCommSettings(settings);
    }
    void TearDown() override
    {
        ResetLinkSession();
        CoFreeUnusedLibraries();
        SystemData().StationTable = SystemHeader();
        BuildConfiguredStationList();
        SystemData().CurrentStation = 0;
    }

    // Configures stations in the station table as the system file would.
    static void Configure(const std::vector<int>& stations)
    {
        for (int n : stations) {
            SystemData().StationTable.Station[static_cast<std::size_t>(n)].ModelName.Assign(
                QStringLiteral("VQ-M4-2.2K"));
        }
        BuildConfiguredStationList();
    }

    // The characters drivesim received for station `n` since its counts were reset.
    long ReceivedBy(int n)
    {
        const std::string traffic = drive_->CommandWithOutput("traffic " + std::to_string(n));
        const std::size_t at = traffic.find("in ");
        return at == std::string::npos ? -1 : std::stol(traffic.substr(at + 3));
    }

    // The requests drivesim received for station `n` since its counts were reset.
    long RequestsTo(int n)
    {
        const std::string traffic = drive_->CommandWithOutput("traffic " + std::to_string(n));
        const std::size_t at = traffic.find("requests ");
        return at == std::string::npos ? -1 : std::stol(traffic.substr(at + 9));
    }

    // The requests drivesim got for station `n`, answered or not (a silent station's
    // attempts), since its counts were reset.
    long AskedOf(int n)
    {
        const std::string traffic = drive_->CommandWithOutput("traffic " + std::to_string(n));
        const std::size_t at = traffic.find("asked ");
        return at == std::string::npos ? -1 : std::stol(traffic.substr(at + 6));
    }

    void Open()
    {
        QString error;
        ASSERT_EQ(CommOpen(error), 0u) << error.toStdString();
    }

    // drivesim's command line; a fixture may change it before SetUp.
    std::vector<std::string> drivesimArguments_ = {"--station", "0", "--station", "1", "--station", "2"};
    // The reply time-out in milliseconds: short, so a station a test makes silent costs
    // little. A fixture whose stations all answer may take the program's default before
    // SetUp, so that a reply a busy machine holds up is waited for, not taken as silence.
    std::int16_t replyTimeOut_ = 200;
    TempRegistry registry_;
    std::unique_ptr<drivesim::DrivesimProcess> drive_;
};
