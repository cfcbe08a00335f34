// The series of the model a station of the station table holds, for the windows that
// choose items, rules and texts by series.
#pragma once

// The series code of the station's model; 0 for a station outside 0 to 31 or a model
// of no known series.
[[nodiscard]] int StationSeries(int station);
