// The two system grids of the system settings window as grid models: stations 0 to
// 15 in the left grid, 16 to 31 in the right, one row each below the header, the
// station number in column 1 and model, size and three option cards in columns 2
// to 6. Filling them from the station table and the edit buffer, clearing a row,
// the whole-row highlight, and following the row the cursor is on.
#pragma once

#include <QString>

#include <array>
#include <optional>

class GridModel;

using SystemGrids = std::array<GridModel*, 2>;

inline constexpr int kGridRows = 16;
inline constexpr int kGridCols = 6;
inline constexpr int kModelCol = 2;
inline constexpr int kSizeCol = 3;
inline constexpr int kFirstOptionCol = 4;
// Twips, the header row as every station row.
inline constexpr double kSystemRowHeight = 255;

// Grid g (0, 1), row r (1 to 16) and the station it shows.
[[nodiscard]] int StationOfRow(int grid, int row);
[[nodiscard]] int GridOfStation(int station);
[[nodiscard]] int RowOfStation(int station);

// Sizes, headers, widths, heights and station numbers of grid `g`; highlighted.
void SetupSystemGrid(GridModel& grid, int g);
// The whole-row marking of the active row.
void SetHighlighted(GridModel& grid, bool on);
[[nodiscard]] bool Highlighted(const GridModel& grid);

// Empties columns 2 to 6 of the station's row.
void ClearRowCells(const SystemGrids& grids, int station);
// Empties columns 2 to 6 of every row of both grids.
void ClearAllRowCells(const SystemGrids& grids);

// The station table as the window shows it when it opens: plain capacities. Every
// buffer row is refilled from the station table, so nothing unconfirmed stays
// hidden behind what the grids show.
void ShowStationTable(const SystemGrids& grids);
// The station table into the buffer and both grids with the regional capacity
// forms; a station whose model is not in the model list is removed from the
// station table. A capacity the model does not list shows as its number.
void LoadSystemGrid(const SystemGrids& grids);

// The station whose row the cursor is on: `selStation` becomes its two-digit text
// ("" when the row has no model). With a configured system the current station
// becomes that station when the station table has it, else the first configured
// one; the text for the main window's station box is returned (nothing when no
// station is configured).
[[nodiscard]] std::optional<QString> FollowGridRow(const SystemGrids& grids, int g, int row, QString& selStation);
