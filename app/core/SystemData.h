// The routines of the system data (SystemData()): clearing the station table,
// building fresh per-station records from the model definition files, and the
// accessors that turn a station number into model facts.
#pragma once

#include "app/core/StationRecords.h"

#include <QString>

// The further-value record of a parameter with every setting slot at its marker.
[[nodiscard]] ParamExtra UnsetExtra(int paramNo);

[[nodiscard]] float GetStationCapacity(int station);
[[nodiscard]] float GetStationICapacity(int station);
[[nodiscard]] int GetStationModelCode(int station);
[[nodiscard]] int GetStationVCapacity(int station);
[[nodiscard]] QString GetStationTypeCode(int station);
// The full designation with the capacity, e.g. "VQ-K340-7.5K"; `tail` gets the
// model name from its second "-" on.
[[nodiscard]] QString MakeStationModelText(int station, QString* tail = nullptr);

// Makes one entry unconfigured: blank texts, capacity and count unset.
void ClearStationInfo(StationInfo& entry);
// Empties the station table (Comment, HeaderTag and the per-station data stay) and
// announces the change.
void ClearSystemData();
// Makes the per-station arrays `count` long, each element fresh for its station.
void BuildStationParamData(int count);
// Resets one station's record and builds its values from the model definition file.
void InitStationRecord(StationData& record, BasicSetting& basicEdit, SensorSetting& sensorEdit, int paramCount,
                       const QString& modelName, int station, float capacity);
// Builds the station's Values and ExtraValues from the model definition file, one
// element per record up to `paramCount` (a record the file lacks never becomes an
// element); False after message 15 (no file) or 16 (a file the reader refuses), the
// arrays then empty.
bool LoadModelParamValues(StationData& record, int paramCount, const QString& modelName, int station, float capacity);
