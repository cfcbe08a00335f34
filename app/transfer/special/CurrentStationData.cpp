/*
 * Checks the current station's index and returns a pointer into the shared StationParams, so edits
 * reach the record itself.
 */
#include "app/transfer/special/CurrentStationData.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/SystemDataRecord.h"

StationData* CurrentStationData()
{
    const int s = StationIndex();
    if (s < 0 || s >= static_cast<int>(SystemData().StationParams.size())) {
        return nullptr;
    }
    return &SystemData().StationParams[static_cast<std::size_t>(s)];
}
