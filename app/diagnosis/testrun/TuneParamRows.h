// The rows of the tuning parameter dialog: one row per parameter the station's series
// tunes with, from its definition and the station's PC-side values; a parameter the
// model does not define, or whose values the station does not hold, leaves its row empty.
#pragma once

#include <vector>

class GridModel;

// Sets the row count to the number of `params` and writes row r from params[r - 1]:
// number, name, first increment, factory setting, present and updated value (the
// values cut to the increment, "" for none).
void FillTuneParamRows(GridModel& grid, int station, const std::vector<int>& params);
