// The station grids of the alarm and health windows: a header row and one row per
// station (row = station + 1) with the two-digit station number in the first column,
// the rows of stations that are not shown hidden, the shown ones coloured in turn.
#pragma once

#include "app/diagnosis/AlarmHistoryFile.h"

#include <QColor>

class GridModel;

// 32 station rows of `cols` columns, every cell locked and of the given alignment,
// "Node" over the first column, no row headers.
void SetupStationGrid(GridModel& grid, int cols);

// Writes the station numbers, hides the rows whose flag is false and colours the
// shown rows' columns `firstCol` to `lastCol` white and light cyan in turn (none when
// `alternate` is false); answers the number of shown rows.
int ShowStationRows(GridModel& grid, const StationFlagList& flags, int firstCol, int lastCol, bool alternate = true);

[[nodiscard]] QColor WhiteBack();
[[nodiscard]] QColor CyanBack();
