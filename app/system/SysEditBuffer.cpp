/*
 * Carries the edit rows into the system data and keeps three per-station vectors, StationParams,
 * BasicEdit and SensorEdit, in step: one index means the same configured station in all three.
 * ApplySystemEdits compares the rows with the station table, so it has to run before
 * StoreSysEditRows overwrites that table. It changes the vectors only through the insert, remove
 * and renew helpers, which treat the three together. An empty ModelName marks a row as unset
 * throughout.
 */
#include "app/system/SysEditBuffer.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/system/SystemConfig.h"

#include <algorithm>

namespace {

StationInfo& Entry(int station)
{
    return SystemData().StationTable.Station[static_cast<std::size_t>(station)];
}

// A fresh record for `station` made from its row, at position `k` of the per-station arrays.
void InsertStationData(std::size_t k, const SysEditRow& row, int station)
{
    SystemDataState& data = SystemData();
    // Limiting k to the vector's size turns a position past the end into an append. The same
    // position serves all three vectors, which relies on ApplySystemEdits having made them equally
    // long.
    const auto at = static_cast<std::ptrdiff_t>(std::min(k, data.StationParams.size()));
    data.StationParams.insert(data.StationParams.begin() + at, StationData());
    data.BasicEdit.insert(data.BasicEdit.begin() + at, BasicSetting());
    data.SensorEdit.insert(data.SensorEdit.begin() + at, SensorSetting());
    const auto i = static_cast<std::size_t>(at);
    InitStationRecord(data.StationParams[i], data.BasicEdit[i], data.SensorEdit[i], row.ParamCount, row.ModelName,
                      station, row.Capacity);
}

void RemoveStationData(std::size_t k)
{
    SystemDataState& data = SystemData();
    const auto drop = [k](auto& v) {
        if (k < v.size()) {
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(k));
        }
    };
    drop(data.StationParams);
    drop(data.BasicEdit);
    drop(data.SensorEdit);
}

void RenewStationData(std::size_t k, const SysEditRow& row, int station)
{
    SystemDataState& data = SystemData();
    // A missing record is inserted instead of renewed, so the indexing below stays in range.
    if (k >= data.StationParams.size()) {
        InsertStationData(k, row, station);
        return;
    }
    InitStationRecord(data.StationParams[k], data.BasicEdit[k], data.SensorEdit[k], row.ParamCount, row.ModelName,
                      station, row.Capacity);
}

}  // namespace

void ClearSysEditRow(int station)
{
    if (station >= 0 && station < kStationCount) {
        SystemConfig().SysEditRows[static_cast<std::size_t>(station)] = SysEditRow();
    }
}

void ClearSystemEdits()
{
    for (int s = 0; s < kStationCount; ++s) {
        ClearSysEditRow(s);
        ClearStationInfo(Entry(s));
    }
    // The signals come after all fields are set, so a directly connected receiver sees the emptied
    // state. ConfiguredStations keeps one empty text, which leaves front() valid. The per-station
    // vectors are not touched here.
    SystemDataState& data = SystemData();
    data.ConfiguredCount = 0;
    data.ConfiguredStations = QStringList{QString()};
    data.CurrentStation = -1;
    emit data.Changes->StationTableChanged();
    emit data.Changes->CurrentStationChanged(-1);
}

int CountEditedStations(const SysEditRows& rows)
{
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](const SysEditRow& row) { return !row.ModelName.isEmpty(); }));
}

void StoreSysEditRows(const SysEditRows& rows)
{
    // Unset rows are written as well, which is how a removed station loses its model in the table.
    // The signal follows the loop, once the whole table is in place.
    for (int s = 0; s < kStationCount; ++s) {
        const SysEditRow& row = rows[static_cast<std::size_t>(s)];
        StationInfo& entry = Entry(s);
        entry.ModelName.Assign(row.ModelName);
        for (std::size_t k = 0; k < 3; ++k) {
            entry.OptionName[k].Assign(row.OptionName[k]);
        }
        entry.Capacity = row.Capacity;
        entry.ParamCount = static_cast<std::int16_t>(row.ParamCount);
        entry.SwVersion.Assign(row.SwVersion);
    }
    emit SystemData().Changes->StationTableChanged();
}

void ApplySystemEdits(const SysEditRows& rows, bool& rebuild)
{
    SystemDataState& data = SystemData();
    // The edit copies keep one element per record.
    data.BasicEdit.resize(data.StationParams.size());
    data.SensorEdit.resize(data.StationParams.size());
    const std::vector<int> old = ConfiguredStationNumbers();
    if (old.empty()) {
        // The element an empty system keeps belongs to no station.
        data.StationParams.clear();
        data.BasicEdit.clear();
        data.SensorEdit.clear();
    }
    // The walk needs `old` in ascending order. Keeping a station moves both positions, adding one
    // moves only `at`, and removing one moves only `j`, because the erase pulls later records
    // down. Old stations 2, 5, 7 with rows 2, 7, 9: 2 stays at index 0, 5 is erased from index 1,
    // 7 is then found at index 1, and 9 is inserted at index 2.
    std::size_t j = 0;   // position of the lowest old station not yet passed
    std::size_t at = 0;  // position in the per-station arrays
    for (int s = 0; s < kStationCount; ++s) {
        const SysEditRow& row = rows[static_cast<std::size_t>(s)];
        const bool edited = !row.ModelName.isEmpty();
        if (j >= old.size()) {
            if (edited) {
                InsertStationData(at++, row, s);
            }
            continue;
        }
        if (old[j] == s) {
            if (!edited) {
                if (old.size() == 1) {
                    // The record stays, so `at` steps past it and stations added later in the walk
                    // go behind it. The flag is only set here, never cleared; that is left to the
                    // caller.
                    rebuild = true;
                    ++j;
                    ++at;
                } else {
                    RemoveStationData(at);
                    ++j;
                }
                continue;
            }
            const StationInfo& entry = Entry(s);
            if (entry.ModelName.Trimmed() != row.ModelName || entry.Capacity != row.Capacity) {
                RenewStationData(at, row, s);
            }
            ++j;
            ++at;
            continue;
        }
        if (edited) {
            InsertStationData(at++, row, s);
        }
    }
}

bool SameStationTable(const SystemHeader& a, const SystemHeader& b)
{
    // Texts compare trimmed: an entry never written holds code 0 where a stored one holds blanks.
    const auto same = [](const StationInfo& x, const StationInfo& y) {
        for (std::size_t k = 0; k < x.OptionName.size(); ++k) {
            if (x.OptionName[k].Trimmed() != y.OptionName[k].Trimmed()) {
                return false;
            }
        }
        return x.ModelName.Trimmed() == y.ModelName.Trimmed() && x.Capacity == y.Capacity &&
               x.ParamCount == y.ParamCount && x.SwVersion.Trimmed() == y.SwVersion.Trimmed();
    };
    for (std::size_t s = 0; s < a.Station.size(); ++s) {
        if (!same(a.Station[s], b.Station[s])) {
            return false;
        }
    }
    return true;
}
