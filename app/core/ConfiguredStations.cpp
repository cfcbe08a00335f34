/*
 * Keeps the list of stations that have a model and translates between station numbers and
 * positions in it. The list and its count live in SystemData() and are valid only together, so
 * readers stop at whichever ends first.
 */
#include "app/core/ConfiguredStations.h"

#include "app/core/SystemDataRecord.h"

int StationIndex(std::optional<int> station)
{
    const int s = station.value_or(SystemData().CurrentStation);
    for (int k = 0; k < SystemData().ConfiguredCount && k < SystemData().ConfiguredStations.size(); ++k) {
        if (SystemData().ConfiguredStations[k].toInt() == s) {
            return k;
        }
    }
    return -1;
}

std::vector<int> ConfiguredStationNumbers()
{
    std::vector<int> stations;
    for (int k = 0; k < SystemData().ConfiguredCount && k < SystemData().ConfiguredStations.size(); ++k) {
        bool numeric = false;
        const int station = SystemData().ConfiguredStations[k].toInt(&numeric);
        if (numeric && station >= 0 && station < kStationCount) {
            stations.push_back(station);
        }
    }
    return stations;
}

void SelectCurrentStation(int station)
{
    SystemDataState& s = SystemData();
    if (s.CurrentStation == station) {
        return;
    }
    // Stored before the signal, so that a slot reading CurrentStation already sees the new
    // station.
    s.CurrentStation = station;
    emit s.Changes->CurrentStationChanged(station);
}

void BuildConfiguredStationList()
{
    QStringList list;
    for (int s = 0; s < kStationCount; ++s) {
        if (!SystemData().StationTable.Station[static_cast<std::size_t>(s)].ModelName.Trimmed().isEmpty()) {
            // Two digits with a leading zero, so station 3 becomes "03".
            list.append(QStringLiteral("%1").arg(s, 2, 10, QLatin1Char('0')));
        }
    }
    // The count is written even when it is 0; it alone then marks the remaining old elements as
    // not configured.
    SystemData().ConfiguredCount = static_cast<std::int16_t>(list.size());
    if (!list.isEmpty()) {
        SystemData().ConfiguredStations = list;
    }
}
