/*
 * Carries each station from its station-table entry through RowFromEntry, which trims the texts
 * and looks up list positions, into the edit buffer and on to the grid cells. Both fill functions
 * take that path, but only LoadSystemGrid also writes back, clearing entries whose model is not
 * found. The cell functions find their grid and row through GridOfStation and RowOfStation.
 * FollowGridRow goes the other way: it reads the station number back from column 1, so
 * SetupSystemGrid must have written it first.
 */
#include "app/system/SystemGrids.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/ModelFiles.h"
#include "app/core/StringTable.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/system/CapacityText.h"
#include "app/system/SystemConfig.h"
#include "grid/GridModel.h"

namespace {

struct Column {
    int Header;
    double Width;
};

constexpr std::array<Column, kGridCols> kColumns{
    {{8, 530}, {232, 1490}, {231, 620}, {229, 680}, {230, 680}, {233, 680}}};

StationInfo& Entry(int station)
{
    return SystemData().StationTable.Station[static_cast<std::size_t>(station)];
}

SysEditRow& Row(int station)
{
    return SystemConfig().SysEditRows[static_cast<std::size_t>(station)];
}

GridModel& GridFor(const SystemGrids& grids, int station)
{
    return *grids[static_cast<std::size_t>(GridOfStation(station))];
}

void SetCell(const SystemGrids& grids, int station, int col, const QString& text)
{
    GridFor(grids, station).SetText(col, RowOfStation(station), text);
}

const ModelInfo& ModelAt(int index)
{
    return ModelTable().Models[static_cast<std::size_t>(index)];
}

// Exact, case-sensitive match; a name the model does not list gives kNoIndex rather than the -1 of
// indexOf, so it can go straight into a buffer row.
int FindOption(int modelIndex, const QString& name)
{
    const QStringList& options = ModelAt(modelIndex).Option;
    const qsizetype i = options.indexOf(name);
    return i < 0 ? kNoIndex : static_cast<int>(i);
}

// The buffer row of a station from its station-table entry, indices looked up.
SysEditRow RowFromEntry(const StationInfo& entry)
{
    SysEditRow row;
    row.ModelName = entry.ModelName.Trimmed();
    row.Capacity = entry.Capacity;
    row.ParamCount = entry.ParamCount;
    row.SwVersion = entry.SwVersion.Trimmed();
    for (std::size_t k = 0; k < 3; ++k) {
        row.OptionName[k] = entry.OptionName[k].Trimmed();
    }
    // Without a known model the positions stay at kNoIndex, but the texts are kept, so
    // ShowStationTable can still show the name.
    const int m = row.ModelName.isEmpty() ? kNoIndex : FindModel(row.ModelName);
    if (m == kNoIndex) {
        return row;
    }
    // Stored one higher than the model index: model 0 becomes 1. LoadSystemGrid takes the one off
    // again before it looks the model up.
    row.ModelIndex = m + 1;
    row.CapacityIndex = FindCapacity(m, row.Capacity);
    for (std::size_t k = 0; k < 3; ++k) {
        row.OptionIndex[k] = row.OptionName[k].isEmpty() ? kNoIndex : FindOption(m, row.OptionName[k]);
    }
    return row;
}

}  // namespace

int StationOfRow(int grid, int row)
{
    // Inverse of GridOfStation and RowOfStation: row 1 of the right grid is station 16, and
    // station 16 maps back to grid 1, row 1. The three must change together.
    return grid == 0 ? row - 1 : row + 15;
}

int GridOfStation(int station)
{
    return station < kGridRows ? 0 : 1;
}

int RowOfStation(int station)
{
    return station < kGridRows ? station + 1 : station - 15;
}

void SetupSystemGrid(GridModel& grid, int g)
{
    grid.SetMaxCols(kGridCols);
    grid.SetMaxRows(kGridRows);
    GridLook look = grid.Look();
    look.RowHeaders = false;
    look.UserResizesColumns = false;
    look.UserResizesRows = false;
    look.WholeRowSelection = true;
    grid.SetLook(look);
    for (int col = 1; col <= kGridCols; ++col) {
        const Column& c = kColumns[static_cast<std::size_t>(col - 1)];
        grid.SetText(col, 0, LoadText(c.Header));
        grid.SetColumnWidth(col, c.Width);
        CellFormat format = grid.ColumnFormat(col);
        format.Locked = true;
        grid.SetColumnFormat(col, format);
    }
    for (int row = 1; row <= kGridRows; ++row) {
        grid.SetRowHeight(row, kSystemRowHeight);
    }
    for (int row = 1; row <= kGridRows; ++row) {
        // Two digits with a leading zero: "00" to "15" for grid 0, "16" to "31" for grid 1.
        // FollowGridRow turns this text back into the station number.
        grid.SetText(1, row, QStringLiteral("%1").arg(g * kGridRows + row - 1, 2, 10, QLatin1Char('0')));
    }
    grid.SetActiveCell(kModelCol, 1);
}

void SetHighlighted(GridModel& grid, bool on)
{
    GridLook look = grid.Look();
    look.WholeRowSelection = on;
    grid.SetLook(look);
}

bool Highlighted(const GridModel& grid)
{
    return grid.Look().WholeRowSelection;
}

void ClearRowCells(const SystemGrids& grids, int station)
{
    const int row = RowOfStation(station);
    // The block starts at the model column, so the station number in column 1 stays for
    // FollowGridRow to read.
    GridFor(grids, station).ClearBlock({kModelCol, row, kGridCols, row});
}

void ClearAllRowCells(const SystemGrids& grids)
{
    for (GridModel* grid : grids) {
        grid->ClearBlock({kModelCol, 1, kGridCols, kGridRows});
    }
}

void ShowStationTable(const SystemGrids& grids)
{
    for (int s = 0; s < kStationCount; ++s) {
        const SysEditRow row = RowFromEntry(Entry(s));
        Row(s) = row;
        SetCell(grids, s, kModelCol, row.ModelName);
        // -1 is the mark for no capacity, assigned and not calculated, so the exact comparison
        // holds; such a cell stays blank.
        SetCell(grids, s, kSizeCol, row.Capacity == -1.0f ? QString() : CapacityNumberText(row.Capacity));
        for (std::size_t k = 0; k < 3; ++k) {
            SetCell(grids, s, kFirstOptionCol + static_cast<int>(k), row.OptionName[k]);
        }
    }
}

void LoadSystemGrid(const SystemGrids& grids)
{
    for (int s = 0; s < kStationCount; ++s) {
        SysEditRow row = RowFromEntry(Entry(s));
        // Covers an empty name as well as one missing from the model list. Cells, buffer row and
        // station-table entry are emptied together, so the three agree.
        if (row.ModelIndex == kNoIndex) {
            ClearRowCells(grids, s);
            Row(s) = SysEditRow();
            ClearStationInfo(Entry(s));
            continue;
        }
        const ModelInfo& model = ModelAt(row.ModelIndex - 1);
        SetCell(grids, s, kModelCol, model.Name);
        SetCell(grids, s, kSizeCol,
                row.CapacityIndex == kNoIndex ? CapacityNumberText(row.Capacity)
                                              : CapacityDisplayText(model, row.CapacityIndex));
        for (std::size_t k = 0; k < 3; ++k) {
            const int i = row.OptionIndex[k];
            SetCell(grids, s, kFirstOptionCol + static_cast<int>(k),
                    i == kNoIndex ? QString() : model.Option[static_cast<qsizetype>(i)]);
        }
        Row(s) = row;
    }
}

std::optional<QString> FollowGridRow(const SystemGrids& grids, int g, int row, QString& selStation)
{
    const GridModel& grid = *grids[static_cast<std::size_t>(g)];
    QString model;
    QString station;
    // The header row is no station.
    const bool read =
        row >= 1 && grid.GetText(kModelCol, row, model) && !model.isEmpty() && grid.GetText(1, row, station);
    int n = -1;
    // Cleared before the early return below, so a row without a model never leaves the previous
    // station behind.
    selStation.clear();
    if (read && !station.isEmpty()) {
        n = station.toInt();
        selStation = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    }
    // With nothing configured the current station is left alone, though selStation may already
    // name the row's station.
    if (SystemData().ConfiguredCount <= 0) {
        return std::nullopt;
    }
    QString text = SystemData().ConfiguredStations.front();
    // A row can show a model that is not yet in the station table. With the cursor on such a row
    // for station 20, selStation is "20", yet the first configured station becomes the current
    // one.
    if (!selStation.isEmpty() && n >= 0 && n < kStationCount && !Entry(n).ModelName.Trimmed().isEmpty()) {
        text = selStation;
    }
    SelectCurrentStation(text.toInt());
    return text;
}
