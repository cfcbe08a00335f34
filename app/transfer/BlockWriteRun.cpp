/*
 * Sends the PC's updated or present values to the drive. The auto-tuning list is written row by
 * row from the grid, while the other kinds walk the definitions and leave each parameter to
 * WriteOneParam. The all, functional and individual lists send Pr.21 ahead of that walk. In the
 * two writers here a value of -1 means nothing to send, and a successful write makes the returned
 * value the present one and sets the updated one to -1, so a second run with updated values passes
 * it over.
 */
#include "app/link/VbNumbers.h"
#include "app/params/AccDecIncrement.h"
#include "app/params/ParamRecord.h"
#include "app/transfer/BatchRuns.h"
#include "app/transfer/BatchWalk.h"
#include "app/transfer/RunStation.h"
#include "app/transfer/TransferLink.h"
#include "app/transfer/WriteOneParam.h"
#include "grid/GridModel.h"

#include <cmath>

namespace {

constexpr int kIncrementParam = 21;

bool Pr21Series(int series)
{
    // For series 85 and 170 there is no early write, and Pr.21 is left to the walk.
    return series != 85 && series != 170;
}

// Pr.21 goes first, since it sets the increment of the time parameters. A failure is
// listed here when the list does not show Pr.21; a list showing it tries again at its place.
void WritePr21First(BatchJob& job, RunStation& s)
{
    if (!Pr21Series(s.Series)) {
        return;
    }
    int i = -1;
    for (std::size_t k = 0; k < s.Defs.size(); ++k) {
        if (s.Defs[k].ParamNo == kIncrementParam) {
            i = static_cast<int>(k);
            break;
        }
    }
    if (i < 0) {
        return;
    }
    ParamValue& v = s.Data.Values[static_cast<std::size_t>(i)];
    const float value = job.UseUpdated ? v.Updated : v.Present;
    if (value == -1.0f) {
        return;
    }
    // Set before the request goes out, so a write that fails counts as well.
    job.Written = true;
    ParamTexts texts;
    const std::uint32_t r = WriteItemParameter(job, s.Station, kIncrementParam, value, texts);
    // The walk's first write follows at once.
    job.Frame.KeepPainted();
    const int row = RowOf(job.Grid, kIncrementParam);
    if (r != 0) {
        if (row == 0) {
            job.Results.WriteErrors.push_back(
                {kIncrementParam, s.Defs[static_cast<std::size_t>(i)].Name.trimmed(), value, r});
        }
        return;
    }
    Params().Pr21Value = static_cast<int>(std::nearbyint(value));
    // The PC copy follows the text the write handed back, not the value that was sent.
    v.Present = static_cast<float>(LeadingNumber(texts.value));
    v.Updated = -1.0f;
    if (row != 0) {
        SetCell(job.Grid, 5, row, texts.value);
        ClearUpdatedCell(job.Grid, row);
    }
    // Time rows already on the grid change their texts at once: a Pr.21 of 1 selects 1, any other
    // value 0.
    if (job.Grid != nullptr) {
        (void)RefreshTimeUnitTexts(*job.Grid, Params().Pr21Value == 1 ? 1 : 0);
    }
}

bool LetsEventsThrough(ListKind kind)
{
    return kind != ListKind::BasicSettings2 && kind != ListKind::Trace;
}

// The auto-tuning list: every grid row's parameter with the ordinary write alone.
void WriteAutoTuning(BatchJob& job, RunStation& s)
{
    const int rows = job.Grid != nullptr ? job.Grid->MaxRows() : 0;
    for (int row = 1; row <= rows; ++row) {
        // The bar moves before the row is written, so it is already full while the last row is
        // being sent.
        job.Frame.UpdateProgress(row);
        if (job.Cancelled) {
            return;
        }
        bool ok = false;
        const int t = job.Grid->Text(1, row).trimmed().toInt(&ok);
        // A row whose first column is not a whole number leaves ok false; the search is then
        // skipped and the row passed over.
        int i = -1;
        for (std::size_t k = 0; ok && k < s.Defs.size(); ++k) {
            if (s.Data.Values[k].ParamNo == t) {
                i = static_cast<int>(k);
                break;
            }
        }
        if (i >= 0) {
            ParamValue& v = s.Data.Values[static_cast<std::size_t>(i)];
            const float value = job.UseUpdated ? v.Updated : v.Present;
            if (value != -1.0f) {
                job.Written = true;
                ParamTexts texts;
                const std::uint32_t r = WriteItemParameter(job, s.Station, t, value, texts);
                if (r != 0) {
                    job.Results.WriteErrors.push_back({t, job.Grid->Text(2, row), value, r});
                } else {
                    // Column 5 holds the present value and column 6 the updated one, so both cells
                    // change together with the PC copy below.
                    SetCell(job.Grid, 5, row, texts.value);
                    SetCell(job.Grid, 6, row, QString());
                    v.Present = static_cast<float>(LeadingNumber(texts.value));
                    v.Updated = -1.0f;
                }
            }
        }
        // A Cancel noticed here stops the run at the next row, after its progress step but before
        // anything of it is sent.
        job.Frame.LetEventsThrough();
    }
}

}  // namespace

void RunBlockWrite(BatchJob& job)
{
    job.Results.WriteErrors.clear();
    std::optional<RunStation> station = CurrentRunStation();
    if (!station || job.Cancelled) {
        return;
    }
    RunStation& s = *station;
    if (job.Kind == ListKind::AutoTune) {
        WriteAutoTuning(job, s);
        return;
    }
    const bool individual = job.Kind == ListKind::Individual1 || job.Kind == ListKind::Individual2;
    // Without this return an individual list with no rows would still send Pr.21.
    if (individual && (job.Grid == nullptr || job.Grid->DataRowCount() == 0)) {
        return;
    }
    if (job.Kind == ListKind::All || job.Kind == ListKind::Functional || individual) {
        WritePr21First(job, s);
    }
    WalkList(job, s, {LetsEventsThrough(job.Kind), 0},
             [&](int first, int row, bool member) { WriteOneParam(job, s, first, row, member); });
}
