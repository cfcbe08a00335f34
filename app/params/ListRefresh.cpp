/*
 * Brings an open list window in line with the current station. RefreshListForStation picks one of
 * two paths by the recorded model identity: RefreshValues keeps the loaded definitions, while
 * Rebuild loads them anew before touching the rows. In both, CheckAccDecIncrement runs after the
 * grid has been filled or recalculated.
 */
#include "app/params/ListRefresh.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/SystemDataRecord.h"
#include "app/params/AccDecIncrement.h"
#include "app/params/AutoCalc.h"
#include "app/params/BasicSettingsDisplay.h"
#include "app/params/GridAutoCalcList.h"
#include "app/params/ListFill.h"
#include "app/params/ListIdentity.h"
#include "app/params/ListRows.h"
#include "app/params/ListWindow.h"
#include "app/params/ParamDefinitions.h"
#include "grid/GridModel.h"

namespace {

constexpr int kNoStationMessage = 17;

void SetUiReady(ListWindow& window, int ready)
{
    if (window.Hooks().SetUiReady) {
        window.Hooks().SetUiReady(ready);
    }
}

void ShowActiveRow(ListWindow& window)
{
    GridModel& grid = window.Grid();
    // This has to come before ActiveRow is read: with no active row, ShowRowInEditBar would leave
    // the panel empty.
    StartOnFirstRow(grid);
    ShowRowInEditBar(window, grid, grid.ActiveRow());
}

void RefreshValues(ListWindow& window)
{
    switch (window.Kind()) {
    case ListKind::All:
    case ListKind::Functional:
        FillList(window, false);
        ShowActiveRow(window);
        break;
    case ListKind::Individual1:
    case ListKind::Individual2:
        FillList(window, true);
        (void)CheckAccDecIncrement(window);
        ShowActiveRow(window);
        break;
    case ListKind::BasicSettings2:
        ShowAutoCalcValues(window.Grid());
        (void)CheckAccDecIncrement(window);
        break;
    default:
        break;
    }
}

void Rebuild(ListWindow& window)
{
    // The rows and the parameter rules work from the loaded definitions, so these are replaced
    // first.
    LoadModelDefinitions(window.WindowKind());
    switch (window.Kind()) {
    case ListKind::All:
    case ListKind::Functional:
    case ListKind::Individual1:
    case ListKind::Individual2:
        FillList(window, true);
        (void)CheckAccDecIncrement(window);
        break;
    case ListKind::BasicSettings2: {
        GridAutoCalcList list(window.Grid());
        ApplyParamRules(list);
        (void)CheckAccDecIncrement(window);
        break;
    }
    default:
        break;
    }
}

}  // namespace

void RefreshListForStation(ListWindow& window)
{
    if (SystemData().ConfiguredCount == 0) {
        // ValidateUpdatedValue sets this flag to -1 for a stored entry; it is back at 0 by the
        // time the window closes.
        SystemData().ListModified = 0;
        window.Close();
        return;
    }
    // No branch below returns early, so the closing call with -1 is reached on each of them; a
    // return added in between would leave the main window's commands off.
    SetUiReady(window, 0);
    if (StationIndex() < 0) {
        ShowMessage(kNoStationMessage);
    } else if (ListMatchesStation(window.WindowKind(), SystemData().CurrentStation) == -1) {
        RefreshValues(window);
    } else {
        Rebuild(window);
    }
    SetUiReady(window, -1);
}
