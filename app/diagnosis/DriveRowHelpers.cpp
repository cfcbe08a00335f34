#include "app/diagnosis/DriveRowHelpers.h"

#include "app/core/MessageCatalogue.h"
#include "app/link/ConfigurationProcedures.h"
#include "app/link/OperationProcedures.h"
#include "app/link/RequestGaps.h"
#include "app/link/ResultCodes.h"

#include "grid/GridModel.h"

#include <cmath>
#include <optional>

namespace {

constexpr int kLastStation = 31;

// The station number in column 1 of the grid's active row, which becomes the active
// cell; nothing when there is no row or the cell holds no station number.
std::optional<int> RowStation(GridModel& grid)
{
    const int row = grid.ActiveRow();
    if (row < 1) {
        return std::nullopt;
    }
    grid.SetActiveCell(1, row);
    bool numeric = false;
    const double value = grid.Text(1, row).trimmed().toDouble(&numeric);
    if (!numeric || value != std::floor(value) || value < 0 || value > kLastStation) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace

bool ClearAlarmHistoryAtRow(GridModel& grid)
{
    const std::optional<int> station = RowStation(grid);
    if (!station) {
        return false;
    }
    std::uint32_t result = kResultOk;
    {
        // The program stays painted, busy, between the attempts on a station that does not answer.
        const RequestGaps gaps;
        result = ClearAlarmHistory(*station);
    }
    if (result != kResultOk) {
        ShowCommError(*station, result);
        return false;
    }
    return true;
}

void ResetDriveAtRow(GridModel& grid)
{
    const std::optional<int> station = RowStation(grid);
    if (!station) {
        return;
    }
    // The program stays painted, busy, between the requests and their attempts.
    const RequestGaps gaps;
    const std::uint32_t result = InvReset(*station);
    if (result != kResultOk && result != kResultTimeout) {
        ShowCommError(*station, result);
    }
    (void)WritePuCode(*station);
    (void)ReleaseAccessLevels(*station);
}
