/*
 * Turns the configured station list into usable numbers.
 */
#include "app/diagnosis/ConfiguredStationNumbers.h"

#include "app/core/SystemDataRecord.h"

std::vector<int> ConfiguredStationNumbers()
{
    std::vector<int> stations;
    if (SystemData().ConfiguredCount <= 0) {
        return stations;
    }
    // Elements that are not whole numbers or lie outside 0 to kStationCount - 1 are skipped. Order
    // and duplicates stay as in the list, so ascending output depends on an ascending list.
    for (const QString& element : SystemData().ConfiguredStations) {
        bool numeric = false;
        const int station = element.toInt(&numeric);
        if (numeric && station >= 0 && station < kStationCount) {
            stations.push_back(station);
        }
    }
    return stations;
}
