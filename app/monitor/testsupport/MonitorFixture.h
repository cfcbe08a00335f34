// The ground of the monitoring tests: a program folder, English, a small monitor-item
// table and stations 0 and 5 configured (series 0 and 247 models).
#pragma once

#include "app/core/ConfiguredStations.h"
#include "app/core/ConstantTables.h"
#include "app/core/ReferenceData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/testsupport/DataFolder.h"
#include "app/link/testsupport/RunsClock.h"
#include "app/monitor/HariTable.h"
#include "app/monitor/testsupport/ScriptedMonitorDrive.h"

#include <gtest/gtest.h>

#include <string>

inline MonitorItem MonitorRow(int item, const char* name, int mask, int mode, int series, const char* unit = "")
{
    MonitorItem row;
    row.ItemNo = static_cast<std::int16_t>(item);
    row.Name = QString::fromUtf8(name);
    row.Unit = QString::fromUtf8(unit);
    row.UseMask = static_cast<std::uint8_t>(mask);
    row.DispMode = static_cast<std::uint8_t>(mode);
    row.MonitorCode = static_cast<std::int16_t>(1536 + item);
    row.ModelKey = static_cast<std::int16_t>(series);
    return row;
}

// A small monitor-item table: item 0 the no-display entry, numeric items, terminals,
// a version, range lamps, a text item and item 50 for the meters.
inline void UseTestMonitorItems()
{
    References().MonitorItems = {
        MonitorRow(0, "(none)", 255, 255, 0),       MonitorRow(1, "Output frequency", 15, 1, 0, "Hz"),
        MonitorRow(2, "Output current", 15, 1, 0, "A"), MonitorRow(3, "Output voltage", 15, 1, 0, "V"),
        MonitorRow(4, "Input terminal", 8, 2, 0),   MonitorRow(5, "Output terminal", 8, 4, 0),
        MonitorRow(6, "Software", 8, 7, 0),         MonitorRow(7, "Bus voltage", 15, 1, 0, "V"),         MonitorRow(8, "Range", 8, 6, 0),
        MonitorRow(10, "Power text", 8, 8, 0, "kW"), MonitorRow(50, "Output power", 4, 1, 0, "kW"),
    };
}

class MonitorFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        BuildConstantTables();
        UseTestMonitorItems();
        References().InputTerminals = {{0, QStringLiteral("STF")}, {1, QStringLiteral("RL")}, {2, QStringLiteral("RM")}};
        References().OutputTerminals = {{0, QStringLiteral("RUN")}, {3, QStringLiteral("FU")}};
        Configure(0, "VQ-K340", 3.7f);
        Configure(5, "VQ-M440", 30.0f);
    }

    static void Configure(int station, const char* model, float capacity)
    {
        StationInfo& info = SystemData().StationTable.Station[static_cast<std::size_t>(station)];
        info.ModelName.Assign(QString::fromLatin1(model));
        info.Capacity = capacity;
        BuildConfiguredStationList();
    }

    // A needle table of straight steps, as the meters read it from the program folder.
    void WriteNeedleTable()
    {
        std::string hari;
        for (int k = 0; k < kHariPoints; ++k) {
            hari += std::to_string(10 * k - 500) + ",500,0,0,0,0\r\n";
        }
        folder.Write("Hari.dat", hari);
    }

    static MonitorReading Reading(float value, const char* text, const char* unit)
    {
        MonitorReading r;
        r.value = value;
        r.text = QString::fromLatin1(text);
        r.unitText = QString::fromLatin1(unit);
        return r;
    }

    DataFolder folder;
    BoxRecorder boxes;
    // A station whose read failed is asked again once this is past its wait.
    RunsClock clock;
    ScriptedMonitorDrive drive;
};
