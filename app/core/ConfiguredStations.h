// The configured stations: the ascending list of station numbers whose station-table
// entry holds a model, which indexes every per-station array, and the look-up of a
// station's position in it.
#pragma once

#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// The position of the station (CurrentStation when omitted) in ConfiguredStations;
// -1 when it is not configured or nothing is.
[[nodiscard]] int StationIndex(std::optional<int> station = std::nullopt);

// The configured stations as numbers, in ascending order; empty when no station is
// configured (whatever the list still holds then).
[[nodiscard]] std::vector<int> ConfiguredStationNumbers();

// Makes `station` the current station and announces it when it changed.
void SelectCurrentStation(int station);

// Rebuilds the list from the station table; with no configured station the count
// becomes 0 and the old elements stay.
void BuildConfiguredStationList();
