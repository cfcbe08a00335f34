// A simulated VQ-P340 station of 3.7 kW from the shipped model files on port 1: the
// station configured with its parameter definitions, the line open, its access levels
// released and the program ONLINE; all of it undone afterwards.
#pragma once

#include "app/core/ConfiguredStations.h"
#include "app/core/ModelFiles.h"
#include "app/core/Settings.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/ConfigurationProcedures.h"
#include "app/link/DriveRuns.h"
#include "app/link/LinkSession.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/params/ParamRecord.h"
#include "app/params/StationParamAccess.h"

#include <cstdlib>

// Derive from this to test against a working station. SetUp() leaves station 0 current and online;
// a derived SetUp() must call it first, and a derived TearDown() must call this one last.
class ShippedStationDrive : public LinkDrive {
protected:
    void SetUp() override
    {
        const char* source = std::getenv("KELDARE_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        Settings().ProgramDir = QString::fromUtf8(source) + QStringLiteral("/data");
        // Filled before LinkDrive::SetUp() runs, with the model folder under the program directory
        // set just above.
        drivesimArguments_ = {"--models", Settings().ProgramDir.toStdString() + "/files/us", "--station",
                              "0:VQ-P340@3.7"};
        LinkDrive::SetUp();
        Settings().InvFilePath = QStringLiteral("*.INE");
        ListModelFiles();
        LoadModelTable();
        StationInfo& entry = SystemData().StationTable.Station[0];
        entry.ModelName.Assign(QStringLiteral("VQ-P340"));
        entry.Capacity = 3.7f;
        // The count comes from the loaded model table, so LoadModelTable() has to run first and
        // must have found VQ-P340.
        entry.ParamCount = static_cast<std::int16_t>(
            ModelTable().Models[static_cast<std::size_t>(FindModel(QStringLiteral("VQ-P340")))].Paramater);
        BuildConfiguredStationList();
        BuildStationParamData(SystemData().ConfiguredCount);
        SystemData().CurrentStation = 0;
        Open();
        ASSERT_EQ(ReleaseAccessLevels(0), 0u);
        LinkSession().OnlineFlag = -1;
    }
    void TearDown() override
    {
        (void)DriveRuns().StopAll();
        // Runs are stopped above while the session and the line still exist; the records are
        // dropped after that, and the base class comes near the end.
        ResetLinkSession();
        ResetParams();
        SystemData().StationParams.clear();
        SystemData().ListModified = 0;
        ResetModelTable();
        LinkDrive::TearDown();
        Settings().ProgramDir.clear();
    }
};
