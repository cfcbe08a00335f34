/*
 * Picks the parameters of each tab by a bit test on their function mask and writes them row by row
 * into that tab's grid. Filling the window repeats this per grid, and repainting stays off while a
 * grid is being written.
 */
#include "app/params/FunctionalLists.h"

#include "app/params/ListRows.h"
#include "app/params/ListWindow.h"
#include "app/params/ParamClasses.h"
#include "app/params/ParamDefinitions.h"
#include "grid/GridModel.h"

#include <algorithm>
#include <span>
#include <vector>

bool OnFunctionTab(int functionMask, int tab)
{
    // Mask 5 has bits 0 and 2 set, so it matches tabs 0 and 2; the range test comes first to keep
    // the shift valid.
    return tab >= 0 && tab < kFunctionTabs && (functionMask & (1 << tab)) != 0;
}

void ShowTabRows(ListWindow& window, GridModel& grid, int tab, int station, bool fullRefresh)
{
    const std::span<const ParamDef> defs = LoadedParamDefs();
    std::vector<int> rows;
    for (const int d : ParamFirstRecords(defs)) {
        if (OnFunctionTab(defs[static_cast<std::size_t>(d)].FunctionMask, tab)) {
            rows.push_back(d);
        }
    }
    grid.SetRedraw(false);
    if (fullRefresh) {
        grid.SetMaxRows(static_cast<int>(rows.size()));
    }
    // Without a full refresh the grid keeps its row count, so rows beyond it are not written.
    const int shown = std::min(static_cast<int>(rows.size()), grid.MaxRows());
    for (int r = 1; r <= shown; ++r) {
        ShowParamRow(grid, r, station, rows[static_cast<std::size_t>(r - 1)], fullRefresh);
        if (window.Hooks().LetEventsThrough) {
            window.Hooks().LetEventsThrough();
        }
    }
    grid.SetRedraw(true);
}

void FillFunctionalRows(ListWindow& window, int station, bool fullRefresh)
{
    const std::vector<GridModel*> grids = window.Grids();
    for (int tab = 0; tab < kFunctionTabs && tab < static_cast<int>(grids.size()); ++tab) {
        ShowTabRows(window, *grids[static_cast<std::size_t>(tab)], tab, station, fullRefresh);
    }
}
