/*
 * Copies the drive's values into the station's PC data and column 5 of the grid. Each member goes
 * by its transfer class to one of four readers, which store what came back or note the failure.
 * Whether a failure is listed depends on the readable state, which is taken once, after Pr.160 has
 * been read and before the walk starts. A time-out can cancel the job, and the walk then passes
 * the remaining members to the emptying step instead of the readers.
 */
#include "app/link/ResultCodes.h"
#include "app/link/VbNumbers.h"
#include "app/params/ParamClasses.h"
#include "app/params/StationParamAccess.h"
#include "app/transfer/BatchClearList.h"
#include "app/transfer/BatchRuns.h"
#include "app/transfer/BatchWalk.h"
#include "app/transfer/ParamReadable.h"
#include "app/transfer/TransferLink.h"

#include <algorithm>

namespace {

constexpr int kPr160 = 160;

struct Reader {
    BatchJob& job;
    RunStation& s;
    ReadableState state;

    // A failure of a parameter that is not readable in the present state is dropped, so cells can
    // end up empty although the error list is empty too.
    void Failed(const ParamDef& def, std::uint32_t r, bool readable)
    {
        if (readable) {
            job.Results.ReadErrors.push_back({def.ParamNo, def.Name.trimmed(), r});
        }
    }

    // A time-out of a readable parameter that stops the read: the drive no longer answers.
    void StopAtTimeOut(std::uint32_t r, bool stops)
    {
        // Other results let the walk go on. UserCancelled stays untouched, which keeps this stop
        // distinct from a press of Cancel.
        if (stops && r == kResultTimeout) {
            job.Cancelled = true;
        }
    }

    void ReadUserGroup(int i, int row, bool readable)
    {
        ParamValue& v = s.Data.Values[static_cast<std::size_t>(i)];
        GroupList list{};
        const std::uint32_t r = ReadClearList(job, s.Station, list);
        // -1 marks a failed read. A list read without entries gives 0 instead, which is shown as a
        // number.
        int count = -1;
        if (r == 0) {
            // Both lists take the drive's, so an unsent edit in the updated one is overwritten.
            s.Data.UserInitPresent = list;
            s.Data.UserInitUpdated = list;
            count = static_cast<int>(std::count_if(list.begin(), list.end(), [](std::int16_t e) { return e != -1; }));
        } else {
            // A time-out here is noted but does not stop the run, unlike one of an ordinary
            // parameter; the same holds for a program step.
            Failed(s.Defs[static_cast<std::size_t>(i)], r, readable);
        }
        SetCell(job.Grid, 5, row, count == -1 ? QString() : QString::number(count));
        v.Present = static_cast<float>(count);
    }

    // A calibration parameter the read has no value of: its cell and its present
    // values emptied.
    void ClearAdjustValue(const ParamDef& def, int row)
    {
        SetCell(job.Grid, 5, row, QString());
        (void)SetStationParam(s.Station, def.ParamNo, -1.0f, std::nullopt, kNoExtraValue);
    }

    // Any other parameter (the user-clear list's count too) the read has no value of.
    void ClearValue(int i, int row)
    {
        SetCell(job.Grid, 5, row, QString());
        s.Data.Values[static_cast<std::size_t>(i)].Present = -1.0f;
    }

    void ReadStep(int i, bool readable)
    {
        const ParamDef& def = s.Defs[static_cast<std::size_t>(i)];
        ProgramStep step;
        const std::uint32_t r = job.Link.ReadProgram1(s.Station, def.ParamNo, step);
        if (r == 0) {
            // The table starts at Pr.201, so Pr.205 goes to index 4. After a failed read the
            // stored step stays as it was.
            s.Data.ProgramPresent[static_cast<std::size_t>(def.ParamNo - 201)] = step;
        } else {
            Failed(def, r, readable);
        }
    }

    void ReadAdjustValue(int i, int row, bool readable)
    {
        ParamDef& def = s.Defs[static_cast<std::size_t>(i)];
        AdjustTexts texts;
        const std::uint32_t r = job.Link.ReadAdjust(s.Station, def.ParamNo, texts);
        if (r == 0) {
            // The cell keeps the drive's text as it came, while the PC copy takes the leading
            // number of that text, with the analog text's number beside it.
            SetCell(job.Grid, 5, row, texts.offsetGain);
            (void)SetStationParam(s.Station, def.ParamNo, static_cast<float>(LeadingNumber(texts.offsetGain)),
                                  std::nullopt, LeadingNumber(texts.analog));
            TakeDriveUnit(job.Grid, row, def, texts.offsetGainIncrement, texts.offsetGainUnit);
            return;
        }
        ClearAdjustValue(def, row);
        Failed(def, r, readable);
        // 906 to 916 and 930 to 939 stop at a time-out as ordinary parameters do.
        StopAtTimeOut(r, readable && !IsCalibrationParam(def.ParamNo));
    }

    void ReadOrdinary(int i, int row, bool readable)
    {
        ParamDef& def = s.Defs[static_cast<std::size_t>(i)];
        ParamValue& v = s.Data.Values[static_cast<std::size_t>(i)];
        float value = 0.0f;
        ParamTexts texts;
        const std::uint32_t r = job.Link.ReadParameter(s.Station, def.ParamNo, value, texts);
        if (r == 0) {
            SetCell(job.Grid, 5, row, texts.value);
            v.Present = value;
            TakeDriveUnit(job.Grid, row, def, texts.increment, texts.unit);
            return;
        }
        // The parameter that timed out is emptied here, because the walk counts only the ones
        // after it as unreached.
        ClearValue(i, row);
        Failed(def, r, readable);
        StopAtTimeOut(r, readable);
    }

    // A member a stopped read did not reach shows no value, as a failed read leaves it:
    // no row of the list looks freshly read that was not (programme steps show none).
    void Unreached(int i, int row, bool member)
    {
        const ParamDef& def = s.Defs[static_cast<std::size_t>(i)];
        const TransferClass kind = TransferClassOf(def.ParamNo);
        if (!member || kind == TransferClass::NotTransferred || kind == TransferClass::ProgramStep) {
            return;
        }
        if (kind == TransferClass::Adjustment) {
            ClearAdjustValue(def, row);
        } else {
            ClearValue(i, row);
        }
    }

    void Item(int i, int row, bool member)
    {
        const ParamDef& def = s.Defs[static_cast<std::size_t>(i)];
        const TransferClass kind = TransferClassOf(def.ParamNo);
        if (!member || kind == TransferClass::NotTransferred) {
            return;
        }
        const bool readable = ParamReadable(def, state);
        if (kind == TransferClass::UserGroup) {
            ReadUserGroup(i, row, readable);
        } else if (kind == TransferClass::ProgramStep) {
            ReadStep(i, readable);
        } else if (kind == TransferClass::Adjustment) {
            ReadAdjustValue(i, row, readable);
        } else {
            ReadOrdinary(i, row, readable);
        }
    }
};

}  // namespace

void RunBlockRead(BatchJob& job)
{
    // Emptied before the checks below, so a run that is turned away does not report the entries of
    // an earlier one.
    job.Results.ReadErrors.clear();
    std::optional<RunStation> station = CurrentRunStation();
    // Cancelled is tested here as well as in the walk, since the Pr.160 request goes out before
    // the walk begins.
    if (!station || job.Cancelled || job.Kind == ListKind::AutoTune || job.Kind == ListKind::Trace) {
        return;
    }
    float pr160 = 0.0f;
    ParamTexts texts;
    // A failure is neither listed nor stops the run here; the PC copy then keeps its earlier
    // Pr.160.
    if (job.Link.ReadParameter(station->Station, kPr160, pr160, texts) == 0) {
        (void)SetStationParam(station->Station, kPr160, pr160);
    }
    // A Cancel noticed here makes the walk read nothing and treat its members as unreached.
    job.Frame.LetEventsThrough();
    Reader reader{job, *station, CurrentReadableState()};
    // Offset 1 turns the last record's index into a count of records done: of 500 records, index
    // 499 shows 500 and fills the bar.
    WalkList(
        job, *station, {true, 1}, [&](int first, int row, bool member) { reader.Item(first, row, member); },
        [&](int first, int row, bool member) { reader.Unreached(first, row, member); });
}
