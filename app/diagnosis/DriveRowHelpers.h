// Drive commands on the station of a grid's selected row, as the alarm history and
// health-check windows offer them: clearing the alarm history and resetting the drive.
#pragma once

class GridModel;

// Clears the alarm history of the station in column 1 of the active row;
// true only when the drive cleared it. A failure is shown as a communication error.
[[nodiscard]] bool ClearAlarmHistoryAtRow(GridModel& grid);

// Resets the drive of the active row's station (its time-out is expected and not
// shown), then writes the parameter-unit code and releases the access levels again.
void ResetDriveAtRow(GridModel& grid);
