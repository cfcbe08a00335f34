// The PC-side record of the current station, for the editors that work on its lists.
#pragma once

struct StationData;

// Null when the current station is not configured.
[[nodiscard]] StationData* CurrentStationData();
