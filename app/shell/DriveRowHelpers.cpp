/*
 * Runs drive commands for the station named in a grid's active row. Both commands first turn the
 * row into a station number and do nothing more without one. Then they call the drive link and
 * show a communication error for a result they don't accept.
 */
#include "app/shell/DriveRowHelpers.h"

#include "app/core/MessageCatalogue.h"
#include "app/link/ConfigurationProcedures.h"
#include "app/link/OperationProcedures.h"
#include "app/link/ResultCodes.h"

#include <QTableWidget>

#include <cmath>
#include <optional>

namespace {

constexpr int kLastStation = 31;

// The station number in the first cell of the grid's active row, which becomes the
// current cell; nothing when there is no row or the cell holds no station number.
std::optional<int> RowStation(QTableWidget& grid)
{
    const int row = grid.currentRow();
    if (row < 0) {
        return std::nullopt;
    }
    grid.setCurrentCell(row, 0);
    const QTableWidgetItem* cell = grid.item(row, 0);
    bool numeric = false;
    // A missing cell leaves numeric false and is refused like plain text. The range test comes
    // before the cast to int: "7" and "7.0" give 7, while "7.5", "-1" and "32" give nothing.
    const double value = cell ? cell->text().trimmed().toDouble(&numeric) : 0.0;
    if (!numeric || value != std::floor(value) || value < 0 || value > kLastStation) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace

// False means either that the row gave no station, with no message, or that the call failed and
// the error was shown.
bool ClearAlarmHistoryAtRow(QTableWidget& grid)
{
    const std::optional<int> station = RowStation(grid);
    if (!station) {
        return false;
    }
    const std::uint32_t result = drivelink::ClearAlarmHistory(*station);
    if (result != drivelink::kResultOk) {
        ShowCommError(*station, result);
        return false;
    }
    return true;
}

void ResetDriveAtRow(QTableWidget& grid)
{
    const std::optional<int> station = RowStation(grid);
    if (!station) {
        return;
    }
    const std::uint32_t result = drivelink::InvReset(*station);
    // A timeout is accepted here without a message. Whatever the reset returned, the two calls
    // below still run, and their results are dropped.
    if (result != drivelink::kResultOk && result != drivelink::kResultTimeout) {
        ShowCommError(*station, result);
    }
    (void)drivelink::WritePuCode(*station);
    (void)drivelink::ReleaseAccessLevels(*station);
}
