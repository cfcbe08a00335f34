// The trace parameter sheet's list: one row per trace parameter that the current
// station's model defines, with the present value of the PC copy and the new value
// of a trace-settings table, which becomes the PC copy's updated value for the
// block write to send.
#pragma once

#include "app/trace/TraceParamTable.h"

class GridModel;

// The series whose trace parameters the sheet lists.
inline constexpr int kTraceSheetSeries = 37;

// Fills the grid from the table for the current station: nothing when the station
// is not configured, no rows for a model of another series.
void ShowTraceParamSheet(GridModel& grid, const TraceParamTable& table);
