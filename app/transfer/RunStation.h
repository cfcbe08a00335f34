// What every batch run and single transfer shares: the current station's PC copy with
// the definitions it is indexed by, the grid cell helpers and the transfer classes of
// the parameter numbers.
#pragma once

#include "app/core/StationRecords.h"
#include "app/params/ParamDef.h"

#include <QString>

#include <optional>
#include <span>

class GridModel;

struct RunStation {
    int Station = 0;  // the station number (CurrentStation)
    int Series = 0;   // the series code of its model
    StationData& Data;
    std::span<ParamDef> Defs;  // as many records as both the definitions and the values hold
};

// The current station's copy; none when the station is not configured.
[[nodiscard]] std::optional<RunStation> CurrentRunStation();

// A data cell of the grid (rows from 1); nothing without a grid or outside its rows.
void SetCell(GridModel* grid, int col, int row, const QString& text);
// The cell's text; false when there is no such cell.
[[nodiscard]] bool CellText(const GridModel* grid, int col, int row, QString& text);
// The first row whose column 1 holds the number; 0 when none.
[[nodiscard]] int RowOf(const GridModel* grid, int paramNo);
// Column 6 emptied and drawn in the button-text colour again.
void ClearUpdatedCell(GridModel* grid, int row);
// Column 3 takes the drive's increment and unit when they differ from it (trimmed),
// and the definition keeps the drive's unit.
void TakeDriveUnit(GridModel* grid, int row, ParamDef& def, const QString& increment, const QString& unit);
