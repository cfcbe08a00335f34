/*
 * Carries out a read or write of one parameter for a list row and shows the result. The drive
 * exchange and the station's stored values are handled by ReadSpecialParam and WriteSpecialParam;
 * the code here then redraws rows from the store. A result of kNothingTransferred ends the work
 * quietly, and another non-zero result is shown as a communication error. A successful write also
 * refreshes linked parameters, and Pr.21 may lead on to a Block Read of the whole list.
 */
#include "app/params/SingleTransfer.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/ModelFiles.h"
#include "app/core/SystemDataRecord.h"
#include "app/params/AccDecIncrement.h"
#include "app/params/BlockTransfer.h"
#include "app/params/ListRows.h"
#include "app/params/ListWindow.h"
#include "app/params/ParamClasses.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/SpecialTransfer.h"
#include "app/params/StationParamAccess.h"
#include "grid/GridModel.h"

#include <array>

namespace {

constexpr int kReadDone = 101;
constexpr int kReadIncrementQuestion = 105;
constexpr int kWriteIncrementQuestion = 106;
constexpr int kAnswerYes = 6;
constexpr int kIncrementParam = 21;

// A written parameter and one whose value the drive changes with it: the maximum
// frequencies, and the gain frequencies with the calibration parameters behind them.
struct LinkedParam {
    int written;
    int changed;
};
// Pr.1 and Pr.18 are linked in both directions, the others in one. Two different parameters can
// lead to the same one: 38 and 125 both cause 903 to be read again.
constexpr std::array<LinkedParam, 6> kLinkedParams = {{{1, 18}, {18, 1}, {38, 903}, {125, 903}, {39, 905}, {126, 905}}};

bool IncrementFollowsPr21()
{
    const int series = GetSeriesCode(
        SystemData().StationTable.Station[static_cast<std::size_t>(SystemData().CurrentStation)].ModelName.Trimmed());
    // For these two series a transfer of Pr.21 neither checks the time increments nor offers a
    // Block Read.
    return series != 85 && series != 170;
}

float PendingValue(int paramNo)
{
    // Both start as kNoValue, so a lookup that fills nothing in yields no pending value.
    float present = kNoValue;
    float updated = kNoValue;
    (void)GetStationParam(SystemData().CurrentStation, paramNo, present, &updated);
    return updated;
}

void ShowRow(GridModel& grid, int row, int paramNo)
{
    const int p = StationIndex();
    const int d = FindParamDefPosition(paramNo);
    // The row is left as it is when the station has no stored data or the model does not define
    // the parameter.
    if (p >= 0 && d >= 0) {
        ShowParamRow(grid, row, p, d, false);
    }
}

// Reads again the parameters the drive changed with the written one (those the model
// defines) and shows them in their rows; a failed read is shown.
void RereadLinkedParams(int written, GridModel& grid)
{
    for (const LinkedParam& link : kLinkedParams) {
        if (link.written != written || FindParamDefPosition(link.changed) < 0) {
            continue;
        }
        TransferTexts texts;
        const std::int64_t r = ReadSpecialParam(link.changed, texts);
        // A failure is shown but does not end the loop. The rows are still redrawn, because a
        // failed read puts kNoValue in the store and the old value must not stay on view.
        if (r != 0 && r != kNothingTransferred) {
            ShowCommError(SystemData().CurrentStation, static_cast<std::uint32_t>(r));
        }
        // The linked parameter sits in a different row from the written one, so the whole grid is
        // searched; data rows count from 1.
        for (int row = 1; row <= grid.DataRowCount(); ++row) {
            if (RowParamNo(grid, row) == link.changed) {
                ShowRow(grid, row, link.changed);
            }
        }
    }
}

}  // namespace

void RunSingleRead(int paramNo, int row, ListWindow& window, GridModel& grid)
{
    // Taken before the transfer, because ReadSpecialParam overwrites the stored value that the
    // Pr.21 comparison needs.
    float before = kNoValue;
    (void)GetStationParam(SystemData().CurrentStation, paramNo, before);
    TransferTexts texts;
    const std::int64_t r = ReadSpecialParam(paramNo, texts);
    if (r == kNothingTransferred) {
        return;
    }
    if (r != 0) {
        grid.SetText(5, row, {});
        ShowCommError(SystemData().CurrentStation, static_cast<std::uint32_t>(r));
        return;
    }
    ShowRow(grid, row, paramNo);
    float after = kNoValue;
    (void)GetStationParam(SystemData().CurrentStation, paramNo, after);
    // Only a value that really changed leads to the question. This branch replaces the usual done
    // message, and the increments are checked whether or not the user accepts the Block Read.
    if (paramNo == kIncrementParam && after != before && IncrementFollowsPr21()) {
        (void)CheckAccDecIncrement(window);
        if (ShowMessage(kReadIncrementQuestion) == kAnswerYes) {
            BlockReadList(window);
        }
        return;
    }
    ShowMessage(kReadDone);
}

void RunSingleWrite(int paramNo, int row, ListWindow& window, GridModel& grid)
{
    float value = kNoValue;
    // Special parameters skip the cell in column 6 and its validation. For the others the cell
    // must be filled and valid, and the value sent is then the station's stored pending one, not
    // the cell text parsed here.
    if (IsSpecialParam(paramNo)) {
        value = PendingValue(paramNo);
    } else {
        const QString text = grid.Text(6, row).trimmed();
        if (text.isEmpty() || !ValidateUpdatedValue(grid, paramNo, text)) {
            return;
        }
        value = PendingValue(paramNo);
    }
    TransferTexts texts;
    const std::int64_t r = WriteSpecialParam(paramNo, value, texts);
    if (r == kNothingTransferred) {
        return;
    }
    // The row is not redrawn after a failed write, and the linked parameters are not read.
    if (r != 0) {
        ShowCommError(SystemData().CurrentStation, static_cast<std::uint32_t>(r));
        return;
    }
    ShowRow(grid, row, paramNo);
    RereadLinkedParams(paramNo, grid);
    // Unlike the read, a successful write asks even when the new value equals the old one.
    if (paramNo == kIncrementParam && IncrementFollowsPr21()) {
        (void)CheckAccDecIncrement(window, value);
        if (ShowMessage(kWriteIncrementQuestion) == kAnswerYes) {
            BlockReadList(window);
        }
    }
}
