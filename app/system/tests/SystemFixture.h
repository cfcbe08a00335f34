// The model list, string language and system data the system configuration tests
// start from: a handful of models whose names pick the series rules, English
// texts, an empty system, and every message box answered by a recorder.
#pragma once

#include "app/core/ConfiguredStations.h"
#include "app/core/Language.h"
#include "app/core/ModelFiles.h"
#include "app/core/Settings.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/system/SystemConfig.h"
#include "grid/GridModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// The tests share state reached through global accessors, so both ends of a test reset it, and
// SetUp may be called again within a test to start over.
class SystemFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Settings().LanguageBase = kLanguageEnglish;
        Settings().SWVersion = QStringLiteral("V1.00");
        ResetSystemData();
        ResetSystemConfig();
        // Clearing the table first keeps a repeated SetUp from adding the models twice.
        ResetModelTable();
        AddModel(QStringLiteral("VQ-K340"), {0.4f, 0.75f, 1.5f, 2.2f, 3.7f},
                 {QStringLiteral("OPT-AX1"), QStringLiteral("OPT-RS1")});
        AddModel(QStringLiteral("VQ-L320"), {0.1f, 0.2f, 0.4f}, {QStringLiteral("OPT-AX1")});
        // Has currents of its own, which LoadSystemGrid shows in place of the capacity: 0.75 is at
        // position 1 and goes with 2.3.
        AddModel(QStringLiteral("VQ-M440-EC"), {0.4f, 0.75f}, {QStringLiteral("OPT-CC1")}, {1.2f, 2.3f});
        AddModel(QStringLiteral("VQ-M440-CH"), {55.0f, 75.0f}, {QStringLiteral("OPT-CC1")});
        AddModel(QStringLiteral("VQ-P340"), {0.75f, 1.5f, 2.2f, 3.7f, 5.5f, 7.5f, 11.0f, 15.0f, 22.0f, 30.0f},
                 {QStringLiteral("K3NR"), QStringLiteral("K3NX"), QStringLiteral("P3NA"), QStringLiteral("OPT-AX1")});
        AddModel(QStringLiteral("VX-EMPTY"), {}, {});
    }
    void TearDown() override
    {
        ResetSystemData();
        ResetSystemConfig();
        ResetModelTable();
    }

    static void AddModel(const QString& name, std::vector<float> capacities, QStringList options,
                         std::vector<float> currents = {})
    {
        ModelInfo m;
        m.Name = name;
        m.Capacity = std::move(capacities);
        // Counts m.Capacity, as `capacities` has already been moved from; a model without currents
        // gets 1.0 for each capacity, so the two lists have equal length.
        m.ICapacity = currents.empty() ? std::vector<float>(m.Capacity.size(), 1.0f) : std::move(currents);
        m.Option = std::move(options);
        m.Paramater = 100;
        ModelTable().Models.push_back(m);
    }
    [[nodiscard]] static int ModelIndex(const QString& name) { return FindModel(name); }

    // Station `s` configured in the station table.
    static void Configure(int s, const QString& model, float capacity, const QStringList& options = {})
    {
        // Changes the station table alone; the configured list and the records are built from it
        // later.
        StationInfo& e = SystemData().StationTable.Station[static_cast<std::size_t>(s)];
        e.ModelName.Assign(model);
        e.Capacity = capacity;
        e.ParamCount = 100;
        for (int k = 0; k < 3; ++k) {
            // Missing options are written as empty names, so a second call leaves no old one
            // behind.
            e.OptionName[static_cast<std::size_t>(k)].Assign(k < options.size() ? options[k] : QString());
        }
    }
    // The records of the configured stations, each marked with its station number.
    static void BuildMarkedRecords()
    {
        // The list must be rebuilt first, since its count sets the size of the three lists below
        // and its texts give the marks.
        BuildConfiguredStationList();
        SystemData().StationParams.assign(static_cast<std::size_t>(SystemData().ConfiguredCount), StationData());
        SystemData().BasicEdit.assign(SystemData().StationParams.size(), BasicSetting());
        SystemData().SensorEdit.assign(SystemData().StationParams.size(), SensorSetting());
        for (int k = 0; k < SystemData().ConfiguredCount; ++k) {
            // The offset of 100 keeps station 0 apart from a plain zero: station 0 is marked 100
            // and station 5 is marked 105.
            SystemData().StationParams[static_cast<std::size_t>(k)].Kobetu1[0] =
                static_cast<std::int16_t>(SystemData().ConfiguredStations[k].toInt() + 100);
        }
    }
    // The marks of the records: the station number of a kept record, -1 for a fresh one.
    static std::vector<int> Marks()
    {
        std::vector<int> marks;
        for (const StationData& d : SystemData().StationParams) {
            // A fresh record holds -1 here, and taking 100 off a mark gives the station back: 105
            // becomes 5.
            marks.push_back(d.Kobetu1[0] == -1 ? -1 : d.Kobetu1[0] - 100);
        }
        return marks;
    }
    // Returns the live buffer row, so a test can change it in place.
    static SysEditRow& Row(int s) { return SystemConfig().SysEditRows[static_cast<std::size_t>(s)]; }
    static void EditRow(int s, const QString& model, float capacity)
    {
        Row(s).ModelName = model;
        Row(s).Capacity = capacity;
        Row(s).ParamCount = 100;
        // Rows hold the model position plus 1, unlike ModelChoice, which counts from 0.
        Row(s).ModelIndex = FindModel(model) + 1;
    }

    BoxRecorder boxes_;
    std::array<GridModel, 2> models_;
    // Points into models_ of the same object, so what is written through grids_ can be read back
    // from models_.
    std::array<GridModel*, 2> grids_{&models_[0], &models_[1]};
};
