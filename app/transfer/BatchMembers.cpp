/*
 * Turns a list window into a batch job: the list kind decides whether entries come from the
 * current station's data, the calculation's parameters or the grid's rows. The functional list
 * gets its tab and no entries, since the walk takes the tab itself. The job keeps references and a
 * grid pointer, so link, frame, results and window have to outlive it.
 */
#include "app/transfer/BatchMembers.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/SystemDataRecord.h"
#include "app/params/ListRows.h"
#include "app/params/ListWindow.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "grid/GridModel.h"

#include <algorithm>

namespace {

std::vector<MemberEntry> EntriesOf(ListWindow& window)
{
    std::vector<MemberEntry> entries;
    const int p = StationIndex();
    switch (window.Kind()) {
    case ListKind::Individual1:
    case ListKind::Individual2:
        // An index below 0 leaves the individual list empty instead of indexing the station data
        // with it.
        if (p >= 0) {
            const StationData& data = SystemData().StationParams[static_cast<std::size_t>(p)];
            for (std::int16_t n : window.Kind() == ListKind::Individual1 ? data.Kobetu1 : data.Kobetu2) {
                entries.push_back({n, true});
            }
        }
        break;
    case ListKind::BasicSettings2:
        for (const AutoCalcParam& a : Params().AutoCalcParams) {
            entries.push_back({a.ParamNo, true});
        }
        break;
    case ListKind::Trace:
        for (int row = 1; row <= window.Grid().MaxRows(); ++row) {
            const int n = RowParamNo(window.Grid(), row);
            // A row the model lacks still gets its entry, so entry k stays on grid row k + 1.
            entries.push_back({n, n >= 0 && FindParamDefPosition(n) >= 0});
        }
        break;
    default:
        break;
    }
    return entries;
}

}  // namespace

int SelectedTab(ListWindow& window)
{
    const std::vector<GridModel*> grids = window.Grids();
    const auto found = std::find(grids.begin(), grids.end(), &window.Grid());
    return found == grids.end() ? 0 : static_cast<int>(found - grids.begin());
}

BatchJob JobForWindow(TransferLink& link, BatchResults& results, BatchFrame& frame, ListWindow& window,
                      bool writePresent)
{
    BatchJob job{link, frame, results, window.Kind(), &window.Grid()};
    job.Tab = window.Kind() == ListKind::Functional ? SelectedTab(window) : 0;
    job.Entries = EntriesOf(window);
    job.UseUpdated = !writePresent;
    return job;
}

int BatchTotal(ListWindow& window)
{
    if (window.Kind() == ListKind::AutoTune) {
        // The auto-tuning write reports grid rows and the walk reports definition records, so each
        // total matches its run's steps.
        return window.Grid().MaxRows();
    }
    return LoadedParamDefCount();
}
