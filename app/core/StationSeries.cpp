/*
 * Turns a station number into a series code through its trimmed model name, checking the range
 * before indexing the table.
 */
#include "app/core/StationSeries.h"

#include "app/core/ModelFiles.h"
#include "app/core/SystemDataRecord.h"

int StationSeries(int station)
{
    if (station < 0 || station >= kStationCount) {
        return 0;
    }
    return GetSeriesCode(SystemData().StationTable.Station[static_cast<std::size_t>(station)].ModelName.Trimmed());
}
