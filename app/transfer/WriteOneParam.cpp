/*
 * Writes one list row's parameter to the drive during a batch and brings the PC copy and the grid
 * into line. WriteOneParam chooses a routine by transfer class; each sends the value, adds a
 * failure to the job's write errors and, on success, makes the sent value present and clears the
 * pending one. The ordinary and adjustment routines may also return a linked parameter, whose row
 * is refreshed at the end. The index passed along addresses Defs, Values and ExtraValues alike, so
 * these must stay in the same order.
 */
#include "app/transfer/WriteOneParam.h"

#include "app/link/RequestGaps.h"
#include "app/link/ResultCodes.h"
#include "app/link/VbNumbers.h"
#include "app/params/ParamClasses.h"
#include "app/params/StationParamAccess.h"
#include "app/transfer/TransferLink.h"
#include "app/transfer/special/ProgramSteps.h"

namespace {

// A paramNo of -1 means there is no other row to refresh; this is also what a failed linked read
// returns.
struct Linked {
    int paramNo = -1;
    QString text;
};

// The adjustment values written with their analog value: the calibration parameters
// and 906 to 909; the others go with their offset/gain value alone.
bool SendsAnalogValue(int paramNo)
{
    return IsCalibrationParam(paramNo) || (paramNo >= 906 && paramNo <= 909);
}

void AddWriteError(BatchJob& job, const ParamDef& def, float value, std::uint32_t result)
{
    job.Results.WriteErrors.push_back({def.ParamNo, def.Name.trimmed(), value, result});
}

// In present mode a linked calibration value the list shows with a present value is kept.
bool LinkedParamListed(int paramNo, int station, const GridModel* grid)
{
    float present = -1.0f;
    return RowOf(grid, paramNo) != 0 && GetStationParam(station, paramNo, present) && present != -1.0f;
}

// The program is kept painted before the read, the item's second or third request.
Linked ReadLinked(BatchJob& job, const RunStation& s, const DriveLink& link)
{
    job.Frame.KeepPainted();
    if (link.FromAdjust) {
        // Keeping the value also skips the request and the refresh of that row.
        if (!job.UseUpdated && LinkedParamListed(link.Linked, s.Station, job.Grid)) {
            return {};
        }
        AdjustTexts texts;
        if (job.Link.ReadAdjust(s.Station, link.Linked, texts) != 0) {
            return {};
        }
        // The linked parameter's own pending edit stays to be sent.
        (void)SetStationParam(s.Station, link.Linked, static_cast<float>(LeadingNumber(texts.offsetGain)), std::nullopt,
                              LeadingNumber(texts.analog));
        return {link.Linked, texts.offsetGain.trimmed()};
    }
    float value = -1.0f;
    ParamTexts texts;
    if (job.Link.ReadParameter(s.Station, link.Linked, value, texts) != 0) {
        return {};
    }
    (void)SetStationParam(s.Station, link.Linked, static_cast<float>(LeadingNumber(texts.value)));
    return {link.Linked, texts.value.trimmed()};
}

Linked WriteOrdinary(BatchJob& job, RunStation& s, int i, int row)
{
    ParamValue& v = s.Data.Values[static_cast<std::size_t>(i)];
    ParamDef& def = s.Defs[static_cast<std::size_t>(i)];
    const float value = job.UseUpdated ? v.Updated : v.Present;
    if (value == -1.0f) {
        return {};
    }
    // Set before the request, so a write the drive refuses still counts as an attempt.
    job.Written = true;
    ParamTexts texts;
    const std::uint32_t r = WriteItemParameter(job, s.Station, def.ParamNo, value, texts);
    if (r != 0) {
        AddWriteError(job, def, value, r);
        return {};
    }
    // For these series the drive is asked for the value it now holds; if that read fails, the text
    // from the write stands.
    if (ReadsBackAfterWrite(s.Series)) {
        job.Frame.KeepPainted();
        float back = 0.0f;
        ParamTexts backTexts;
        if (job.Link.ReadParameter(s.Station, def.ParamNo, back, backTexts) == 0) {
            texts.value = backTexts.value;
        }
    }
    SetCell(job.Grid, 5, row, texts.value);
    // The stored number follows the text in the cell, so the list and the PC copy agree after
    // rounding or a read-back.
    v.Present = static_cast<float>(LeadingNumber(texts.value));
    ClearUpdatedCell(job.Grid, row);
    v.Updated = -1.0f;
    TakeDriveUnit(job.Grid, row, def, texts.increment, texts.unit);
    // A drive link takes precedence over the pairing of 1 and 18 below.
    if (const DriveLink* link = DriveLinkOf(def.ParamNo, s.Series)) {
        return ReadLinked(job, s, *link);
    }
    if (def.ParamNo == 1 || def.ParamNo == 18) {
        // Pr.1 and Pr.18 mirror each other: after writing one, its text goes to the other's row
        // with no further read.
        return {def.ParamNo == 1 ? 18 : 1, texts.value.trimmed()};
    }
    return {};
}

Linked WriteAdjustValue(BatchJob& job, RunStation& s, int i, int row)
{
    ParamValue& v = s.Data.Values[static_cast<std::size_t>(i)];
    ParamDef& def = s.Defs[static_cast<std::size_t>(i)];
    float value = job.UseUpdated ? v.Updated : v.Present;
    if (value == -1.0f) {
        return {};
    }
    float further = kNoExtraValue;
    // Without an analog value to send, or with ExtraValues too short, the no-value marker goes to
    // the link.
    if (SendsAnalogValue(def.ParamNo) && static_cast<std::size_t>(i) < s.Data.ExtraValues.size()) {
        further = s.Data.ExtraValues[static_cast<std::size_t>(i)].Value[job.UseUpdated ? 1 : 0];
    }
    job.Written = true;
    ParamTexts texts;
    const std::uint32_t r = job.Link.WriteAdjust(s.Station, def.ParamNo, further, value, texts);
    if (r != 0) {
        AddWriteError(job, def, value, r);
        return {};
    }
    job.Frame.KeepPainted();
    AdjustTexts back;
    // The read-back replaces the value and the analog value with the drive's own; if it fails,
    // those just sent are stored as present.
    if (job.Link.ReadAdjust(s.Station, def.ParamNo, back) == 0) {
        texts.value = back.offsetGain;
        value = static_cast<float>(LeadingNumber(back.offsetGain));
        further = static_cast<float>(LeadingNumber(back.analog));
    }
    QString shown;
    (void)CellText(job.Grid, 5, row, shown);
    if (shown.trimmed() != texts.value.trimmed()) {
        SetCell(job.Grid, 5, row, texts.value);
    }
    v.Present = value;
    v.Updated = -1.0f;
    (void)SetStationParam(s.Station, def.ParamNo, value, -1.0, further, kNoExtraValue);
    TakeDriveUnit(job.Grid, row, def, texts.increment, texts.unit);
    if (const DriveLink* link = DriveLinkOf(def.ParamNo, s.Series)) {
        return ReadLinked(job, s, *link);
    }
    return {};
}

void WriteUserGroup(BatchJob& job, RunStation& s, int i, int row)
{
    ParamValue& v = s.Data.Values[static_cast<std::size_t>(i)];
    // The user group is sent only while a change is pending, whichever mode the batch runs in.
    if (v.Updated == -1.0f) {
        return;
    }
    job.Written = true;
    const std::uint32_t r = job.Link.WriteClearValue(s.Station, s.Data.UserInitUpdated);
    if (r != 0) {
        AddWriteError(job, s.Defs[static_cast<std::size_t>(i)], -1.0f, r);
        return;
    }
    s.Data.UserInitPresent = s.Data.UserInitUpdated;
    v.Present = v.Updated;
    v.Updated = -1.0f;
    SetCell(job.Grid, 5, row, v.Present == -1.0f ? QString() : GeneralNumber(v.Present));
}

void WriteStep(BatchJob& job, RunStation& s, int i, int row)
{
    const int paramNo = s.Defs[static_cast<std::size_t>(i)].ParamNo;
    ProgramStep& updated = s.Data.ProgramUpdated[static_cast<std::size_t>(paramNo - 201)];
    // One unset field is enough to leave the step out, with no error listed.
    if (updated.Frequency == -1.0f || updated.Direction == 255 || updated.TimeInt == -1 || updated.TimeDec == -1) {
        return;
    }
    // A step the editor shows in red is listed as a value that cannot be sent.
    if (!StepInRange(updated, paramNo)) {
        AddWriteError(job, s.Defs[static_cast<std::size_t>(i)], -1.0f, kResultNotConvertible);
        return;
    }
    job.Written = true;
    // The link may round the copy's frequency; the rounded step becomes present, and a failed
    // write leaves the pending one to be sent again.
    ProgramStep sent = updated;
    const std::uint32_t r = job.Link.WriteProgram1(s.Station, paramNo, sent);
    if (r != 0) {
        AddWriteError(job, s.Defs[static_cast<std::size_t>(i)], -1.0f, r);
        return;
    }
    SetCell(job.Grid, 5, row, QString());
    s.Data.ProgramPresent[static_cast<std::size_t>(paramNo - 201)] = sent;
    updated = ProgramStep{};
}

}  // namespace

std::uint32_t WriteItemParameter(BatchJob& job, int station, int paramNo, float value, ParamTexts& texts)
{
    // The named object lives until the function returns, so it covers the whole write; a temporary
    // would be gone before the request.
    const RequestGaps gaps([&job] { job.Frame.KeepPainted(); });
    return job.Link.WriteParameter(station, paramNo, value, texts);
}

void WriteOneParam(BatchJob& job, RunStation& station, int first, int row, bool member)
{
    const int paramNo = station.Defs[static_cast<std::size_t>(first)].ParamNo;
    if (!member || NeverBlockWritten(paramNo)) {
        return;
    }
    const TransferClass kind = TransferClassOf(paramNo);
    Linked linked;
    if (kind == TransferClass::UserGroup) {
        WriteUserGroup(job, station, first, row);
    } else if (kind == TransferClass::ProgramStep) {
        WriteStep(job, station, first, row);
    } else if (kind == TransferClass::Adjustment) {
        linked = WriteAdjustValue(job, station, first, row);
    } else {
        linked = WriteOrdinary(job, station, first, row);
    }
    // Only the ordinary and adjustment routines set this; 0 or above means a row to refresh, done
    // after the written row's own cells.
    if (linked.paramNo >= 0) {
        RefreshLinkedRow(job.Grid, station.Station, linked.paramNo, linked.text);
    }
}
