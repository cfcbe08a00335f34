// The whole drive chain for the link benchmarks: both servers registered into a
// temporary class registry, drivesim on port 1 with station 0 and the line open with
// the held communication settings.
#pragma once

#include "app/core/ConfiguredStations.h"
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/CommLine.h"
#include "platform/com/Activation.h"
#include "platform/com/testsupport/TempRegistry.h"
#include "server/bridge/testsupport/BridgeServer.h"
#include "tools/drivesim/harness/DrivesimProcess.h"

#include <memory>
#include <string>
#include <vector>

class DrivesimChain {
public:
    // `baud` 0 runs drivesim unpaced; `error` says what failed.
    explicit DrivesimChain(long baud, std::string& error)
    {
        if (comrt::CallServerRegistration(BridgePath(), false) != S_OK ||
            comrt::CallServerRegistration(ProgramFile("libTalInvAut.so"), false) != S_OK) {
            error = "servers not registered (set KELDARE_PROGRAM_DIR to the program folder)";
            return;
        }
        std::vector<std::string> args = {"--station", "0"};
        if (baud != 0) {
            args.insert(args.end(), {"--baud", std::to_string(baud)});
        }
        drive_ = drivesim::DrivesimProcess::Start(args, error);
        if (!drive_) {
            return;
        }
        drive_->UseAsPort(1);
        Settings().LanguageBase = kLanguageEnglish;
        BuildConstantTables();
        // A series without the 10 ms pause after each request, so the chain itself is timed.
        SystemData().StationTable.Station[0].ModelName.Assign(QStringLiteral("VQ-P3-1.5K"));
        BuildConfiguredStationList();
        SystemData().CurrentStation = 0;
        QString text;
        if (CommOpen(text) != 0) {
            error = text.toStdString();
        }
    }
    ~DrivesimChain()
    {
        CommClose();
        CoFreeUnusedLibraries();
    }
    DrivesimChain(const DrivesimChain&) = delete;
    DrivesimChain& operator=(const DrivesimChain&) = delete;

    // A control command to drivesim ("fault 0 noreply"); true when it answered "ok".
    bool Command(const std::string& line) { return drive_ && drive_->Command(line).rfind("ok", 0) == 0; }

private:
    TempRegistry registry_;
    std::unique_ptr<drivesim::DrivesimProcess> drive_;
};
