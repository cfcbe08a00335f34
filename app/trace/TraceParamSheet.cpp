/*
 * Merges a trace settings table into the stored parameters of the current station while listing it
 * in a grid. Each entry whose number has a definition is first stored as the updated value and
 * then shown. That order matters, because ShowParamRow is handed only the station index and the
 * definition, not the value.
 */
#include "app/trace/TraceParamSheet.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/StationSeries.h"
#include "app/core/SystemDataRecord.h"
#include "app/params/ListRows.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "grid/GridModel.h"

namespace {

// The table's value becomes the PC copy's updated value of definition `def`; a change
// marks it valid and the data changed.
void TakeNewValue(StationData& data, int def, float value)
{
    if (def >= static_cast<int>(data.Values.size())) {
        return;
    }
    ParamValue& stored = data.Values[static_cast<std::size_t>(def)];
    // An equal value leaves the valid flag and the modified mark as they were, so showing the same
    // table again does not count as a change.
    if (stored.Updated == value) {
        return;
    }
    stored.Updated = value;
    std::vector<bool>& valid = Params().ParamValid;
    if (def < static_cast<int>(valid.size())) {
        valid[static_cast<std::size_t>(def)] = true;
    }
    SystemData().ListModified = -1;
}

}  // namespace

void ShowTraceParamSheet(GridModel& grid, const TraceParamTable& table)
{
    const int idx = StationIndex();
    if (idx < 0 || idx >= static_cast<int>(SystemData().StationParams.size())) {
        return;
    }
    if (StationSeries(SystemData().CurrentStation) != kTraceSheetSeries) {
        grid.SetMaxRows(0);
        return;
    }
    // Redraw is switched off only after the early returns, so none of them can leave the grid
    // frozen.
    grid.SetRedraw(false);
    StationData& data = SystemData().StationParams[static_cast<std::size_t>(idx)];
    int row = 0;
    for (const TraceParam& param : table) {
        const int def = FindParamDefPosition(param.PrNo);
        if (def < 0) {
            continue;
        }
        ++row;
        if (grid.MaxRows() < row) {
            grid.SetMaxRows(row);
        }
        TakeNewValue(data, def, param.Value);
        ShowParamRow(grid, row, idx, def, true);
    }
    // Cuts off rows left from a longer earlier listing, as the loop only ever adds rows.
    grid.SetMaxRows(row);
    grid.SetRedraw(true);
}
