/*
 * Fills the tuning parameter grid from a list of parameter numbers, joining each row's cells with
 * tabs and writing them in one go. Values pass through ValueText, which blanks a missing one
 * before any formatting.
 */
#include "app/diagnosis/testrun/TuneParamRows.h"

#include "app/core/StationRecords.h"
#include "app/link/VbNumbers.h"
#include "app/params/FormatByIncrement.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/StationParamAccess.h"
#include "grid/GridModel.h"

#include <QStringList>

namespace {


QString ValueText(float increment, float value)
{
    return value == kNoValue ? QString() : FormatByIncrement(increment, GeneralNumber(value));
}

}  // namespace

void FillTuneParamRows(GridModel& grid, int station, const std::vector<int>& params)
{
    const int rows = static_cast<int>(params.size());
    grid.SetMaxRows(rows);
    // Clears after resizing so the block covers the new row count; rows skipped below then stay
    // empty instead of showing old text.
    grid.ClearBlock({1, 1, grid.MaxCols(), rows});
    for (int r = 1; r <= rows; ++r) {
        const int p = params[static_cast<std::size_t>(r - 1)];
        ParamDef def;
        float present = kNoValue;
        float updated = kNoValue;
        // The definition is looked up first, and the station is asked only when it exists.
        if (FindParamDef(p, def) && GetStationParam(station, p, present, &updated)) {
            const float increment = def.Increment[0];
            const QStringList cells = {QString::number(p),
                                       def.Name.trimmed(),
                                       GeneralNumber(increment),
                                       FormatByIncrement(increment, def.FactoryText.trimmed()),
                                       ValueText(increment, present),
                                       ValueText(increment, updated)};
            grid.SetClip(1, r, cells.join(QLatin1Char('\t')));
        }
        // Measured after the text is in, and for skipped rows too.
        grid.SetRowHeight(r, grid.MaxTextRowHeight(r));
    }
}
