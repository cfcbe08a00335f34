/*
 * Walks the grid rows, finds each row's parameter definition and passes the parameter to the
 * special-transfer procedures or to a comparison with the drive. Each row's result code decides
 * whether it joins the failure list, and the callback after the row can end the run. Failures do
 * not stop the batch; they are collected for the caller.
 */
#include "app/params/ListBatch.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/SystemDataRecord.h"
#include "app/link/CalibrationProcedures.h"
#include "app/link/ParameterProcedures.h"
#include "app/link/PollingService.h"
#include "app/link/ResultCodes.h"
#include "app/link/VbNumbers.h"
#include "app/params/ListRows.h"
#include "app/params/ListWindow.h"
#include "app/params/ParamClasses.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "app/params/SpecialTransfer.h"
#include "grid/GridModel.h"

namespace {

QString ResultText(std::int64_t r)
{
    // Shows the low 32 bits as eight hex digits, so 26 becomes 0000001A.
    return QStringLiteral("%1").arg(static_cast<std::uint32_t>(r), 8, 16, QLatin1Char('0')).toUpper();
}

// The value the batch writes for a row: the pending value or, when asked, the present one.
float ValueToWrite(const ParamValue& value, int paramNo, bool writePresent)
{
    // A program step has no single value to send; 0 fills the argument, and RunListBatch writes
    // the step whether or not a value is pending.
    if (IsProgramStepParam(paramNo)) {
        return 0.0f;
    }
    return writePresent ? value.Present : value.Updated;
}

// Reads the drive and returns true when it agrees with the PC's present value. It fills in the
// failure texts either way, and the caller uses them only on false.
bool CompareWithDrive(int paramNo, const ParamValue& value, BatchFailure& failure)
{
    float drive = kNoValue;
    std::uint32_t r = kResultOk;
    if (IsAdjustmentParam(paramNo)) {
        AdjustTexts texts;
        r = ReadAdjust(SystemData().CurrentStation, paramNo, texts);
        // Adjustment parameters arrive as text, so the number at its start is what gets compared.
        drive = static_cast<float>(LeadingNumber(texts.offsetGain));
    } else {
        r = ReadParameter(SystemData().CurrentStation, paramNo, drive);
    }
    failure.Value = value.Present == kNoValue ? QString() : GeneralNumber(value.Present);
    if (r != kResultOk) {
        failure.Detail = ResultText(r);
        return false;
    }
    failure.Detail = GeneralNumber(drive);
    // A parameter with no present value in the PC has nothing to differ from and counts as equal,
    // provided the read succeeded.
    return value.Present == kNoValue || drive == value.Present;
}

}  // namespace

bool TakenInPolledMode(int def)
{
    const StatusPoller* poller = Polling();
    // Without a poller or a valid definition there is no mode to judge by, so the parameter is
    // taken.
    if (poller == nullptr || def < 0 || def >= static_cast<int>(Params().ParamDefs.size())) {
        return true;
    }
    for (const ParamCondition& c : Params().ParamDefs[static_cast<std::size_t>(def)].Conditions) {
        if (c.Kind.trimmed().compare(QStringLiteral("MODE"), Qt::CaseInsensitive) != 0) {
            continue;
        }
        const bool equal = poller->PolledMode(SystemData().CurrentStation) == static_cast<int>(LeadingNumber(c.Value));
        // Bit 0 of Flags chooses the sense. For value 2, a set bit admits only mode 2 and a clear
        // bit admits every mode but 2. Every MODE condition has to be met.
        const bool mustHold = (c.Flags & 1) != 0;
        if (equal != mustHold) {
            return false;
        }
    }
    return true;
}

BatchOutcome RunListBatch(ListWindow& window, BatchOperation op, bool writePresent, const BatchStep& step)
{
    BatchOutcome outcome;
    const int p = StationIndex();
    // An unconfigured station returns the empty outcome with Result 0, even for a write.
    if (p < 0) {
        return outcome;
    }
    GridModel& grid = window.Grid();
    const int total = grid.DataRowCount();
    int written = 0;
    for (int row = 1; row <= total; ++row) {
        const int n = RowParamNo(grid, row);
        const int d = FindParamDefPosition(n);
        auto& values = SystemData().StationParams[static_cast<std::size_t>(p)].Values;
        if (d >= 0 && d < static_cast<int>(values.size()) && n != 900 && n != 901 && n != 925 && TakenInPolledMode(d)) {
            BatchFailure failure{n, Params().ParamDefs[static_cast<std::size_t>(d)].Name.trimmed(), {}, {}};
            TransferTexts texts;
            // Stays in place when a row has nothing to do, such as a write without a pending
            // value, so the row is not listed as a failure.
            std::int64_t r = kNothingTransferred;
            if (op == BatchOperation::Read) {
                r = ReadSpecialParam(n, texts);
            } else if (op == BatchOperation::Write) {
                const float value = ValueToWrite(values[static_cast<std::size_t>(d)], n, writePresent);
                failure.Value = GeneralNumber(value);
                if (value != kNoValue || IsProgramStepParam(n)) {
                    r = WriteSpecialParam(n, value, texts);
                }
                written += r == 0 ? 1 : 0;
            } else if (!IsProgramStepParam(n) && n != 199) {
                r = CompareWithDrive(n, values[static_cast<std::size_t>(d)], failure) ? 0 : 1;
            }
            if (r != 0 && r != kNothingTransferred) {
                if (op != BatchOperation::Check) {
                    failure.Detail = ResultText(r);
                }
                outcome.Failures.push_back(failure);
            }
            if (op != BatchOperation::Check) {
                // A read or write may have changed the stored values, so the row's values are
                // shown again; a check changes nothing.
                ShowParamRow(grid, row, p, d, false);
            }
        }
        // Runs for skipped rows too, so progress reaches the total; stopping keeps the failures
        // collected so far.
        if (step && step(row, total)) {
            break;
        }
    }
    outcome.Result = static_cast<int>(outcome.Failures.size());
    // If no row had a value to write, the result is -1; with one failed write and no success it is
    // 1.
    if (op == BatchOperation::Write && written == 0 && outcome.Result == 0) {
        outcome.Result = -1;
    }
    return outcome;
}
