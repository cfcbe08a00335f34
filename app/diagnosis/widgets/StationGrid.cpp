/*
 * Shapes a grid for one row per station, then fills and filters those rows. SetupStationGrid has
 * to run first, as it creates the rows 1 to kAlarmStations that ShowStationRows writes to.
 */
#include "app/diagnosis/widgets/StationGrid.h"

#include "app/core/StringTable.h"
#include "grid/GridModel.h"

namespace {

constexpr int kNodeText = 8;

}  // namespace

QColor WhiteBack()
{
    return {255, 255, 255};
}

QColor CyanBack()
{
    return {192, 255, 255};
}

void SetupStationGrid(GridModel& grid, int cols)
{
    grid.SetMaxCols(cols);
    grid.SetMaxRows(kAlarmStations);
    GridLook look = grid.Look();
    look.RowHeaders = false;
    look.UserResizesRows = false;
    grid.SetLook(look);
    CellFormat format;
    format.Type = CellType::Static;
    format.Locked = true;
    format.Horizontal = HAlign::Centre;
    for (int c = 1; c <= cols; ++c) {
        grid.SetColumnFormat(c, format);
    }
    grid.SetText(1, 0, LoadText(kNodeText));
}

int ShowStationRows(GridModel& grid, const StationFlagList& flags, int firstCol, int lastCol, bool alternate)
{
    int shown = 0;
    for (int s = 0; s < kAlarmStations; ++s) {
        const int row = s + 1;
        // Hidden rows get their number too; station 5 gives "05" in row 6.
        grid.SetText(1, row, QStringLiteral("%1").arg(s, 2, 10, QLatin1Char('0')));
        const bool show = flags[static_cast<std::size_t>(s)];
        grid.SetRowHidden(row, !show);
        if (!show) {
            continue;
        }
        if (alternate) {
            // The colour follows the count of shown rows, not the station: with stations 0, 3 and
            // 5 shown, they turn white, cyan and white.
            grid.SetBackColor({firstCol, row, lastCol, row}, shown % 2 == 0 ? WhiteBack() : CyanBack());
        }
        ++shown;
    }
    return shown;
}
