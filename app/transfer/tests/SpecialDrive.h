// The special-settings dialogs against simulated drives: a shipped model at station 0
// on both sides of the line, ONLINE with the access levels released, its all list
// filled, and every box answered by the recorder.
#pragma once

#include "app/core/ConfiguredStations.h"
#include "app/core/ModelFiles.h"
#include "app/core/Settings.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/link/ConfigurationProcedures.h"
#include "app/link/LinkSession.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/params/ListFill.h"
#include "app/params/ListGridLook.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "app/params/testsupport/FakeListWindow.h"

#include <QTest>

#include <cstdlib>
#include <string>

// A calibration dialog's opening read, the event loop turned until it ended.
template <class Dialog>
bool OpeningReadEnded(const Dialog& dialog)
{
    return QTest::qWaitFor([&dialog] { return !dialog.Opening(); }, 30000);
}

class SpecialDrive : public LinkDrive {
protected:
    // The shipped model `name` at `capacity` kW on station 0.
    void Start(const std::string& name, const std::string& capacity)
    {
        const char* source = std::getenv("KELDARE_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        Settings().ProgramDir = QString::fromUtf8(source) + QStringLiteral("/data");
        drivesimArguments_ = {"--models", Settings().ProgramDir.toStdString() + "/files/us", "--station",
                              "0:" + name + "@" + capacity};
        LinkDrive::SetUp();
        Settings().InvFilePath = QStringLiteral("*.INE");
        ListModelFiles();
        LoadModelTable();
        StationInfo& entry = SystemData().StationTable.Station[0];
        entry.ModelName.Assign(QString::fromStdString(name));
        entry.Capacity = std::stof(capacity);
        entry.ParamCount = static_cast<std::int16_t>(
            ModelTable().Models[static_cast<std::size_t>(FindModel(QString::fromStdString(name)))].Paramater);
        BuildConfiguredStationList();
        BuildStationParamData(SystemData().ConfiguredCount);
        SystemData().CurrentStation = 0;
        LoadModelDefinitions(1);
        Open();
        ASSERT_EQ(ReleaseAccessLevels(0), 0u);
        LinkSession().OnlineFlag = -1;
        SetupGridColumns(window.grid);
        FillList(window, true);
    }
    void SetUp() override {}
    void TearDown() override
    {
        ResetLinkSession();
        Params().ParamDefs.clear();
        Params().ParamDefCount = 0;
        SystemData().StationParams.clear();
        ResetModelTable();
        LinkDrive::TearDown();
        Settings().ProgramDir.clear();
    }
    // The row of the all list showing `paramNo`, made the active row.
    int Activate(int paramNo)
    {
        for (int r = 1; r <= window.grid.MaxRows(); ++r) {
            if (window.grid.Text(1, r).toInt() == paramNo) {
                window.grid.SetActiveCell(6, r);
                return r;
            }
        }
        return -1;
    }
    // The word after `key` in drivesim's status line of station 0.
    std::string Status(const std::string& key)
    {
        const std::string status = drive_->CommandWithOutput("status 0");
        const std::size_t at = status.find(" " + key + " ");
        if (at == std::string::npos) {
            return {};
        }
        const std::size_t start = at + key.size() + 2;
        return status.substr(start, status.find_first_of(" \n", start) - start);
    }
    std::string Control(const std::string& line) { return drive_->Command(line); }

    BoxRecorder boxes;
    FakeListWindow window;
};
