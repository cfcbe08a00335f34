// What every batch run and single transfer shares: the current station's PC copy with
// the definitions it is indexed by, the grid cell helpers and the transfer classes of
// the parameter numbers.
#pragma once

#include "app/core/StationRecords.h"
#include "app/params/ParamDef.h"

#include <QString>

#include <array>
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
// The linked parameter's row, when the list shows it, takes the text unless it shows it
// already (trimmed); the text is then stored as that parameter's present value.
void RefreshLinkedRow(GridModel* grid, int station, int linked, const QString& text);

// A written parameter whose value the drive changes in another one, on some series.
struct DriveLink {
    int Written;
    int Linked;
    std::array<int, 3> Series;
    bool FromAdjust;  // the linked value is read with ReadAdjust, else ReadParameter
};
// The link the drive of that series makes from the written parameter; none when it makes none.
[[nodiscard]] const DriveLink* DriveLinkOf(int paramNo, int series);
// Whether the drive of that series is asked again for every ordinary value just written.
[[nodiscard]] bool ReadsBackAfterWrite(int series);

// Column 3 takes the drive's increment and unit when they differ from it (trimmed),
// and the definition keeps the drive's unit.
void TakeDriveUnit(GridModel* grid, int row, ParamDef& def, const QString& increment, const QString& unit);
