/*
 * Keeps the unit texts of the acceleration and deceleration time rows in step with Pr.21.
 * CheckAccDecIncrement first settles Params().Pr21Value, then has RefreshTimeUnitTexts rewrite the
 * rows of each grid it takes from the window. When neither the caller nor the station supplies
 * Pr.21, the index set earlier stays in use.
 */
#include "app/params/AccDecIncrement.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/StationSeries.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/VbNumbers.h"
#include "app/params/ListRows.h"
#include "app/params/ListWindow.h"
#include "app/params/ParamClasses.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "grid/GridModel.h"

#include <algorithm>

namespace {

constexpr int kLastTimeParam = 265;

std::optional<float> StationPr21()
{
    const int p = StationIndex();
    if (p < 0) {
        return std::nullopt;
    }
    const auto& values = SystemData().StationParams[static_cast<std::size_t>(p)].Values;
    // Definitions and values can differ in number, so the search stops at the shorter of the two.
    const int count = std::min(LoadedParamDefCount(), static_cast<int>(values.size()));
    for (int i = 0; i < count; ++i) {
        if (values[static_cast<std::size_t>(i)].ParamNo == 21) {
            return values[static_cast<std::size_t>(i)].Present;
        }
    }
    return std::nullopt;
}

}  // namespace

bool CheckAccDecIncrement(ListWindow& window, std::optional<float> value)
{
    const int series = StationSeries(SystemData().CurrentStation);
    if (series == 170 || series == 85) {
        Params().Pr21Value = 0;
        return true;
    }
    const std::optional<float> v = value ? value : StationPr21();
    if (v) {
        // Only exactly 1 selects the second increment; any other value, including -1 for none,
        // selects the first.
        Params().Pr21Value = *v == 1.0f ? 1 : 0;
    }
    bool changed = false;
    const std::vector<GridModel*> grids =
        window.Kind() == ListKind::Functional ? window.Grids() : std::vector<GridModel*>{&window.Grid()};
    for (GridModel* grid : grids) {
        // The call stands before the ||, so every grid is refreshed even after one has reported a
        // change.
        changed = RefreshTimeUnitTexts(*grid, Params().Pr21Value) || changed;
    }
    return changed;
}

bool RefreshTimeUnitTexts(GridModel& grid, int index)
{
    bool changed = false;
    for (int r = 1; r <= grid.DataRowCount(); ++r) {
        const int n = RowParamNo(grid, r);
        if (IsAccDecTimeParam(n)) {
            ParamDef def;
            if (FindParamDef(n, def)) {
                const QString t =
                    GeneralNumber(def.Increment[static_cast<std::size_t>(std::clamp(index, 0, 2))]) + def.Unit;
                if (grid.Text(3, r) != t) {
                    grid.SetText(3, r, t);
                    changed = true;
                }
            }
        }
        // Relies on rows in ascending parameter order: the first number from 266 up ends the scan,
        // and a time row below it would not be updated.
        if (n >= kLastTimeParam + 1) {
            break;
        }
    }
    return changed;
}
