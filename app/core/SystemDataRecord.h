// The system data of the program run: the station table (which model sits at which
// station number), the PC-side records of every configured station, the configured
// stations and the current one, and the system file with its modified flag. One
// record, reached through SystemData(); tests start from ResetSystemData(). What
// changed is announced through Changes, so windows refresh from the data.
#pragma once

#include "app/core/StationRecords.h"
#include "app/core/SystemDataChanges.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct SystemDataState {
    SystemHeader StationTable;
    // One element per configured station, in ConfiguredStations order.
    std::vector<StationData> StationParams;
    // One station's record copied in from another file.
    std::vector<StationData> FileParams;
    std::vector<BasicSetting> BasicEdit;
    std::vector<SensorSetting> SensorEdit;

    // The station selected in the main window (changed through SelectCurrentStation).
    int CurrentStation = 0;
    // "00" to "31", ascending; one empty element when nothing is configured.
    QStringList ConfiguredStations{QString()};
    std::int16_t ConfiguredCount = 0;
    // The configured stations of the system file last listed, ascending, -1 after the last.
    std::array<int, kStationCount> FileStationList = [] {
        std::array<int, kStationCount> list{};
        list.fill(-1);
        return list;
    }();

    // The system file last read or written; empty after a new system.
    QString CurrentSystemFile;
    // -1 when the PC-side data changed since the last save.
    int ListModified = 0;
    // By station number: the parameter-list file last taken into or saved from a list
    // of that station ("" none); list windows show it instead of the system file.
    std::array<QString, kStationCount> ListFilePaths;
    // The file name without folder chosen in the last Save dialog of a list window.
    QString SavedFileTitle;
    // The capacity in kW of the model being chosen; set before FindModelFile.
    float SelectedCapacity = -1.0f;

    // Announces changes of the station table, of a station's values and of the
    // current station; kept over ResetSystemData.
    std::unique_ptr<SystemDataChanges> Changes = std::make_unique<SystemDataChanges>();
};

// The program's system data.
[[nodiscard]] SystemDataState& SystemData();

// Every value back to its state before start-up; the listeners of Changes stay.
void ResetSystemData();
