// The edit buffer against the system data: clearing a row or the whole system,
// counting the stations it configures, storing it into the station table, and
// bringing the per-station records in line with it before it is stored.
#pragma once

#include "app/core/StationRecords.h"
#include "app/system/SysEditRow.h"

#include <array>

using SysEditRows = std::array<SysEditRow, 32>;

// Station 0 to 31: that row of the buffer unset.
void ClearSysEditRow(int station);
// The whole system: every row unset, every station-table entry cleared, no
// configured station and no current station (-1).
void ClearSystemEdits();

// The rows that hold a model.
[[nodiscard]] int CountEditedStations(const SysEditRows& rows);

// Every row into its station-table entry (texts padded or cut to their fields).
void StoreSysEditRows(const SysEditRows& rows);

// Walks the stations against the configuration still in the station table: a
// station added gets a fresh record at its place, a station removed loses its
// record, a station whose model or capacity changed gets its record made fresh,
// and every other record is kept whole (options alone changing keep it). When the
// only configured station is removed no record is dropped and `rebuild` is set:
// the caller then makes every record fresh once the new list is built.
void ApplySystemEdits(const SysEditRows& rows, bool& rebuild);

// Whether two station tables hold the same stations (model, options, capacity,
// parameter count and version of every entry).
[[nodiscard]] bool SameStationTable(const SystemHeader& a, const SystemHeader& b);
