// What the diagnosis tests start from: English texts, a small alarm table, the
// stations configured as a test asks, and all of it forgotten afterwards.
#pragma once

#include "app/core/ConfiguredStations.h"
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/ReferenceData.h"
#include "app/core/Settings.h"
#include "app/core/SystemDataRecord.h"
#include "app/diagnosis/AlarmHistoryState.h"
#include "app/link/PeriodicReads.h"

#include <gtest/gtest.h>

#include <vector>

// The tables and settings used here are shared by the whole program and outlive a test, so what a
// test fills in must be emptied in TearDown or the next test starts with it.
class DiagnosisFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before the tables are built, so that the build runs with English chosen.
        Settings().LanguageBase = kLanguageEnglish;
        BuildConstantTables();
        References().AlarmTable = {
            {0x10, 3001, QStringLiteral("E.OC1"), QStringLiteral("Overcurrent trip"), QStringLiteral("Too much current.")},
            {0x31, 3008, QStringLiteral("E.THM"), QStringLiteral("Motor overload trip"), QStringLiteral("Check Pr.9.")},
        };
        ResetAlarmHistoryState();
    }
    void TearDown() override
    {
        References().AlarmTable.clear();
        References().TroubleA1.clear();
        References().TroubleA2.clear();
        References().MonitorItems.clear();
        // The list is derived from the station table, so the table is emptied first and the list
        // rebuilt from it.
        SystemData().StationTable = SystemHeader();
        BuildConfiguredStationList();
        ResetAlarmHistoryState();
        PeriodicReads().Forget();
    }

    // Replaces the earlier configuration instead of adding to it; an empty list leaves no station.
    // The numbers index the station table directly and must lie within it.
    static void Configure(const std::vector<int>& stations, const QString& model = QStringLiteral("VQ-M4-2.2K"))
    {
        SystemData().StationTable = SystemHeader();
        for (int n : stations) {
            SystemData().StationTable.Station[static_cast<std::size_t>(n)].ModelName.Assign(model);
        }
        BuildConfiguredStationList();
    }
};
